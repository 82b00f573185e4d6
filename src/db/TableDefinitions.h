#pragma once

#include <QStringView>
#include <span>

namespace myovera {

// The only schema version this program works with ("version 1.0").
constexpr int DatabaseVersion = 10;

enum class FieldKind { Integer, Text, Date, DateTime, Blob };

struct FieldDefinition {
    const char* name;
    FieldKind kind;
};

// One table as the program sees it: its fields, the field that identifies a
// row and the row order. Names are compared without regard to case.
struct TableDefinition {
    const char* name;
    const char* key;        // identifies a row
    bool autoKey;           // the key is assigned by the database on insert
    const char* orderField; // row order; equal values are ordered by the key
    std::span<const FieldDefinition> fields;

    // nullptr when the table has no such field.
    const FieldDefinition* field(QAnyStringView fieldName) const;
    int fieldIndex(QAnyStringView fieldName) const; // -1 when there is none
};

namespace tables {

extern const TableDefinition Patient;     // TabPatient, by surname
extern const TableDefinition Examiner;    // TabUntersucher, by name
extern const TableDefinition Measurement; // TabMessung, by key
extern const TableDefinition Report;      // Berichte, by key
extern const TableDefinition Ini;         // TabIni, the version row

// The five tables in the order in which they are opened.
std::span<const TableDefinition* const> all();

} // namespace tables

} // namespace myovera
