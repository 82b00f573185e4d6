#include "X11FullScreenProbe.h"

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace myovera {

namespace {

enum Atom { ActiveWindow, WindowState, FullScreenState };
constexpr std::array<const char*, 3> AtomNames = {"_NET_ACTIVE_WINDOW", "_NET_WM_STATE",
                                                  "_NET_WM_STATE_FULLSCREEN"};

// xcb hands out replies and errors to be freed by the caller.
struct FreeXcb {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T> using Owned = std::unique_ptr<T, FreeXcb>;

// The 32-bit values of a window's property of the given type; empty when the
// window or the property is not there.
QList<quint32> property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                        xcb_atom_t type, quint32 maxValues) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, name, type, 0, maxValues);
    xcb_generic_error_t* error = nullptr;
    const Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, &error));
    const Owned<xcb_generic_error_t> ownedError(error);
    if (!reply || error || reply->type != type || reply->format != 32)
        return {};
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    if (count <= 0)
        return {}; // an empty list has no storage to copy into
    QList<quint32> values(count);
    std::memcpy(values.data(), xcb_get_property_value(reply.get()), size_t(count) * 4);
    return values;
}

bool isOwnWindow(xcb_window_t window) {
    const QWindowList windows = QGuiApplication::allWindows();
    // Only windows the server knows: winId() would make one for the others.
    return std::any_of(windows.cbegin(), windows.cend(), [window](const QWindow* own) {
        return own->handle() && own->winId() == window;
    });
}

} // namespace

bool X11FullScreenProbe::knowAtoms(xcb_connection_t* connection) const {
    if (atomsOf_ == connection)
        return true;
    // All three asked before the first answer is read: one round trip.
    std::array<xcb_intern_atom_cookie_t, 3> cookies{};
    for (size_t i = 0; i < AtomNames.size(); ++i)
        cookies[i] =
            xcb_intern_atom(connection, 1, quint16(std::strlen(AtomNames[i])), AtomNames[i]);
    bool known = true;
    for (size_t i = 0; i < cookies.size(); ++i) {
        xcb_generic_error_t* error = nullptr;
        const Owned<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies[i], &error));
        const Owned<xcb_generic_error_t> ownedError(error);
        // Atoms no window manager made are XCB_ATOM_NONE: nothing can hold them.
        atoms_[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        known = known && atoms_[i] != XCB_ATOM_NONE;
    }
    if (known)
        atomsOf_ = connection;
    return known;
}

bool X11FullScreenProbe::otherProgramFillsScreen() const {
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || xcb_connection_has_error(connection) || !knowAtoms(connection))
        return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return false;
    const QList<quint32> active =
        property(connection, screen->root, atoms_[ActiveWindow], XCB_ATOM_WINDOW, 1);
    if (active.isEmpty() || active.first() == XCB_WINDOW_NONE || isOwnWindow(active.first()))
        return false;
    // A window holds a handful of states; 32 leave room for any window manager's.
    return property(connection, active.first(), atoms_[WindowState], XCB_ATOM_ATOM, 32)
        .contains(atoms_[FullScreenState]);
}

} // namespace myovera
