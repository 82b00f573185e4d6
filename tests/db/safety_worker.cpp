// The work the kill test interrupts, in a process of its own. It says on
// standard output what it has finished, one line each, so the test knows
// what must survive:
//   store <database> [count]  appends measurement rows: "stored <n>"; with a
//                             count it ends after that many, the file settled
//   copy <database> <target>  copies the database again and again: "copied"
//   backup <database>         writes the automatic backup again and again, a
//                             day later each time, and removes the copies
//                             beyond the retention: "backup <n>"
//   export <file>             writes the online export: "line <n>"
//   concurrent <connection> <worker> <seconds> <seed>
//                             works on the server beside other workers for a
//                             while, at random: stores a measurement of a
//                             patient ("stored <MessungsID> <PatID> <tag>") or
//                             counts up the number a patient holds in
//                             Betr_Abt_Taet ("incremented <PatID>", or
//                             "conflict <PatID> changed|deleted" when another
//                             workstation changed the row meanwhile)
// MYOVERA_WORKER_FILE_LIMIT=<bytes> makes every file it writes end at that
// size, as on a full disk.
#include "db/Database.h"
#include "db/DatabaseBackups.h"
#include "db/DatabaseCopy.h"
#include "db/DbTable.h"
#include "db/MeasurementRecord.h"
#include "db/MeasurementRows.h"
#include "db/Schema.h"
#include "db/ServerConnection.h"
#include "i18n/MessageCatalogue.h"
#include "live/LiveState.h"
#include "live/OnlineExport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <random>
#include <sys/resource.h>

using namespace myovera;

namespace {

void say(const QByteArray& line) {
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int storeMeasurements(const QString& path, int count) {
    QString error;
    if (!QFileInfo::exists(path) && !schema::createDatabaseFile(path, error))
        return 2;
    Database db;
    if (!db.connectTo(path))
        return 2;
    DbTable& patients = *db.ADOTable_Pat;
    patients.append();
    patients.setValue(QStringLiteral("Nachname"), QStringLiteral("Kill"));
    patients.setValue(QStringLiteral("Vorname"), QStringLiteral("Test"));
    if (!patients.post())
        return 2;
    MessageCatalogue catalogue(MessageCatalogue::Edition::Workstation);
    WorkingTexts texts;
    texts.fill(catalogue, LanguageIndex::English);
    MeasurementOwner owner;
    owner.patientId = patients.value(QStringLiteral("PatID"));
    owner.configuration.MeasMode = 1;
    for (int n = 1; count == 0 || n <= count; ++n) {
        MeasurementRecord record;
        record.Start =
            measurementstart::fromDateAndTime(QDate(2026, 1, 1).addDays(n % 3000), n % 24, n % 60);
        record.Count = MeasurementRecord::MaxSamples;
        for (int i = 0; i < record.Count; ++i)
            record.Risk[std::size_t(i)] = quint8((n + i) % 100);
        if (!appendMeasurementRow(*db.ADOTable_Messung, record, QStringLiteral("note %1").arg(n),
                                  owner, texts))
            return 3;
        say("stored " + QByteArray::number(n));
    }
    return 0;
}

int copyDatabase(const QString& source, const QString& target) {
    for (;;) {
        if (!DatabaseCopy::copyDatabaseFile(source, target))
            return 3;
        say("copied");
    }
}

int writeExport(const QString& path) {
    MessageCatalogue catalogue(MessageCatalogue::Edition::Workstation);
    WorkingTexts texts;
    texts.fill(catalogue, LanguageIndex::English);
    OnlineExport exporter(texts);
    if (!exporter.open(path, QDateTime::currentDateTime(), QLocale::c()))
        return 2;
    for (int n = 1;; ++n) {
        const DynamicSample sample{quint16(n % 4000), quint16(n % 1000), quint8(n % 200)};
        if (!exporter.appendLine(QTime(0, 0).addMSecs(n * 100), sample))
            return 3;
        say("line " + QByteArray::number(n));
    }
}

// Small steps, so that a kill meets the copy half written more often.
int writeBackups(const QString& path) {
    Database db;
    if (!db.connectTo(path))
        return 2;
    const QString folder = backups::folderFor(path);
    const QDateTime first(QDate(2026, 1, 5), QTime(8, 0));
    for (int n = 1;; ++n) {
        BackupWriter writer(QSqlDatabase::database(db.connectionName(), false), folder,
                            first.addDays(n));
        if (!writer.begin())
            return 3;
        BackupWriter::Step step = BackupWriter::Step::Going;
        while (step == BackupWriter::Step::Going)
            step = writer.step(8);
        if (step == BackupWriter::Step::Failed)
            return 3;
        for (const backups::BackupFile& old : backups::beyondRetention(backups::list(folder)))
            QFile::remove(old.path);
        say("backup " + QByteArray::number(n));
    }
}

// The patient counter the concurrent workers count up.
const QString CounterField = QStringLiteral("Betr_Abt_Taet");

void complain(const QString& what, const QString& error) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(what), qPrintable(error));
}

