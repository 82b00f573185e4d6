#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace myovera {

// The records the windows, tasks, reports and exports work with, read from
// the tables by the stores in this folder (CurrentSelection, PatientMeasurements,
// ReportRows, ...). Only those stores know the tables and their field names.

// A patient as the windows, reports and exports use it.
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

// Whoever examines the patients at this workstation.
struct Examiner {
    qint64 id = 0;
    QString name;
};

// A stored measurement without its blobs (CurrentSelection and
// PatientMeasurements read those into the device's records).
struct Measurement {
    qint64 id = 0;
    qint64 patient = 0;
    qint64 examiner = 0; // 0 when the row names none
    QDateTime start;     // invalid when unknown
    QString startText;   // the start as it was shown when the measurement was stored
    QString application; // in the language of the day it was stored
    QString sensitivity; // likewise
    QString notes;
};

} // namespace myovera
