#pragma once

#include "FullScreenProbe.h"

#include <QtGlobal>
#include <array>

struct xcb_connection_t;

namespace myovera {

// Asks the X server, through the connection the program's windows use,
// whether the active window is another program's and full screen
// (_NET_ACTIVE_WINDOW, _NET_WM_STATE_FULLSCREEN). Answers false off the xcb
// platform, without a window manager that says, and on any error; each wait
// is one round trip to the server.
class X11FullScreenProbe final : public FullScreenProbe {
public:
    bool otherProgramFillsScreen() const override;

private:
    // The atoms' numbers, asked once per connection.
    bool knowAtoms(xcb_connection_t* connection) const;

    mutable xcb_connection_t* atomsOf_ = nullptr;
    mutable std::array<quint32, 3> atoms_{};
};

} // namespace myovera
