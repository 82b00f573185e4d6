#pragma once

#include "SerialPort.h"

namespace myovera {

// The system's serial ports, sorted by name, followed by the existing paths
// named in MYOVERA_EXTRA_PORTS (separated by ':'; such a port's name is its
// path), e.g. a simulator's pseudo-terminal or an rfcomm binding.
class SystemPortLister final : public PortLister {
public:
    QList<PortEntry> ports() const override;
};

} // namespace myovera
