// Encrypted connections to the database server, against the test server's
// TLS listener on the loopback address (a certificate for localhost and
// 127.0.0.1 from a throw-away authority). A host name other than localhost,
// led to 127.0.0.1 by hostaddr, plays another computer: the traffic stays on
// the loopback address.
#include "DbTestSupport.h"

#include "db/DatabaseOpening.h"
#include "db/DatabaseServerChoice.h"
#include "db/ServerProbe.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QtTest>

using namespace myovera;
using namespace myovera::test;

namespace {

using Outcome = ServerProbeResult::Outcome;

QString tlsFolder() {
    return testServerTlsFolder();
}

// The test's own schema, reached over TCP with the given settings.
QString overTcp(const ServerTestSchema& schema, const QString& settings) {
    QString text = settings;
    text.replace(QLatin1String("CA"), tlsFolder() + QStringLiteral("/ca.crt"));
    text.replace(QLatin1String("OTHER"), tlsFolder() + QStringLiteral("/other-ca.crt"));
    return schema.connection() + QLatin1Char(' ') + text;
}

// A client certificate whose key has a passphrase; false when openssl fails.
bool makeClientKeyWithPassphrase(const QString& folder) {
    const auto run = [](const QStringList& arguments) {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"), arguments);
        return openssl.waitForFinished(30'000) && openssl.exitCode() == 0;
    };
    return run({QStringLiteral("genrsa"), QStringLiteral("-aes256"), QStringLiteral("-passout"),
                QStringLiteral("pass:secret"), QStringLiteral("-out"), folder + "/client.key",
                QStringLiteral("2048")}) &&
           run({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-new"),
                QStringLiteral("-key"), folder + "/client.key", QStringLiteral("-passin"),
                QStringLiteral("pass:secret"), QStringLiteral("-subj"),
                QStringLiteral("/CN=client"), QStringLiteral("-days"), QStringLiteral("1"),
                QStringLiteral("-out"), folder + "/client.crt"}) &&
           QFile::setPermissions(folder + "/client.key", QFile::ReadOwner | QFile::WriteOwner);
}

struct Workplace {
    QTemporaryDir dir;
    QSettings settings{dir.filePath(QStringLiteral("s.conf")), QSettings::IniFormat};
    SettingsStore store{settings};
    ScriptedDatabaseUi ui;
    Database db;
    DatabaseServerChoice choice{db, store, englishTexts(), ui};
};

} // namespace

class ServerEncryptionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        if (!testsUseServer() || tlsFolder().isEmpty())
            QSKIP("needs the test server with its TLS listener (scripts/test-server ... tls)");
    }
    void connectionTestTellsEncryptionAndVerification_data();
    void connectionTestTellsEncryptionAndVerification();
    void verifiedConnectionFromTheServiceFile();
    void startUpRefusesPlainOrTellsThatItIsNotEncrypted_data();
    void startUpRefusesPlainOrTellsThatItIsNotEncrypted();
};

