#include "SystemPortLister.h"

#include <QFileInfo>
#include <QSerialPortInfo>
#include <algorithm>

namespace myovera {

QList<PortEntry> SystemPortLister::ports() const {
    QList<PortEntry> system;
    const auto available = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : available)
        system.append({info.portName(), info.systemLocation()});
    std::sort(system.begin(), system.end(),
              [](const PortEntry& a, const PortEntry& b) { return a.name < b.name; });

    // Ports named on purpose come first: the automatic search tries them
    // before the many serial ports a machine may list.
    QList<PortEntry> entries;
    const QStringList extra =
        qEnvironmentVariable("MYOVERA_EXTRA_PORTS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& path : extra) {
        auto known = [&](const PortEntry& e) { return e.name == path || e.devicePath == path; };
        // A vanished path (a stopped simulator) must drop out of the list.
        if (std::none_of(system.cbegin(), system.cend(), known) &&
            std::none_of(entries.cbegin(), entries.cend(), known) && QFileInfo::exists(path))
            entries.append({path, path});
    }
    entries.append(system);
    return entries;
}

} // namespace myovera
