// The full-screen probe against an X server: another client's active window
// that is full screen counts, our own windows and anything missing do not.
// CTest runs it twice: offscreen, and on the xcb platform in Xvfb.
#include "platform/X11FullScreenProbe.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

using namespace myovera;

namespace {

// Another program on the same X server: its own connection and windows.
class OtherClient {
public:
    // A null display name makes xcb use DISPLAY. xcb_connect() reports failure through a
    // connection object in an error state, not through null, so the error check is needed; on
    // failure root_ keeps XCB_WINDOW_NONE and connected() returns false.
    OtherClient() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }
    // An xcb connection in an error state must be disconnected too. Closing the connection also
    // makes the server destroy the windows this client created, so no row leaves one behind.
    ~OtherClient() { xcb_disconnect(connection_); }

    bool connected() const { return root_ != XCB_WINDOW_NONE; }
    xcb_window_t root() const { return root_; }

    xcb_atom_t atom(const char* name) {
        // The 0 asks the server to create the atom if it does not exist yet, as may be the case
        // where no window manager has used the name.
        const auto cookie = xcb_intern_atom(connection_, 0, quint16(std::strlen(name)), name);
        // xcb allocates the reply with malloc and leaves it to the caller, hence free() as the
        // deleter.
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection_, cookie, nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    xcb_window_t createWindow() {
        const xcb_window_t window = xcb_generate_id(connection_);
        // The window is never mapped; the rows work through its properties alone.
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, 0, 0, 640, 480, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        return window;
    }
    void destroyWindow(xcb_window_t window) { xcb_destroy_window(connection_, window); }

    void setProperty(xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                     const QList<quint32>& values) {
        // Format 32 makes each value one four-byte item. An empty list still writes the property,
        // with length zero, which is not the same as deleting it.
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, name, type, 32,
                            quint32(values.size()), values.constData());
    }
    void deleteProperty(xcb_window_t window, xcb_atom_t name) {
        xcb_delete_property(connection_, window, name);
    }

    // Waits for one round trip: the server has done everything asked before.
    void sync() {
        // The reply itself is of no interest. Requests are buffered and the probe does not use
        // this connection, so without the wait it could look before the properties are set.
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
};

} // namespace

// Plays the window manager and a foreign program through OtherClient, then asks the probe for its
// verdict. Each row of activeWindow_data() names what the root window's active-window property
// shall point to and which states that window carries. The two tests exclude each other by
// platform: one skips on xcb, the other everywhere else.
class X11FullScreenProbeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void offXcbNothingFillsTheScreen();
    void activeWindow_data();
    void activeWindow();
};

void X11FullScreenProbeTest::offXcbNothingFillsTheScreen() {
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QSKIP("runs on the other platforms");
    QWindow own;
    own.showFullScreen();
    QVERIFY(!X11FullScreenProbe().otherProgramFillsScreen());
}

void X11FullScreenProbeTest::activeWindow_data() {
    QTest::addColumn<QString>("active");
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<bool>("fillsScreen");

    const QString full = QStringLiteral("_NET_WM_STATE_FULLSCREEN");
    const QString above = QStringLiteral("_NET_WM_STATE_ABOVE");
    // "unset" removes the property from the root window, while "none" in the next row writes
    // window 0 into it. No window is created for either, so their states are not used.
    QTest::newRow("no window manager's word") << "unset" << QStringList{} << false;
    QTest::newRow("no active window") << "none" << QStringList{full} << false;
    QTest::newRow("other program full screen") << "other" << QStringList{full} << true;
    QTest::newRow("full screen among other states") << "other" << QStringList{above, full} << true;
    QTest::newRow("other program not full screen") << "other" << QStringList{above} << false;
    QTest::newRow("other program without states") << "other" << QStringList{} << false;
    QTest::newRow("own window full screen") << "own" << QStringList{full} << false;
    QTest::newRow("active window closed meanwhile") << "closed" << QStringList{full} << false;
    // The active column is also read by its ending: this value creates a foreign window like
    // "other", but its state list is stored as CARDINAL instead of ATOM, so the right atom under
    // the wrong type must not count.
    QTest::newRow("states of the wrong type") << "other, cardinal" << QStringList{full} << false;
}

void X11FullScreenProbeTest::activeWindow() {
    QFETCH(QString, active);
    QFETCH(QStringList, states);
    QFETCH(bool, fillsScreen);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (CTest runs it in Xvfb)");
    OtherClient other;
    QVERIFY(other.connected());
    QWindow own;
    own.create();
    const xcb_atom_t activeAtom = other.atom("_NET_ACTIVE_WINDOW");
    const xcb_atom_t stateAtom = other.atom("_NET_WM_STATE");
    QList<quint32> stateAtoms;
    for (const QString& state : std::as_const(states))
        stateAtoms << other.atom(state.toLatin1().constData());

    xcb_window_t window = XCB_WINDOW_NONE;
    if (active == QLatin1String("own"))
        window = xcb_window_t(own.winId());
    else if (active != QLatin1String("none") && active != QLatin1String("unset"))
        window = other.createWindow();
    if (window != XCB_WINDOW_NONE)
        other.setProperty(window, stateAtom,
                          active.endsWith(QLatin1String("cardinal")) ? XCB_ATOM_CARDINAL
                                                                     : XCB_ATOM_ATOM,
                          stateAtoms);
    if (active == QLatin1String("unset"))
        other.deleteProperty(other.root(), activeAtom);
    else
        other.setProperty(other.root(), activeAtom, XCB_ATOM_WINDOW, {window});
    // Destroyed only after the root window names it, so the probe finds the id of a window that no
    // longer exists.
    if (active == QLatin1String("closed"))
        other.destroyWindow(window);
    other.sync();

    QCOMPARE(X11FullScreenProbe().otherProgramFillsScreen(), fillsScreen);
    // The root window outlives this client, so the property would otherwise stay on the server
    // after the test.
    other.deleteProperty(other.root(), activeAtom);
    other.sync();
}

QTEST_MAIN(X11FullScreenProbeTest)
#include "test_x11_full_screen_probe.moc"
