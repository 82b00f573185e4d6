/*
 * Shows the options panel and the device information, with a port chooser in between when no
 * device answers. The information screen checks the link and asks the device for its identity each
 * time it is shown; if either fails it switches to the port chooser, and a successful connection
 * there leads back to it.
 */
#include "OptionsTask.h"

#include "EngineState.h"
#include "PortChooser.h"
#include "StateIds.h"
#include "WorkflowEngine.h"
#include "device/DeviceBrand.h"
#include "device/LinkState.h"
#include "device/link/DeviceLink.h"
#include "i18n/MessageCatalogue.h"

namespace myovera {

using namespace state::options;

quint8 OptionsTask::base() const {
    return OptionsTaskBase;
}

// The panel's own buttons act; the bottom bar is hidden but in the port
// chooser.
const std::vector<StateRow<OptionsTask>>& OptionsTask::table() {
    using O = OptionsTask;
    using T = TableOf<O>;
    static const std::vector<T::Row> rows{
        // state, shows, Next, Back
        {Panel, &O::showPanel, T::stay(), T::stay()},
        {DeviceInformation, &O::showDeviceInformation, T::stay(), T::stay()},
        {ChoosePort, &O::showPortChooser, T::run(&O::connectPort, {DeviceInformation}), T::stay()},
    };
    return rows;
}

void OptionsTask::showPanel(quint8 state) {
    engine_.showContainerState(state, DialogueContainer::Options);
    engine_.view().hideBottomBar();
}

void OptionsTask::connectPort() {
    // Showing the state runs showDeviceInformation() again, so the new device is queried before
    // anything is listed.
    if (engine_.portChooser().connect())
        engine_.showState(DeviceInformation);
}

QStringList OptionsTask::deviceInformation(const DeviceIdentity& identity,
                                           const QString& serialLabel,
                                           const QString& firmwareLabel) {
    // The version is packed into one byte: the high four bits are the major number, the low four
    // the minor one, padded to two digits. 0x25 gives "2.05" and 0x1A gives "1.10".
    const quint8 firmware = identity.FirmwareVersion;
    const int minor = firmware & 0x0F;
    QStringList lines{
        serialLabel, DeviceLink::serialText(identity), QString(), firmwareLabel,
        QStringLiteral("%1.%2").arg(firmware >> 4).arg(minor, 2, 10, QLatin1Char('0'))};
    switch (brandOf(identity.BrandCode)) {
    case DeviceBrand::Korvant:
        lines << QStringLiteral("Korvant Medical Devices");
        break;
    case DeviceBrand::Velmo:
        lines << QStringLiteral("Velmo");
        break;
    // An unknown brand adds no line, so the listing is one line shorter.
    case DeviceBrand::Other:
        break;
    }
    lines << QString();
    return lines;
}

void OptionsTask::showDeviceInformation(quint8 state) {
    engine_.enterState(state);
    const WorkflowContext& context = engine_.context();
    // Without a link there is nothing to ask, so the request below is not sent.
    if (!context.linkState.DeviceConnected) {
        engine_.showState(ChoosePort);
        return;
    }
    context.device.requestDeviceInfo();
    // The identity record is listed only once the device has answered; otherwise it could still
    // hold values from before this request.
    if (!context.device.answers().IdentityReceived) {
        engine_.showState(ChoosePort);
        return;
    }
    context.view.setDeviceInformation(deviceInformation(context.identity,
                                                        engine_.texts()[msg::SerialNumberLine],
                                                        engine_.texts()[msg::FirmwareVersionLine]));
    engine_.showContainerState(state, DialogueContainer::DeviceInformation);
    context.view.hideBottomBar();
}

} // namespace myovera
