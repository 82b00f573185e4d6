// The work the kill test interrupts, in a process of its own. It says on
// standard output what it has finished, one line each, so the test knows
// what must survive:
//   store <database>          appends measurement rows: "stored <n>"
//   copy <database> <target>  copies the database again and again: "copied"
//   export <file>             writes the online export: "line <n>"
// MYOVERA_WORKER_FILE_LIMIT=<bytes> makes every file it writes end at that
// size, as on a full disk.
#include "db/Database.h"
#include "db/DatabaseCopy.h"
#include "db/DbTable.h"
#include "db/MeasurementRecord.h"
#include "db/MeasurementRows.h"
#include "db/Schema.h"
#include "i18n/MessageCatalogue.h"
#include "live/LiveState.h"
#include "live/OnlineExport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>

using namespace myovera;

namespace {

void say(const QByteArray& line) {
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int storeMeasurements(const QString& path) {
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
    for (int n = 1;; ++n) {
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
    if (mode == QLatin1String("store") && arguments.size() == 3)
        return storeMeasurements(arguments[2]);
    if (mode == QLatin1String("copy") && arguments.size() == 4)
        return copyDatabase(arguments[2], arguments[3]);
    if (mode == QLatin1String("export") && arguments.size() == 3)
        return writeExport(arguments[2]);
    std::fputs("usage: myovera-safety-worker store|copy|export ...\n", stderr);
    return 1;
}
