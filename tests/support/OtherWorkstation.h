#pragma once

#include "db/ChangeWatch.h"
#include "db/Database.h"
#include "db/SampleRows.h"
#include "db/ServerConnection.h"
#include "platform/VirtualClock.h"

#include <QDeadlineTimer>
#include <QTest>
#include <functional>

namespace myovera::test {

// Another workstation on the same server database, reached by the
// connection as a user names it. Each step reads the table first, as that
// workstation's user would see it, and tells whether it worked.
struct OtherWorkstation {
    Database db;

    explicit OtherWorkstation(const QString& connection) {
        if (!db.connectToServer(serverconnection::connectOptions(connection).options))
            qFatal("another workstation: %s", qPrintable(db.lastError()));
    }

    bool addPatient(const QString& surname, const QString& forename) {
        return db.ADOTable_Pat->refresh() &&
               samplerows::addPatient(db, surname, forename, QDate(1970, 1, 1),
                                      QStringLiteral("female")) != 0;
    }
    bool changePatient(const QString& surname, const QString& field, const QVariant& value) {
        DbTable& patients = *db.ADOTable_Pat;
        return patients.refresh() && patients.locate(QStringLiteral("Nachname"), surname) &&
               patients.edit() && patients.setValue(field, value) && patients.post();
    }
    bool deletePatient(const QString& surname) {
        DbTable& patients = *db.ADOTable_Pat;
        return patients.refresh() && patients.locate(QStringLiteral("Nachname"), surname) &&
               patients.deleteCurrent();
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
