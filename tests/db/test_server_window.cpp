#include "DbTestSupport.h"

#include "db/DatabaseServerChoice.h"
#include "db/TableDefinitions.h"
#include "db/ui/DatabaseDialogs.h"
#include "db/ui/DatabaseServerWindow.h"
#include "platform/VirtualClock.h"
#include "settings/SettingsStore.h"
#include "support/AccessibleNames.h"
#include "support/ModalAnswer.h"
#include "support/QuietPlatformWarnings.h"
#include "support/RecordingTone.h"
#include "ui/windows/GreyOut.h"
#include "ui/windows/MessageWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

using namespace myovera;
using namespace myovera::test;

namespace {

const QString Unreachable = QStringLiteral("host=/nonexistent-folder dbname=myovera");

// A database file of its own, also while the other tests run on the server:
// only a file's database can be copied to the server.
struct FileDatabase {
    QTemporaryDir dir;
    Database db;
    FileDatabase() {
        const QString path = dir.filePath(QStringLiteral("Myovera_V_1_0.db"));
        QString error;
        if (!schema::createDatabaseFile(path, error) || !db.connectTo(path))
            qFatal("cannot create the database file: %s", qPrintable(error));
    }
};

// The window over a stand-in main window, choosing for db with the settings
// of one start.
struct Rig {
    explicit Rig(Database& db, const QString& stored = QString()) : choice(db, store, texts, ui) {
        store.writeDatabaseServer(stored);
        greyOut.setMainWindow(&mainWindow);
        window.startFromStoredConnection();
        window.show();
    }

    void type(const QString& connection) {
        window.connectionEdit->clear();
        QTest::keyClicks(window.connectionEdit, connection);
    }
    void test(const QString& connection) {
        type(connection);
        QTest::mouseClick(window.testButton, Qt::LeftButton);
    }
    QString result() const {
        return window.resultPanel->isVisible() ? window.resultLabel->text() : QString();
    }

    const WorkingTexts& texts = englishTexts();
    QTemporaryDir dir;
    QSettings settings{dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    SettingsStore store{settings};
    ScriptedDatabaseUi ui;
    DatabaseServerChoice choice;
    GreyOut greyOut;
    QWidget mainWindow;
    DatabaseServerWindow window{choice, texts, greyOut, &mainWindow};
};

WorkingTexts textsOf(LanguageIndex language) {
    const MessageCatalogue catalogue(MessageCatalogue::Edition::Workstation);
    WorkingTexts texts;
    texts.fill(catalogue, language);
    return texts;
}

// Everything the window shows or hands a screen reader, but the typed field.
QStringList shownTexts(QWidget& window) {
    QStringList texts{window.windowTitle()};
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.append(&window);
    for (QWidget* widget : std::as_const(widgets)) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        if (auto* button = qobject_cast<QPushButton*>(widget))
            texts << button->text();
        texts << widget->accessibleName() << widget->accessibleDescription();
    }
    return texts;
}

// Changes the version row of the schema behind connection, as another
// program version would have left it.
void setServerVersion(const QString& connection, int version) {
    Database other;
    QVERIFY(other.connectToServer(serverconnection::connectOptions(connection).options));
    QSqlQuery query(QSqlDatabase::database(other.connectionName(), false));
    QVERIFY2(query.exec(QStringLiteral("UPDATE TabIni SET DatabaseVers = %1").arg(version)),
             qPrintable(query.lastError().text()));
}

} // namespace

class ServerWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    void refusedTestOffersNoChoice_data();
    void refusedTestOffersNoChoice();
    void passwordIsNeverShown_data();
    void passwordIsNeverShown();
    void storedConnectionDecidesBetweenCopyAndFile_data();
    void storedConnectionDecidesBetweenCopyAndFile();
    void enterTestsAndEscapeCloses();
    void everyControlIsNamedInEveryLanguage_data();
    void everyControlIsNamedInEveryLanguage();
    void messageOfAChoiceCanBeClosedWhileTheWindowIsUp();
    void choicesFollowTheServersAnswer();
};

