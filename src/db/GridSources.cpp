/*
 * Builds what the grids show by pairing a table of the database with field names in column order.
 * GridSource holds the table by reference, so the table must outlive it.
 */
#include "GridSources.h"

#include "Database.h"
#include "FieldNames.h"

namespace myovera {

GridSource patientRows(Database& db) {
    return {*db.ADOTable_Pat,
            {fields::Surname, fields::Forename, fields::Birthday, fields::Gender}};
}

GridSource examinerRows(Database& db) {
    return {*db.ADOTable_Untersucher, {fields::ExaminerName}};
}

GridSource measurementRows(Database& db) {
    return {*db.ADOTable_Messung, {fields::StartText, fields::Application, fields::Sensitivity}};
}

GridSource reportRows(Database& db) {
    return {*db.ADOTable_Berichte, {fields::Title, fields::Created, fields::Changed}};
}

} // namespace myovera
