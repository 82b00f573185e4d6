#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStringList>

namespace myovera::test {

// The rows of a CSV file as Python's csv module (a reader that shares no
// code with the program) reads them: UTF-8 with or without byte order mark,
// fields separated by delimiter. Empty when it cannot read the file.
inline QList<QStringList> readCsvBack(const QString& fileName, char delimiter) {
    static const char* Script = "import csv, json, sys\n"
                                "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                "    json.dump(list(csv.reader(f, delimiter=sys.argv[2])), "
                                "sys.stdout)\n";
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QLatin1String(Script),
                                                      fileName, QString(QChar(delimiter))});
    if (!reader.waitForFinished(60'000) || reader.exitCode() != 0)
        return {};
    QList<QStringList> rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(reader.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue& field : row.toArray())
            fields.append(field.toString());
        rows.append(fields);
    }
    return rows;
}

} // namespace myovera::test