void ServerWindowTest::refusedTestOffersNoChoice_data() {
    const WorkingTexts& texts = englishTexts();
    QTest::addColumn<QString>("connection");
    QTest::addColumn<QString>("shown");  // the whole result
    QTest::addColumn<QString>("detail"); // or the refusal with this detail after it

    const QString unreadable = texts[msg::ServerUnreadableMessage].arg(QString()).trimmed();
    QTest::newRow("password") << "host=/tmp user=anna password=secret"
                              << texts[msg::ServerPasswordRefusedMessage] << QString();
    QTest::newRow("password in the address")
        << "postgresql://anna:secret@localhost/myovera" << texts[msg::ServerPasswordRefusedMessage]
        << QString();
    QTest::newRow("unknown key") << "host=/tmp nosuchkey=1" << QString() << "nosuchkey";
    QTest::newRow("nothing") << "" << unreadable << QString();
    QTest::newRow("unreachable") << Unreachable << texts[msg::ServerUnreachableMessage]
                                 << QString();
}

void ServerWindowTest::refusedTestOffersNoChoice() {
    QFETCH(QString, connection);
    QFETCH(QString, shown);
    QFETCH(QString, detail);
    TempDatabase t;
    Rig rig(t.db);
    QVERIFY(rig.result().isEmpty());

    rig.test(connection);

    if (detail.isEmpty()) {
        QCOMPARE(rig.result(), shown);
    } else {
        QVERIFY2(rig.result().startsWith(
                     rig.texts[msg::ServerUnreadableMessage].arg(QString()).trimmed()),
                 qPrintable(rig.result()));
        QVERIFY2(rig.result().contains(detail), qPrintable(rig.result()));
    }
    QVERIFY(!rig.window.useButton->isEnabled());
    QVERIFY(!rig.window.copyButton->isEnabled());
    QVERIFY(rig.ui.messages.isEmpty()); // the window shows the result itself
    // The result reaches a screen reader on the controls that run the test.
    QCOMPARE(rig.window.testButton->accessibleDescription(), rig.result());
    QCOMPARE(rig.window.connectionEdit->accessibleDescription(), rig.result());
}

void ServerWindowTest::passwordIsNeverShown_data() {
    QTest::addColumn<QString>("connection");
    QTest::newRow("key") << "host=/tmp password=Geheim-7531";
    QTest::newRow("quoted key") << "host=/tmp password='Geheim-7531' dbname=myovera";
    QTest::newRow("unterminated quote") << "host=/tmp password='Geheim-7531";
    QTest::newRow("TLS key") << "host=/tmp sslpassword=Geheim-7531";
    QTest::newRow("address") << "postgresql://anna:Geheim-7531@localhost/myovera";
    QTest::newRow("address with parameter") << "postgresql://h/myovera?password=Geheim-7531";
    // The client library quotes these addresses whole in its complaint.
    QTest::newRow("address without IPv6 host") << "postgresql://anna:Geheim-7531@[]/myovera";
    QTest::newRow("address with open IPv6 host") << "postgresql://anna:Geheim-7531@[::1/myovera";
    QTest::newRow("address with spaced password") << "postgresql://anna:Geheim-7531 x@[]/myovera";
}

void ServerWindowTest::passwordIsNeverShown() {
    QFETCH(QString, connection);
    TempDatabase t;
    Rig rig(t.db);

    rig.test(connection);

    QVERIFY(!rig.result().isEmpty());
    for (const QString& text : shownTexts(rig.window))
        QVERIFY2(!text.contains(QLatin1String("Geheim")), qPrintable(text));
    QVERIFY(!rig.window.useButton->isEnabled());
    QVERIFY(!rig.window.copyButton->isEnabled());
}

void ServerWindowTest::storedConnectionDecidesBetweenCopyAndFile_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("onServer");
    QTest::newRow("file") << QString() << false;
    QTest::newRow("server") << Unreachable << true;
}

