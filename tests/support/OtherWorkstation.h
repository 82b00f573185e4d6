#pragma once

#include "db/ChangeWatch.h"
#include "db/CurrentSelection.h"
#include "db/Database.h"
#include "db/PatientMeasurements.h"
#include "db/PatientStore.h"
#include "db/SampleRows.h"
#include "db/ServerConnection.h"
#include "platform/VirtualClock.h"

#include <QDeadlineTimer>
#include <QTest>
#include <functional>

namespace myovera::test {

// Another workstation on the same server database, reached by the
// connection as a user names it. Each step reads the tables first, as that
// workstation's user would see them, and tells whether it worked.
struct OtherWorkstation {
    Database db;
    CurrentSelection selection{db};

    explicit OtherWorkstation(const QString& connection) {
        if (!db.connectToServer(serverconnection::connectOptions(connection).options))
            qFatal("another workstation: %s", qPrintable(db.lastError()));
    }

    bool addExaminer(const QString& name) {
        return db.followOtherWorkstations() && samplerows::addExaminer(db, name) != 0;
    }
    bool addPatient(const QString& surname, const QString& forename) {
        return db.followOtherWorkstations() &&
               samplerows::addPatient(db, surname, forename, QDate(1970, 1, 1),
                                      QStringLiteral("female")) != 0;
    }
    bool changePatient(const QString& surname, const std::function<void(Patient&)>& change) {
        PatientStore patients(db);
        std::optional<Patient> patient;
        if (!choosePatient(surname) || !(patient = patients.current()) || !patients.beginEdit())
            return false;
        change(*patient);
        return patients.save(*patient) == SaveResult::Saved;
    }
    bool deletePatient(const QString& surname) {
        return choosePatient(surname) && PatientStore(db).removeCurrent();
    }
    // Of the current patient.
    bool deleteMeasurementStartedAt(const QDateTime& start) {
        std::optional<Measurement> measurement;
        return db.followOtherWorkstations() && selection.selectMeasurementStartedAt(start) &&
               (measurement = selection.currentMeasurement()) &&
               PatientMeasurements(db).remove(measurement->id);
    }

private:
    bool choosePatient(const QString& surname) {
        return db.followOtherWorkstations() && samplerows::selectPatientBySurname(db, surname);
    }
};

// What another workstation writes reaches this one as the server's notice,
// which comes in through the event loop, and is read after the gathering
// time on the virtual clock. Processes events and moves the clock on until
// arrived() holds; false when it has not after ten seconds of real time.
inline bool waitForOtherWorkstation(VirtualClock& clock, const std::function<bool()>& arrived) {
    const QDeadlineTimer bound(10000);
    while (!arrived()) {
        if (bound.hasExpired())
            return false;
        QTest::qWait(5);
        clock.advance(ChangeWatch::GatherMs);
    }
    return true;
}

} // namespace myovera::test