void ServerEncryptionTest::connectionTestTellsEncryptionAndVerification_data() {
    QTest::addColumn<QString>("settings");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("message");
    QTest::addColumn<bool>("encrypted");

    QTest::newRow("verify-full with the right authority")
        << "host=localhost sslmode=verify-full sslrootcert=CA" << int(Outcome::Ready)
        << int(msg::ServerEncryptedVerifiedText) << true;
    QTest::newRow("encrypted, certificate not verified")
        << "host=localhost sslmode=require" << int(Outcome::Ready)
        << int(msg::ServerEncryptedUnverifiedText) << true;
    QTest::newRow("wrong authority")
        << "host=localhost sslmode=verify-full sslrootcert=OTHER"
        << int(Outcome::CertificateRefused) << int(msg::ServerCertificateRefusedMessage) << false;
    QTest::newRow("host name not in the certificate")
        << "host=server.test hostaddr=127.0.0.1 sslmode=verify-full sslrootcert=CA"
        << int(Outcome::CertificateRefused) << int(msg::ServerCertificateRefusedMessage) << false;
    QTest::newRow("authority file missing")
        << "host=localhost sslmode=verify-full sslrootcert=/nonexistent/ca.crt"
        << int(Outcome::CertificateRefused) << int(msg::ServerCertificateRefusedMessage) << false;
    QTest::newRow("authority file is no certificate")
        << "host=localhost sslmode=verify-full sslrootcert=NOT_A_CERTIFICATE"
        << int(Outcome::CertificateRefused) << int(msg::ServerCertificateRefusedMessage) << false;
    QTest::newRow("client key with a passphrase")
        << "host=localhost sslmode=verify-full sslrootcert=CA sslcert=CLIENT.crt sslkey=CLIENT.key"
        << int(Outcome::CertificateRefused) << int(msg::ServerCertificateRefusedMessage) << false;
    // The certificate does not pass, and prefer falls back to no encryption.
    QTest::newRow("plain to another computer, not asked for")
        << "host=server.test hostaddr=127.0.0.1 sslmode=prefer sslrootcert=OTHER"
        << int(Outcome::PlainRefused) << int(msg::ServerPlainRefusedMessage) << false;
    QTest::newRow("plain to another computer, sslmode=disable")
        << "host=server.test hostaddr=127.0.0.1 sslmode=disable" << int(Outcome::Ready)
        << int(msg::ServerNotEncryptedText) << false;
    QTest::newRow("plain to another computer, sslmode=allow")
        << "host=server.test hostaddr=127.0.0.1 sslmode=allow" << int(Outcome::Ready)
        << int(msg::ServerNotEncryptedText) << false;
    QTest::newRow("plain to this computer")
        << "host=127.0.0.1 sslmode=disable" << int(Outcome::Ready)
        << int(msg::ServerLocalConnectionText) << false;
    QTest::newRow("socket on this computer")
        << "" << int(Outcome::Ready) << int(msg::ServerLocalConnectionText) << false;
}

void ServerEncryptionTest::connectionTestTellsEncryptionAndVerification() {
    QFETCH(QString, settings);
    QFETCH(int, outcome);
    QFETCH(int, message);
    QFETCH(bool, encrypted);
    ServerTestSchema schema;
    QTemporaryDir files;
    const QString notCertificate = files.filePath(QStringLiteral("ca.crt"));
    {
        QFile file(notCertificate);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("This is no certificate.\n");
    }
    if (settings.contains(QLatin1String("CLIENT")))
        QVERIFY(makeClientKeyWithPassphrase(files.path()));
    settings.replace(QLatin1String("NOT_A_CERTIFICATE"), notCertificate);
    settings.replace(QLatin1String("CLIENT"), files.filePath(QStringLiteral("client")));
    const QString connection = overTcp(schema, settings);

    const ServerProbeResult probe =
        probeServer(serverconnection::connectOptions(connection).options);
    QCOMPARE(int(probe.outcome), outcome);
    QCOMPARE(probe.transport.encrypted, encrypted);
    if (message == msg::ServerEncryptedVerifiedText) {
        QVERIFY(probe.transport.verified);
        QCOMPARE(probe.transport.host, QStringLiteral("localhost"));
        QVERIFY(probe.transport.protocol.startsWith(QLatin1String("TLS")));
    }
    if (outcome == int(Outcome::CertificateRefused))
        QVERIFY(!probe.detail.isEmpty()); // libpq's reason

    Workplace w;
    const DatabaseServerChoice::TestReport report = w.choice.test(connection);
    const QString expected = englishTexts()[msg::Id(message)];
    // The text up to its first placeholder.
    QVERIFY2(report.text.contains(expected.left(expected.indexOf(QLatin1Char('%')))),
             qPrintable(report.text));
    if (message == msg::ServerEncryptedVerifiedText)
        QVERIFY(report.text.contains(QLatin1String("localhost")));
    if (outcome == int(Outcome::CertificateRefused))
        QVERIFY(report.text.contains(probe.detail));
    QCOMPARE(report.canUse, outcome == int(Outcome::Ready));
    // A refused connection cannot be chosen either.
    if (outcome != int(Outcome::Ready)) {
        QVERIFY(!w.choice.useServer(connection));
        QCOMPARE(w.store.readDatabaseServer(), QString());
    }
}

