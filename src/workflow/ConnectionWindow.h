#pragma once

namespace myovera {

// The window shown while the link searches the device; it closes itself when
// the search is over.
class ConnectionWindow {
public:
    virtual ~ConnectionWindow() = default;
    virtual void showSearching() = 0;
};

} // namespace myovera
