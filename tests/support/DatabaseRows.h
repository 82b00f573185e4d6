#pragma once

#include "db/DbTable.h"

#include <QDate>
#include <QString>

namespace myovera::test {

// A new patient in the patient table, made current; returns its PatID.
inline qint64 addPatient(DbTable& patients, const QString& surname, const QString& forename,
                         QDate birthday = QDate(1970, 1, 1),
                         const QString& gender = QStringLiteral("female")) {
    patients.append();
    patients.setValue(QStringLiteral("Nachname"), surname);
    patients.setValue(QStringLiteral("Vorname"), forename);
    patients.setValue(QStringLiteral("Geburtstag"), birthday);
    patients.setValue(QStringLiteral("Geschlecht"), gender);
    patients.post();
    return patients.integer(QStringLiteral("PatID")).value_or(0);
}

} // namespace myovera::test