void ServerWindowTest::storedConnectionDecidesBetweenCopyAndFile() {
    QFETCH(QString, stored);
    QFETCH(bool, onServer);
    TempDatabase t;
    Rig rig(t.db, stored);
    DatabaseServerWindow& w = rig.window;

    QCOMPARE(w.connectionEdit->text(), stored);
    QCOMPARE(w.copyButton->isVisible(), !onServer);
    QCOMPARE(w.useFileButton->isVisible(), onServer);
    QVERIFY(w.closeButton->isVisible());
    QVERIFY(!w.useButton->isEnabled());
    QVERIFY(rig.result().isEmpty());

    // Opening again starts afresh: the stored text, no result.
    rig.test(QStringLiteral("host=/tmp password=x"));
    w.reject();
    w.startFromStoredConnection();
    QCOMPARE(w.connectionEdit->text(), stored);
    QVERIFY(rig.result().isEmpty());
}

void ServerWindowTest::enterTestsAndEscapeCloses() {
    TempDatabase t;
    Rig rig(t.db);
    rig.type(Unreachable);

    QTest::keyClick(rig.window.connectionEdit, Qt::Key_Return);
    QCOMPARE(rig.result(), rig.texts[msg::ServerUnreachableMessage]);
    QVERIFY(rig.window.isVisible());

    QTest::keyClick(rig.window.testButton, Qt::Key_Escape);
    QVERIFY(!rig.window.isVisible());
    QCOMPARE(rig.store.readDatabaseServer(), QString());
    QCOMPARE(rig.ui.ended, 0);
}

void ServerWindowTest::everyControlIsNamedInEveryLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("stored");
    const char* const codes[] = {"de", "en", "nl", "fr"};
    for (int language = 0; language < LanguageCount; ++language) {
        QTest::addRow("%s on the file", codes[language]) << language << QString();
        QTest::addRow("%s on the server", codes[language]) << language << Unreachable;
    }
}

void ServerWindowTest::everyControlIsNamedInEveryLanguage() {
    QFETCH(int, language);
    QFETCH(QString, stored);
    TempDatabase t;
    Rig rig(t.db, stored);
    const WorkingTexts texts = textsOf(LanguageIndex(language));
    rig.window.retranslate(texts);
    QCOMPARE(unnamedControls(rig.window), QStringList());

    rig.test(Unreachable);
    QVERIFY(rig.window.resultLabel->isVisible());
    QCOMPARE(unnamedControls(rig.window), QStringList());
    QCOMPARE(rig.window.windowTitle(), texts[msg::ServerDialogTitle]);
    QCOMPARE(rig.window.testButton->text(), texts[msg::ServerTestButton]);
    QCOMPARE(rig.window.useButton->text(), texts[msg::ServerUseButton]);
    QCOMPARE(rig.window.connectionEdit->accessibleName(),
             texts[msg::ServerConnectionLabel].simplified());
}

