/*
 * Runs a Python script on the file in a process of its own and parses the JSON object it prints.
 */
#include "EdfReadBack.h"

#include <QJsonDocument>
#include <QProcess>

namespace myovera::test {

QJsonObject readEdfBack(const QString& fileName) {
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(MYOVERA_EDF_READER), fileName});
    // After two minutes without an end the read counts as failed.
    if (!reader.waitForFinished(120'000) || reader.exitCode() != 0) {
        qWarning("%s", reader.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

} // namespace myovera::test
