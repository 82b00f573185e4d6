/*
 * Describes the database tables as constants and finds their fields by name. Each table's fields
 * stand in a constexpr array, and its definition only holds a span over that array. fieldIndex
 * does the search, and field turns its result into a pointer. TableModel keeps such indices as its
 * columns, so the order within an array is what an index means.
 */
#include "TableDefinitions.h"

#include <QLatin1StringView>
#include <array>

namespace myovera {

const FieldDefinition* TableDefinition::field(QStringView fieldName) const {
    const int index = fieldIndex(fieldName);
    // The pointer leads into one of the static arrays below, so it stays valid for the whole run
    // and the caller must not delete it.
    return index < 0 ? nullptr : &fields[std::size_t(index)];
}

int TableDefinition::fieldIndex(QStringView fieldName) const {
    // A linear search that stops at the first match. With PatientFields, "patid" gives 0 and
    // "MEMO" gives 6.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fieldName.compare(QLatin1StringView(fields[i].name), Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

namespace tables {

namespace {

using enum FieldKind;

// The array's size is deduced from the entries, so a new field needs no count changed, but
// inserting one moves the index of each field after it.
constexpr std::array PatientFields{
    FieldDefinition{"PatID", Integer},     FieldDefinition{"Nachname", Text},
    FieldDefinition{"Vorname", Text},      FieldDefinition{"Geburtstag", Date},
    FieldDefinition{"Geschlecht", Text},   FieldDefinition{"Betr_Abt_Taet", Text},
    FieldDefinition{"Memo", Text},         FieldDefinition{"betr_Anschrift", Text},
    FieldDefinition{"betr_Telefon", Text}, FieldDefinition{"priv_Anschrift", Text},
    FieldDefinition{"priv_Telefon", Text},
};

constexpr std::array ExaminerFields{
    FieldDefinition{"UntersucherID", Integer},
    FieldDefinition{"Name", Text},
};

constexpr std::array MeasurementFields{
    FieldDefinition{"MessungsID", Integer},
    FieldDefinition{"PatID", Integer},
    FieldDefinition{"UntersucherID", Integer},
    FieldDefinition{"Datum", DateTime},
    FieldDefinition{"DatumString", Text},
    FieldDefinition{"MeasMode", Text},
    FieldDefinition{"SchmerzMode", Text},
    FieldDefinition{"Memo", Text},
    FieldDefinition{"MessDat", Blob},
    FieldDefinition{"Konfig", Blob},
    FieldDefinition{"Info", Blob},
    FieldDefinition{"MessErgeb", Blob},
    FieldDefinition{"VersMessErgeb", Integer},
};

constexpr std::array ReportFields{
    FieldDefinition{"BerichtID", Integer},     FieldDefinition{"PatID", Integer},
    FieldDefinition{"UntersucherID", Integer}, FieldDefinition{"Titel", Text},
    FieldDefinition{"Erstellt", DateTime},     FieldDefinition{"Geaendert", DateTime},
    FieldDefinition{"Bericht", Blob},
};

constexpr std::array IniFields{
    FieldDefinition{"DatabaseVers", Integer},
};

} // namespace

const TableDefinition Patient{"TabPatient", "PatID", true, "Nachname", PatientFields};
const TableDefinition Examiner{"TabUntersucher", "UntersucherID", true, "Name", ExaminerFields};
// The order field is the key itself, so rows come in key order.
const TableDefinition Measurement{"TabMessung", "MessungsID", true, "MessungsID",
                                  MeasurementFields};
const TableDefinition Report{"Berichte", "BerichtID", true, "BerichtID", ReportFields};
const TableDefinition Ini{"TabIni", "DatabaseVers", false, "DatabaseVers", IniFields};

std::span<const TableDefinition* const> all() {
    // Static, because the returned span only points at the array and must outlive the call.
    static constexpr std::array<const TableDefinition*, 5> Tables{&Patient, &Examiner, &Measurement,
                                                                  &Report, &Ini};
    return Tables;
}

} // namespace tables

} // namespace myovera
