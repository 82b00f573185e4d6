#pragma once

#include "Task.h"

#include <QStringList>

namespace myovera {

struct DeviceIdentity;

// Options and device information (states 81 to 83).
class OptionsTask final : public Task {
public:
    using Task::Task;

    quint8 base() const override;
    bool showState(quint8 state) override;
    void advance(bool forward) override;

    // The lines of the device-information listing.
    static QStringList deviceInformation(const DeviceIdentity& identity, const QString& serialLabel,
                                         const QString& firmwareLabel);

private:
    void showDeviceInformation();
};

} // namespace myovera
