#pragma once

namespace myovera {

// State of the link to the device shared by the workflow and the windows.
struct LinkState {
    // Set by every valid packet and a successful connection; cleared when the
    // link is lost or closed.
    bool DeviceConnected = false;
};

} // namespace myovera
