#pragma once

#include <QStringList>

namespace myovera {

class Database;
class DbTable;

// What a grid shows: the rows of a table and which of its fields, in order.
struct GridSource {
    DbTable& table;
    QStringList fields;
};

// The patients as every patient grid shows them: surname, forename,
// birthday, gender, the grid following the current patient.
GridSource patientRows(Database& db);

// The examiners by name, the grid following the current examiner.
GridSource examinerRows(Database& db);

// The current patient's measurements as the comparison lists them: the start
// as stored, application and sensitivity, the grid following the current
// measurement.
GridSource measurementRows(Database& db);

// The current patient's reports: title, created, last changed, the grid
// following the current report.
GridSource reportRows(Database& db);

} // namespace myovera
