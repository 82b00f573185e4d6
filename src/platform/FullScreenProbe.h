#pragma once

namespace myovera {

// Tells whether another program's window fills the whole screen (a
// presentation, a video call), for quiet time that starts by itself.
class FullScreenProbe {
public:
    virtual ~FullScreenProbe() = default;

    // False where the window system cannot tell.
    virtual bool otherProgramFillsScreen() const = 0;
};

} // namespace myovera
