#pragma once

#include "db/Database.h"
#include "db/DatabaseUserInterface.h"
#include "db/SampleRows.h"
#include "db/Schema.h"
#include "db/ServerConnection.h"
#include "i18n/MessageCatalogue.h"
#include "support/TestServer.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <optional>

namespace myovera::test {

// A fresh database with the empty tables, open through the program's own
// data module: a file in a temporary directory, or a schema of its own on
// the test server when the tests run on the server.
struct TempDatabase {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Myovera_V_1_0.db"));
    std::optional<ServerTestSchema> server;
    Database db;

    TempDatabase() {
        if (testsUseServer()) {
            server.emplace();
            if (!db.connectToServer(serverconnection::connectOptions(server->connection()).options))
                qFatal("cannot open the test database: %s", qPrintable(db.lastError()));
            return;
        }
        QString error;
        if (!schema::createDatabaseFile(path, error))
            qFatal("cannot create the test database: %s", qPrintable(error));
        if (!db.connectTo(path))
            qFatal("cannot open the test database: %s", qPrintable(db.lastError()));
    }

    bool reconnect() {
        db.closeDatabase();
        return server ? db.connectToServer(
                            serverconnection::connectOptions(server->connection()).options)
                      : db.connectTo(path);
    }

    // The first column of the first row of sql, on the program's connection.
    QVariant value(const QString& sql) const {
        QSqlQuery query(QSqlDatabase::database(db.connectionName(), false));
        return query.exec(sql) && query.next() ? query.value(0) : QVariant();
    }
};

// Appends and posts a patient; returns its PatID (0 on failure).
inline qint64 addPatient(Database& db, const QString& surname, const QString& forename,
                         QDate birthday = QDate(1970, 1, 1),
                         const QString& gender = QStringLiteral("male")) {
    return samplerows::addPatient(db, surname, forename, birthday, gender);
}

inline qint64 addExaminer(Database& db, const QString& name) {
    return samplerows::addExaminer(db, name);
}

// Appends a measurement of the current patient.
inline bool addMeasurement(Database& db, const QDateTime& start) {
    DbTable& measurements = *db.ADOTable_Messung;
    return measurements.append() && measurements.setValue(QStringLiteral("Datum"), start) &&
           measurements.post();
}

// Runs SQL on a database file through a connection of its own, as another
// tool would (the program's connection must be closed).
inline bool runSql(const QString& path, const QStringList& statements) {
    const QString name = QUuid::createUuid().toString();
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open();
        for (const QString& sql : statements) {
            QSqlQuery query(db);
            if (ok && !query.exec(sql)) {
                qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
                ok = false;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// The first column of the first row of a query on a database file.
inline QVariant queryValue(const QString& path, const QString& sql) {
    const QString name = QUuid::createUuid().toString();
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(sql) && query.next())
                value = query.value(0);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

inline const WorkingTexts& englishTexts() {
    static const WorkingTexts texts = [] {
        const MessageCatalogue catalogue(MessageCatalogue::Edition::Workstation);
        WorkingTexts t;
        t.fill(catalogue, LanguageIndex::English);
        return t;
    }();
    return texts;
}

// Plays the user: records what was shown and answers from a script.
class ScriptedDatabaseUi final : public DatabaseUserInterface {
public:
    struct Message {
        QString text;
        MessageKind kind;
        bool greyOut;
    };

    QList<Message> messages;
    QStringList notices;
    QStringList fileAnswers; // taken one per file dialog; empty: cancelled
    QStringList fileDialogDirs;
    bool confirmAnswer = true;
    QString copyAnswer;
    QString proposedCopyName;
    QStringList information;
    QStringList errors;
    struct ProgressStep {
        QString text;
        qint64 done;
        qint64 total;
    };
    QList<ProgressStep> progress;
    std::optional<qint64> cancelProgressAt; // the copy is cancelled from this row on
    int progressHidden = 0;
    bool prepared = false;
    int ended = 0;

    void showMessageAndWait(const QString& text, MessageKind kind, bool greyOut) override {
        messages.append({text, kind, greyOut});
    }
    void showNotice(const QString& text) override { notices.append(text); }
    QString chooseDatabaseFile(const QString& initialDirectory) override {
        fileDialogDirs.append(initialDirectory);
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
    bool confirm(const QString&) override { return confirmAnswer; }
    QString chooseCopyFile(const QString& proposedName) override {
        proposedCopyName = proposedName;
        return copyAnswer;
    }
    void showInformation(const QString& text) override { information.append(text); }
    void showError(const QString& text) override { errors.append(text); }
    bool showProgress(const QString& text, qint64 done, qint64 total) override {
        progress.append({text, done, total});
        return !cancelProgressAt || done < *cancelProgressAt;
    }
    void hideProgress() override { ++progressHidden; }
    void prepareProgramEnd() override { prepared = true; }
    void endProgram() override { ++ended; }

    // The message numbers shown, in order.
    QList<int> shownMessages() const {
        QList<int> numbers;
        for (const Message& m : messages) {
            int number = -1;
            for (int row = 0; row < MessageRowCount && number < 0; ++row) {
                if (!englishTexts()[msg::Id(row)].isEmpty() &&
                    englishTexts()[msg::Id(row)] == m.text)
                    number = row;
            }
            numbers.append(number);
        }
        return numbers;
    }
};

} // namespace myovera::test