// Reads the counter, keeps the row open for a while at times and writes the
// counter + 1, as a user does who edits a patient while another workstation
// edits the same one. False only on an error other than a conflict.
bool countUp(DbTable& patients, std::mt19937& random) {
    const QByteArray patient = patients.currentKey().toString().toLatin1();
    if (!patients.edit()) {
        complain(QStringLiteral("edit"), patients.lastError());
        return false;
    }
    bool number = false;
    const qint64 counter = patients.text(CounterField).toLongLong(&number);
    if (!number) {
        complain(QStringLiteral("counter"), patients.text(CounterField));
        return false;
    }
    if (std::uniform_int_distribution(0, 1)(random) == 1)
        QThread::msleep(std::uniform_int_distribution(1, 40)(random));
    if (!patients.setValue(CounterField, QString::number(counter + 1))) {
        complain(QStringLiteral("set"), patients.lastError());
        return false;
    }
    if (patients.post()) {
        say("incremented " + patient);
        return true;
    }
    switch (patients.lastConflict()) {
    case DbTable::Conflict::None:
        complain(QStringLiteral("post"), patients.lastError());
        return false;
    case DbTable::Conflict::Changed:
        say("conflict " + patient + " changed");
        break;
    case DbTable::Conflict::Deleted:
        say("conflict " + patient + " deleted");
        break;
    }
    return patients.cancel();
}

int workConcurrently(const QString& connection, int worker, double seconds, quint32 seed) {
    Database db;
    if (!db.connectToServer(serverconnection::connectOptions(connection).options)) {
        complain(QStringLiteral("connect"), db.lastError());
        return 2;
    }
    MessageCatalogue catalogue(MessageCatalogue::Edition::Workstation);
    WorkingTexts texts;
    texts.fill(catalogue, LanguageIndex::English);
    std::mt19937 random(seed);
    DbTable& patients = *db.ADOTable_Pat;
    const QDeadlineTimer end(qint64(seconds * 1000));
    for (int n = 1; !end.hasExpired(); ++n) {
        // Rows other workstations added or changed are seen only after this.
        if (!patients.refresh()) {
            complain(QStringLiteral("refresh"), patients.lastError());
            return 3;
        }
        if (patients.isEmpty()) {
            complain(QStringLiteral("refresh"), QStringLiteral("no patients"));
            return 3;
        }
        patients.moveTo(std::uniform_int_distribution(0, patients.rowCount() - 1)(random));
        if (std::uniform_int_distribution(0, 1)(random) == 1) {
            if (!countUp(patients, random))
                return 3;
            continue;
        }
        const QByteArray tag = "w" + QByteArray::number(worker) + "-" + QByteArray::number(n);
        MeasurementOwner owner;
        owner.patientId = patients.currentKey();
        owner.configuration.MeasMode = 1;
        MeasurementRecord record;
        record.Start = measurementstart::fromDateAndTime(
            QDate(2026, 1, 1).addDays(worker * 1000 + n % 1000), n % 24, n % 60);
        record.Count = MeasurementRecord::MaxSamples;
        for (int i = 0; i < record.Count; ++i)
            record.Risk[std::size_t(i)] = quint8((n + i) % 100);
        DbTable& measurements = *db.ADOTable_Messung;
        if (!appendMeasurementRow(measurements, record, QString::fromLatin1(tag), owner, texts)) {
            complain(QStringLiteral("store"), measurements.lastError());
            return 3;
        }
        say("stored " + measurements.value(QStringLiteral("MessungsID")).toString().toLatin1() +
            " " + owner.patientId.toString().toLatin1() + " " + tag);
    }
    return db.closeDatabase() ? 0 : 3;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    bool limited = false;
    const int fileLimit = qEnvironmentVariableIntValue("MYOVERA_WORKER_FILE_LIMIT", &limited);
    if (limited) {
        std::signal(SIGXFSZ, SIG_IGN); // a write beyond the limit fails instead
        const rlimit limit{rlim_t(fileLimit), rlim_t(fileLimit)};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    const QStringList arguments = application.arguments();
    const QString mode = arguments.value(1);
    if (mode == QLatin1String("store") && (arguments.size() == 3 || arguments.size() == 4))
        return storeMeasurements(arguments[2], arguments.value(3).toInt());
    if (mode == QLatin1String("copy") && arguments.size() == 4)
        return copyDatabase(arguments[2], arguments[3]);
    if (mode == QLatin1String("backup") && arguments.size() == 3)
        return writeBackups(arguments[2]);
    if (mode == QLatin1String("export") && arguments.size() == 3)
        return writeExport(arguments[2]);
    if (mode == QLatin1String("concurrent") && arguments.size() == 6)
        return workConcurrently(arguments[2], arguments[3].toInt(), arguments[4].toDouble(),
                                arguments[5].toUInt());
    std::fputs("usage: myovera-safety-worker store|copy|backup|export|concurrent ...\n", stderr);
    return 1;
}
