#pragma once

#include "db/SampleRows.h"

#include <QDate>
#include <QString>

namespace myovera::test {

// A new patient, made current; returns its PatID.
inline qint64 addPatient(Database& db, const QString& surname, const QString& forename,
                         QDate birthday = QDate(1970, 1, 1),
                         const QString& gender = QStringLiteral("female")) {
    return samplerows::addPatient(db, surname, forename, birthday, gender);
}

} // namespace myovera::test
