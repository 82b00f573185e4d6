/*
 * Describes the database tables as constant data and looks up their fields by name. Each table's
 * field list is an array with static lifetime, and its TableDefinition holds only a span over that
 * array, so nothing is copied or freed. A lookup scans the span and yields a position or a pointer
 * into it. The same field constants serve as column, key and order names, which keeps the three in
 * step.
 */
#include "TableDefinitions.h"

#include "FieldNames.h"

#include <QLatin1StringView>
#include <array>

namespace myovera {

// The pointer leads into the table's own field array, so for the tables below it stays valid as
// long as the program runs.
const FieldDefinition* TableDefinition::field(QAnyStringView fieldName) const {
    const int index = fieldIndex(fieldName);
    return index < 0 ? nullptr : &fields[std::size_t(index)];
}

// A linear scan in which the first match wins. The result is a position in this table's list only:
// PatientId is 0 in Patient but 1 in Measurement and Report.
int TableDefinition::fieldIndex(QAnyStringView fieldName) const {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (QAnyStringView::compare(fieldName, QLatin1StringView(fields[i].name),
                                    Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

namespace tables {

namespace {

using enum FieldKind;
using namespace fields;

// data() passes on a bare pointer without a length, and the lookup reads up to the terminating
// zero, so each name constant must be zero-terminated.
constexpr std::array PatientFields{
    FieldDefinition{PatientId.data(), Integer}, FieldDefinition{Surname.data(), Text},
    FieldDefinition{Forename.data(), Text},     FieldDefinition{Birthday.data(), Date},
    FieldDefinition{Gender.data(), Text},       FieldDefinition{CompanyDeptTask.data(), Text},
    FieldDefinition{Notes.data(), Text},        FieldDefinition{CompanyAddress.data(), Text},
    FieldDefinition{CompanyPhone.data(), Text}, FieldDefinition{PrivateAddress.data(), Text},
    FieldDefinition{PrivatePhone.data(), Text},
};

constexpr std::array ExaminerFields{
    FieldDefinition{ExaminerId.data(), Integer},
    FieldDefinition{ExaminerName.data(), Text},
};

constexpr std::array MeasurementFields{
    FieldDefinition{MeasurementId.data(), Integer}, FieldDefinition{PatientId.data(), Integer},
    FieldDefinition{ExaminerId.data(), Integer},    FieldDefinition{Start.data(), DateTime},
    FieldDefinition{StartText.data(), Text},        FieldDefinition{Application.data(), Text},
    FieldDefinition{Sensitivity.data(), Text},      FieldDefinition{Notes.data(), Text},
    FieldDefinition{RecordBlob.data(), Blob},       FieldDefinition{ConfigurationBlob.data(), Blob},
    FieldDefinition{IdentityBlob.data(), Blob},     FieldDefinition{ResultBlob.data(), Blob},
    FieldDefinition{ResultVersion.data(), Integer},
};

constexpr std::array ReportFields{
    FieldDefinition{ReportId.data(), Integer},   FieldDefinition{PatientId.data(), Integer},
    FieldDefinition{ExaminerId.data(), Integer}, FieldDefinition{Title.data(), Text},
    FieldDefinition{Created.data(), DateTime},   FieldDefinition{Changed.data(), DateTime},
    FieldDefinition{Document.data(), Blob},
};

constexpr std::array IniFields{
    FieldDefinition{SchemaVersion.data(), Integer},
};

} // namespace

const TableDefinition Patient{"TabPatient", fields::PatientId.data(), true, fields::Surname.data(),
                              PatientFields};
const TableDefinition Examiner{"TabUntersucher", fields::ExaminerId.data(), true,
                               fields::ExaminerName.data(), ExaminerFields};
const TableDefinition Measurement{"TabMessung", fields::MeasurementId.data(), true,
                                  fields::MeasurementId.data(), MeasurementFields};
const TableDefinition Report{"Berichte", fields::ReportId.data(), true, fields::ReportId.data(),
                             ReportFields};
// The one table whose key the database does not assign: an insert has to supply the version
// itself.
const TableDefinition Ini{"TabIni", fields::SchemaVersion.data(), false,
                          fields::SchemaVersion.data(), IniFields};

std::span<const TableDefinition* const> all() {
    // Static, because the returned span refers to this array after the call has ended.
    static constexpr std::array<const TableDefinition*, 5> Tables{&Patient, &Examiner, &Measurement,
                                                                  &Report, &Ini};
    return Tables;
}

} // namespace tables

} // namespace myovera