// The choices show their messages in the program's message window and wait
// until the user closes it; the window must not keep that message from
// taking the click.
void ServerWindowTest::messageOfAChoiceCanBeClosedWhileTheWindowIsUp() {
    TempDatabase t;
    VirtualClock clock;
    RecordingTone tone;
    GreyOut greyOut;
    QWidget mainWindow;
    mainWindow.resize(800, 600);
    greyOut.setMainWindow(&mainWindow);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    MessageWindow message(clock, tone, greyOut); // a window of its own, as in the program
    int ended = 0;
    DatabaseDialogs dialogs(message, clock, tone, &mainWindow, {{}, [&ended] { ++ended; }});
    QTemporaryDir dir;
    QSettings settings{dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    SettingsStore store{settings};
    store.writeDatabaseServer(Unreachable);
    DatabaseServerChoice choice(t.db, store, englishTexts(), dialogs);
    DatabaseServerWindow window(choice, englishTexts(), greyOut, &mainWindow);

    // Clicks the message's Close button through the window system, where a
    // blocked window loses the click; gives up after a few tries.
    int clicks = 0;
    QString shown;
    ProgramTimer* user = clock.createTimer(&mainWindow, 500);
    connect(user, &ProgramTimer::timeout, &message, [&] {
        if (!message.isVisible())
            return;
        shown = message.messageLabel->text();
        if (++clicks > 5) {
            message.closeMessageWindow();
            return;
        }
        QTest::mouseClick(message.windowHandle(), Qt::LeftButton, {},
                          message.closeButton->geometry().center());
    });
    user->start();
    bool wasModal = false;
    whenModalOpens([&](QWidget* modal) {
        wasModal = modal == &window;
        QTest::mouseClick(window.useFileButton, Qt::LeftButton);
        if (window.isVisible())
            window.reject();
    });

    window.openServerWindow(&mainWindow);

    QVERIFY(wasModal);
    QCOMPARE(shown, englishTexts()[msg::FileChosenMessage]);
    QCOMPARE(clicks, 1);
    QVERIFY(!message.isVisible());
    QCOMPARE(ended, 1);
    QVERIFY(!window.isVisible());
    QCOMPARE(store.readDatabaseServer(), QString());
}

// Needs the test server: a connection that works offers its choices.
void ServerWindowTest::choicesFollowTheServersAnswer() {
    if (!testsUseServer())
        QSKIP("needs the test server (MYOVERA_TEST_BACKEND=server)");
    FileDatabase file;
    Rig rig(file.db);
    DatabaseServerWindow& w = rig.window;
    const ServerTestSchema ready;
    const QString connected =
        rig.texts[msg::ServerConnectedMessage].section(QLatin1Char('"'), 0, 0);

    // An empty database: its tables can be made, or this file copied there.
    rig.test(ServerTestSchema::emptySchemaConnection(QStringLiteral("t_nothing_here")));
    QVERIFY2(rig.result().startsWith(connected), qPrintable(rig.result()));
    QVERIFY(rig.result().endsWith(rig.texts[msg::ServerEmptyMessage]));
    QVERIFY(w.useButton->isEnabled());
    QVERIFY(w.copyButton->isEnabled());

    // The program's tables: used as they are, never copied over.
    rig.test(ready.connection());
    QVERIFY2(rig.result().startsWith(connected), qPrintable(rig.result()));
    QVERIFY(w.useButton->isEnabled());
    QVERIFY(!w.copyButton->isEnabled());

    // Another text is another connection, until it is the tested one again.
    QTest::keyClick(w.connectionEdit, Qt::Key_X);
    QVERIFY(!w.useButton->isEnabled());
    QTest::keyClick(w.connectionEdit, Qt::Key_Backspace);
    QVERIFY(w.useButton->isEnabled());

    // Changed behind the window's back: Use is refused, the window stays.
    setServerVersion(ready.connection(), 9);
    QTest::mouseClick(w.useButton, Qt::LeftButton);
    QCOMPARE(rig.ui.shownMessages(), QList<int>{msg::ServerOtherVersionMessage});
    QVERIFY(w.isVisible());
    QVERIFY(w.isEnabled());
    QCOMPARE(rig.store.readDatabaseServer(), QString());
    QCOMPARE(rig.ui.ended, 0);
    rig.test(ready.connection());
    QVERIFY(rig.result().endsWith(rig.texts[msg::ServerOtherVersionMessage]));
    QVERIFY(!w.useButton->isEnabled());

    setServerVersion(ready.connection(), DatabaseVersion);
    rig.test(ready.connection());
    QTest::mouseClick(w.useButton, Qt::LeftButton);
    QCOMPARE(rig.store.readDatabaseServer(), ready.connection());
    QCOMPARE(rig.ui.ended, 1);
    QVERIFY(!w.isVisible());
}

QTEST_MAIN(ServerWindowTest)
#include "test_server_window.moc"
