/*
 * Keeps an ordered list of made-up ports that a test edits and simulated port objects look up by
 * name. Names are not checked for duplicates: find() returns the first match, while removePort()
 * drops all matches.
 */
#include "SimulatedPortLister.h"

#include "DeviceSimulator.h"

#include <algorithm>

namespace myovera {

void SimulatedPortLister::addPort(const QString& name, DeviceSimulator* device,
                                  SerialPort::OpenResult openResult) {
    const QString path = name.startsWith(QLatin1Char('/')) ? name : QStringLiteral("/dev/") + name;
    ports_.append({{name, path}, device, openResult});
}

void SimulatedPortLister::removePort(const QString& name) {
    ports_.removeIf([&](const Port& port) { return port.entry.name == name; });
}

QList<PortEntry> SimulatedPortLister::ports() const {
    QList<PortEntry> entries;
    for (const Port& port : ports_)
        entries.append(port.entry);
    return entries;
}

const SimulatedPortLister::Port* SimulatedPortLister::find(const QString& name) const {
    const auto it = std::find_if(ports_.cbegin(), ports_.cend(),
                                 [&](const Port& port) { return port.entry.name == name; });
    // Points into ports_, so use it before the list is next changed.
    return it == ports_.cend() ? nullptr : &*it;
}

} // namespace myovera
