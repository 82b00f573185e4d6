#pragma once

#include "TableTask.h"

#include <QStringList>

namespace myovera {

struct DeviceIdentity;

// Options and device information (states 81 to 83).
class OptionsTask final : public TableTask<OptionsTask> {
public:
    using TableTask::TableTask;

    quint8 base() const override;
    static const std::vector<StateRow<OptionsTask>>& table();

    // The lines of the device-information listing.
    static QStringList deviceInformation(const DeviceIdentity& identity, const QString& serialLabel,
                                         const QString& firmwareLabel);

private:
    void showPanel(quint8 state);
    void showDeviceInformation(quint8 state);
    void connectPort();
};

} // namespace myovera
