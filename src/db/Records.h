#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace myovera {

class Database;

// A patient as the windows, reports and exports use it, read from the
// patient table.
struct Patient {
    qint64 id = 0;
    QString surname;
    QString forename;
    QDate birthday;
    QString gender; // "male" or "female" in the language chosen when it was typed
    QString companyDeptTask;
    QString notes;
    QString companyAddress;
    QString companyPhone;
    QString privateAddress;
    QString privatePhone;

    // Forename and surname, as the program writes a patient's name.
    QString fullName() const { return forename + QLatin1Char(' ') + surname; }
};

// The current patient; nothing when there is none.
std::optional<Patient> currentPatient(const Database& db);

// The name of the current examiner; empty when there is none.
QString currentExaminerName(const Database& db);

} // namespace myovera
