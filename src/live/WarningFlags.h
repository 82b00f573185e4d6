#pragma once

namespace myovera {

// The tension-trend warning state shared by the live data, the biofeedback
// window and the warning window.
struct WarningFlags {
    bool WarningActive = false;      // a rising trend was found; the figure blinks
    bool WarningCheckDue = false;    // Timer_Warnung fired: the next trend check may run
    bool WarningsSuppressed = false; // "no warning the next 30min" was pressed
    bool QuietTime = false;          // quiet time: a rising trend is held, not shown
    bool WarningHeld = false;        // a warning fell due during quiet time
};

} // namespace myovera
