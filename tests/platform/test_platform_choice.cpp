// The Qt platform the program starts on: XWayland on a Wayland desktop where
// it runs, unless the user chose a platform.
#include "platform/PlatformChoice.h"

#include <QTest>

using namespace myovera;

// Checks platformToForce() one table row at a time. Each row of choice_data() gives the session
// type, the two display names, the user's Qt platform and a command line, and choice() compares
// the result with the row's last column. An empty result means that nothing is forced. All inputs
// are passed as values, so the real environment of the test run plays no part.
class PlatformChoiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void choice_data();
    void choice();
};

void PlatformChoiceTest::choice_data() {
    QTest::addColumn<QString>("sessionType");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("qtPlatform");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("forced");

    const QString program = QStringLiteral("myovera-compact");
    const QStringList plain{program};
    const QString wayland = QStringLiteral("wayland");
    const QString socket = QStringLiteral("wayland-0");
    const QString x = QStringLiteral(":0");
    const QString xcb = QStringLiteral("xcb");
    // A null string stands for a variable that is not set, and in the last column for "force
    // nothing". QString compares null and empty as equal, so either result passes there.
    const QString none;

    QTest::newRow("X11 session") << "x11" << none << x << none << plain << none;
    QTest::newRow("Wayland with XWayland") << wayland << socket << x << none << plain << xcb;
    // Either sign of Wayland is enough: this row has only the session type, the one after it only
    // the socket, and both expect xcb because an X display is present.
    QTest::newRow("Wayland session without its socket in the environment")
        << wayland << none << x << none << plain << xcb;
    QTest::newRow("Wayland socket, no session type") << none << socket << x << none << plain << xcb;
    // Without an X display xcb could not start, so nothing may be forced here.
    QTest::newRow("Wayland without XWayland") << wayland << socket << none << none << plain << none;
    QTest::newRow("user's wayland kept") << wayland << socket << x << wayland << plain << none;
    QTest::newRow("user's offscreen kept")
        << wayland << socket << x << "offscreen" << plain << none;
    QTest::newRow("user's xcb kept") << wayland << socket << x << xcb << plain << none;
    QTest::newRow("user's fallback list kept")
        << wayland << socket << x << "wayland;xcb" << plain << none;
    // The "" is empty but not null, unlike none in the other rows; both must lead to xcb.
    QTest::newRow("empty QT_QPA_PLATFORM is no choice")
        << wayland << socket << x << "" << plain << xcb;
    QTest::newRow("-platform wayland")
        << wayland << socket << x << none << QStringList{program, "-platform", wayland} << none;
    QTest::newRow("--platform wayland")
        << wayland << socket << x << none << QStringList{program, "--platform", wayland} << none;
    // The option has to be found anywhere in the list, not just right after the program name.
    QTest::newRow("-platform after other arguments")
        << wayland << socket << x << none
        << QStringList{program, "--demo", "-platform", "offscreen"} << none;
    // Qt knows no "-platform=name" and ignores a -platform without its name.
    QTest::newRow("-platform=wayland is not Qt's")
        << wayland << socket << x << none << QStringList{program, "-platform=wayland"} << xcb;
    QTest::newRow("-platform without a name")
        << wayland << socket << x << none << QStringList{program, "-platform"} << xcb;
    QTest::newRow("tty") << "tty" << none << none << none << plain << none;
    QTest::newRow("tty with an X server") << "tty" << none << x << none << plain << none;
    QTest::newRow("unknown session") << none << none << none << none << plain << none;
}

void PlatformChoiceTest::choice() {
    QFETCH(QString, sessionType);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, display);
    QFETCH(QString, qtPlatform);
    QFETCH(QStringList, arguments);
    QFETCH(QString, forced);
    // The braces fill the first parameter by position, so their order must match the order of its
    // fields.
    QCOMPARE(platformToForce({sessionType, waylandDisplay, display, qtPlatform}, arguments),
             forced);
}

QTEST_GUILESS_MAIN(PlatformChoiceTest)
#include "test_platform_choice.moc"
