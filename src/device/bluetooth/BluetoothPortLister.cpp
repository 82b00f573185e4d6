#include "BluetoothPortLister.h"

#include "PairedDevices.h"
#include "device/PortNames.h"

namespace myovera {

QString BluetoothPortLister::shownName(const QString& name, const QString& address) {
    QString shown;
    shown.reserve(qMin(name.size(), qsizetype(MaxNameLength) + 1));
    for (const QChar c : name) {
        // Control, format and separator characters could break the line or
        // hide what follows; each becomes a space.
        const auto category = c.category();
        const bool invisible =
            category == QChar::Other_Control || category == QChar::Other_Format ||
            category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
        shown += invisible ? QLatin1Char(' ') : c;
    }
    shown = shown.simplified();
    if (shown.size() > MaxNameLength) {
        shown.truncate(MaxNameLength - 1);
        // Never leave half of a surrogate pair at the end.
        if (shown.back().isHighSurrogate())
            shown.chop(1);
        shown = shown.trimmed() + QChar(0x2026);
    }
    return shown.isEmpty() ? address : shown;
}

QList<PortEntry> BluetoothPortLister::ports() const {
    QList<PortEntry> entries = serialPorts_.ports();
    for (const PairedDevice& device : paired_.serialDevices())
        entries.append({bluetoothPortName(device.address), shownName(device.name, device.address)});
    paired_.refresh();
    return entries;
}

} // namespace myovera
