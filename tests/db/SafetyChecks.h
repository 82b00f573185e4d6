#pragma once

// What the data-safety tests need around their worker process: its lines of
// work done, and a look into the database files it leaves behind.
#include "db/Database.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace myovera::test {

inline const QString SafetyWorker = QStringLiteral(MYOVERA_SAFETY_WORKER);

// The greatest number n of the lines "<word> n".
inline int lastDone(const QList<QByteArray>& lines, const QByteArray& word) {
    int last = 0;
    for (const QByteArray& line : lines) {
        if (line.startsWith(word + ' '))
            last = std::max(last, line.mid(word.size() + 1).toInt());
    }
    return last;
}

// Asks the database file at path with a connection of its own.
class FileCheck {
public:
    explicit FileCheck(const QString& path) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name);
        // Read and write, as the program opens it: a journal the killed
        // process left behind is rolled back first.
        db.setDatabaseName(path);
        opened_ = db.open();
    }
    ~FileCheck() {
        QSqlDatabase::database(Name, false).close();
        QSqlDatabase::removeDatabase(Name);
    }
    QVariant ask(const QString& sql) const {
        QSqlQuery query(QSqlDatabase::database(Name, false));
        return opened_ && query.exec(sql) && query.next() ? query.value(0) : QVariant();
    }
    QString integrity() const { return ask(QStringLiteral("PRAGMA integrity_check")).toString(); }
    int measurements() const {
        return ask(QStringLiteral("SELECT COUNT(*) FROM TabMessung")).toInt();
    }
    // Rows whose blobs are not all of their full length.
    int brokenMeasurements() const {
        return ask(QStringLiteral("SELECT COUNT(*) FROM TabMessung WHERE length(MessDat) <> 256 OR "
                                  "length(Konfig) <> 9 OR length(Info) <> 10 OR "
                                  "length(MessErgeb) <> 4"))
            .toInt();
    }

private:
    static inline const QString Name = QStringLiteral("kill-check");
    bool opened_ = false;
};

inline bool programOpens(const QString& path) {
    Database db;
    const bool opened = db.connectTo(path);
    db.closeDatabase();
    return opened;
}

// The data lines of an online export file (the column titles have as many
// fields, but no number in front).
inline int exportDataLines(const QByteArray& content) {
    int lines = 0;
    for (const QByteArray& line : content.split('\n')) {
        bool data = false;
        line.split('\t').first().toInt(&data);
        if (data && line.count('\t') == 6)
            ++lines;
    }
    return lines;
}

} // namespace myovera::test
