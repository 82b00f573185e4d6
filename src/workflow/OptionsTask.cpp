#include "OptionsTask.h"

#include "EngineState.h"
#include "PortChooser.h"
#include "Unit_StateMachines.h"
#include "device/DeviceBrand.h"
#include "device/LinkState.h"
#include "device/link/DeviceLink.h"
#include "i18n/MessageCatalogue.h"

namespace myovera {

quint8 OptionsTask::base() const {
    return OptionsTaskBase;
}

bool OptionsTask::showState(quint8 state) {
    switch (state) {
    case 81: // the options panel acts through its own buttons
        engine_.showContainerState(81, DialogueContainer::Options);
        engine_.view().hideBottomBar();
        return true;
    case 82:
        showDeviceInformation();
        return true;
    case 83:
        engine_.portChooser().show(83);
        return true;
    default:
        return false;
    }
}

void OptionsTask::advance(bool forward) {
    if (engine_.state().CurrentState == 83 && forward && engine_.portChooser().connect())
        engine_.ShowState(82);
}

QStringList OptionsTask::deviceInformation(const DeviceIdentity& identity,
                                           const QString& serialLabel,
                                           const QString& firmwareLabel) {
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
    case DeviceBrand::Other:
        break;
    }
    lines << QString();
    return lines;
}

void OptionsTask::showDeviceInformation() {
    engine_.state().CurrentState = 82;
    const WorkflowContext& context = engine_.context();
    if (!context.linkState.DeviceConnected) {
        engine_.ShowState(83);
        return;
    }
    context.device.requestDeviceInfo();
    if (!context.device.answers().IdentityReceived) {
        engine_.ShowState(83);
        return;
    }
    context.view.setDeviceInformation(
        deviceInformation(context.identity, engine_.texts()[186], engine_.texts()[187]));
    engine_.showContainerState(82, DialogueContainer::DeviceInformation);
    context.view.hideBottomBar();
}

} // namespace myovera
