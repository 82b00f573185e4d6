#pragma once

#include <QString>
#include <QStringList>

namespace myovera {

// What the session tells about the window system, as the environment has it.
struct SessionEnvironment {
    QString sessionType;    // XDG_SESSION_TYPE: x11, wayland, tty, ...
    QString waylandDisplay; // WAYLAND_DISPLAY
    QString display;        // DISPLAY: set where an X server (or XWayland) runs
    QString qtPlatform;     // QT_QPA_PLATFORM: the user's own choice, if any

    // The values of this process's environment.
    static SessionEnvironment current();
};

// The Qt platform to start on, or an empty string for Qt's own choice.
// On a Wayland desktop a window can neither keep itself on top, place
// itself nor fade, so we go through XWayland (xcb) where it runs; a
// platform the user chose (QT_QPA_PLATFORM, -platform or --platform among
// the arguments) is kept.
QString platformToForce(const SessionEnvironment& environment, const QStringList& arguments);

} // namespace myovera