void ServerEncryptionTest::verifiedConnectionFromTheServiceFile() {
    ServerTestSchema schema;
    QTemporaryDir dir;
    const QString serviceFile = dir.filePath(QStringLiteral("pg_service.conf"));
    {
        QFile file(serviceFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QFile port(tlsFolder() + QStringLiteral("/port"));
        QVERIFY(port.open(QIODevice::ReadOnly));
        file.write("[myovera_tls]\nhost=localhost\nport=" + port.readAll().trimmed() +
                   "\nuser=myovera_test\ndbname=myovera_test\nsslmode=verify-full\nsslrootcert=" +
                   QFile::encodeName(tlsFolder()) + "/ca.crt\n");
    }
    qputenv("PGSERVICEFILE", QFile::encodeName(serviceFile));
    const ServerProbeResult probe =
        probeServer(serverconnection::connectOptions(QStringLiteral("myovera_tls")).options);
    qunsetenv("PGSERVICEFILE");
    QVERIFY2(probe.outcome != Outcome::Unreachable, qPrintable(probe.detail));
    QVERIFY(probe.transport.encrypted);
    QVERIFY(probe.transport.verified);
    QCOMPARE(probe.transport.host, QStringLiteral("localhost"));
}

void ServerEncryptionTest::startUpRefusesPlainOrTellsThatItIsNotEncrypted_data() {
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("onServer");
    QTest::addColumn<QList<int>>("messages");
    QTest::addColumn<QList<int>>("notices");

    QTest::newRow("verified") << "host=localhost sslmode=verify-full sslrootcert=CA" << true
                              << QList<int>{} << QList<int>{};
    QTest::newRow("plain, asked for")
        << "host=server.test hostaddr=127.0.0.1 sslmode=disable" << true << QList<int>{}
        << QList<int>{msg::ServerNotEncryptedText};
    QTest::newRow("plain, not asked for")
        << "host=server.test hostaddr=127.0.0.1 sslmode=prefer sslrootcert=OTHER" << false
        << QList<int>{msg::ServerPlainRefusedMessage} << QList<int>{};
}

void ServerEncryptionTest::startUpRefusesPlainOrTellsThatItIsNotEncrypted() {
    QFETCH(QString, settings);
    QFETCH(bool, onServer);
    QFETCH(QList<int>, messages);
    QFETCH(QList<int>, notices);
    ServerTestSchema schema;
    Workplace w;
    w.store.writeDatabaseServer(overTcp(schema, settings));
    w.ui.confirmAnswer = false; // no file instead: the program ends
    DatabaseOpening opening(w.db, w.store, englishTexts(), w.ui,
                            w.dir.filePath(QStringLiteral("DB/Myovera_V_1_0.db")));
    opening.openDatabaseAtStart();
    QCOMPARE(w.db.isOpen() && w.db.isShared(), onServer);
    QList<int> shown = w.ui.shownMessages();
    QCOMPARE(shown.size(), messages.size());
    for (qsizetype i = 0; i < messages.size(); ++i) {
        const QString expected = englishTexts()[msg::Id(messages[i])];
        QVERIFY(w.ui.messages[i].text.startsWith(expected.left(expected.indexOf('%'))));
    }
    QCOMPARE(w.ui.notices.size(), notices.size());
    for (qsizetype i = 0; i < notices.size(); ++i)
        QCOMPARE(w.ui.notices[i], englishTexts()[msg::Id(notices[i])]);
    if (onServer) {
        // What the program's own connection negotiated.
        const std::optional<ServerTransport> transport = w.db.serverTransport();
        QVERIFY(transport);
        QCOMPARE(transport->encrypted, settings.contains(QLatin1String("verify")));
        QCOMPARE(transport->verified, settings.contains(QLatin1String("verify")));
    }
}

QTEST_GUILESS_MAIN(ServerEncryptionTest)
#include "test_server_encryption.moc"
