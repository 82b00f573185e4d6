#include "PlatformChoice.h"

#include <QtGlobal>

namespace myovera {

namespace {

// Qt reads "-platform <name>" and "--platform <name>"; the last one counts.
// The first argument is the program itself.
bool platformArgumentGiven(const QStringList& arguments) {
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-platform") ||
            arguments[i] == QLatin1String("--platform"))
            return true;
    }
    return false;
}

} // namespace

SessionEnvironment SessionEnvironment::current() {
    return {qEnvironmentVariable("XDG_SESSION_TYPE"), qEnvironmentVariable("WAYLAND_DISPLAY"),
            qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("QT_QPA_PLATFORM")};
}

QString platformToForce(const SessionEnvironment& environment, const QStringList& arguments) {
    if (!environment.qtPlatform.isEmpty() || platformArgumentGiven(arguments))
        return {};
    const bool wayland = environment.sessionType == QLatin1String("wayland") ||
                         !environment.waylandDisplay.isEmpty();
    // Without an X server beside the compositor there is nothing to go to.
    if (!wayland || environment.display.isEmpty())
        return {};
    return QStringLiteral("xcb");
}

} // namespace myovera
