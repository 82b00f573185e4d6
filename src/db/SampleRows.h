#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <utility>

namespace myovera {
class Database;
}

namespace myovera::samplerows {

// Rows that the screenshot tool, the benchmarks and the tests put into a
// database. Each new row is posted and becomes the current one; the result
// is its id, 0 when the database refused it.
qint64 addExaminer(Database& db, const QString& name);
qint64 addPatient(Database& db, const QString& surname, const QString& forename, QDate birthday,
                  const QString& gender);

// A measurement of the current patient as no version of the program writes
// it: its start, and for blobs the measurement record and the configuration
// as they are given (short or damaged ones too); without blobs, none.
qint64 addMeasurementBlobs(Database& db, const QDateTime& start,
                           const std::optional<std::pair<QByteArray, QByteArray>>& blobs);

// Makes the first patient (in surname order) with exactly this surname
// current; false, changing nothing, when there is none.
bool selectPatientBySurname(Database& db, const QString& surname);

} // namespace myovera::samplerows
