/*
 * Lets the user pick a port, or have it searched for, and connects to the device. Showing the
 * chooser drops the existing link, lists the ports and starts a timer that keeps the list current;
 * Next stays disabled until a choice is made. connect() then searches or opens the chosen port and
 * checks the brand, and its result tells the calling task whether to go on.
 */
#include "PortChooser.h"

#include "ConnectionWindow.h"
#include "UserDialogs.h"
#include "WorkflowEngine.h"
#include "device/DeviceBrand.h"
#include "device/LinkState.h"
#include "device/PortNames.h"
#include "device/bluetooth/PairedDevices.h"
#include "device/link/DeviceLink.h"
#include "i18n/MessageCatalogue.h"
#include "platform/Clock.h"
#include "platform/Tone.h"

#include <QCoreApplication>

namespace myovera {

PortChooser::PortChooser(WorkflowEngine& engine)
    : QObject(&engine), engine_(engine), listTimer_(engine.context().clock.createTimer(this, 500)) {
    listTimer_->setObjectName(QStringLiteral("Timer_ComSelection"));
    QObject::connect(listTimer_, &ProgramTimer::timeout, this, &PortChooser::refreshList);
}

void PortChooser::show(quint8 state) {
    engine_.enterState(state);
    // The one-second timer stops before reset() disconnects the device;
    // LiveTask::showLiveDisplay() starts it again.
    engine_.context().device.timer1Sec().stop();
    reset();
    engine_.showContainerState(state, DialogueContainer::PortChooser);
    engine_.setBottomButtons(QString(), false, false, engine_.texts()[msg::NextButton], true,
                             false);
}

void PortChooser::reset() {
    DialogueView& view = engine_.view();
    view.resetPortChoice();
    view.setRightButtonEnabled(false);
    engine_.context().device.refreshAndDisconnect();
    // Leaves a second between the disconnection and the first listing of the ports.
    engine_.context().clock.waitMs(1000, true);
    refreshList();
    listTimer_->start();
}

void PortChooser::refreshList() {
    const QStringList entries = engine_.context().device.listSerialPorts();
    // The timer calls this repeatedly; an unchanged list leaves the view untouched.
    if (entries == shownEntries_)
        return;
    shownEntries_ = entries;
    engine_.view().setPortEntries(entries);
}

void PortChooser::automaticClicked() {
    engine_.view().setPortListEnabled(false);
    engine_.view().setRightButtonEnabled(true);
}

void PortChooser::manualClicked() {
    DialogueView& view = engine_.view();
    view.setPortListEnabled(true);
    // Next needs a selected entry in manual mode; with none, it waits for entrySelected().
    view.setRightButtonEnabled(!view.selectedPortEntry().isEmpty());
}

void PortChooser::entrySelected(const QString& entry) {
    // The listed text is reduced to the port name, which connect() later passes to
    // connectPortManual().
    chosenPort_ = DeviceLink::portNameOfEntry(entry);
    if (!isSerialPortName(chosenPort_)) {
        engine_.context().tone.beep();
        engine_.context().dialogs.showMessage(engine_.texts()[msg::InvalidPortNotice], 0, true,
                                              MessageKind::Caution, true);
    }
    engine_.view().setRightButtonEnabled(true);
}

// Asks only if the adapter is known to be off. It returns no result: connect() carries on with the
// search whether the user declines, switching on fails or it succeeds.
void PortChooser::offerToSwitchOnBluetooth() {
    const WorkflowContext& context = engine_.context();
    PairedDevices* paired = context.device.pairedDevices();
    if (!paired || paired->readiness() != BluetoothReadiness::AdapterOff)
        return;
    const WorkingTexts& texts = engine_.texts();
    if (context.dialogs.askQuestion(texts[msg::BluetoothSwitchOnQuestion], texts[msg::YesButton],
                                    texts[msg::NoButton]) != 1)
        return;
    // The adapter takes a moment to come up; BlueZ is asked again after it.
    constexpr int SwitchOnTimeoutMs = 8000;
    bool finished = false;
    bool switchedOn = false;
    // Connected before switchOn() is called, so that even an immediate answer is caught. The
    // lambda writes to local variables by reference, which is why the connection must be cut
    // before this function returns.
    const auto answer =
        QObject::connect(paired, &PairedDevices::switchOnFinished, this, [&](bool ok) {
            finished = true;
            switchedOn = ok;
        });
    paired->switchOn();
    Clock& clock = context.clock;
    const qint64 deadline = clock.tickMs() + SwitchOnTimeoutMs;
    // Waits for both the answer and the end of a refresh of the paired devices, but at most about
    // eight seconds. If the answer comes after 2000 ms and the refresh ends at 3000 ms, the loop
    // ends at about 3000 ms. With no answer by the deadline, switchedOn is still false and the
    // failure message appears.
    while ((!finished || paired->isRefreshing()) && clock.tickMs() < deadline)
        clock.waitMs(50, true);
    QObject::disconnect(answer);
    if (!switchedOn)
        context.dialogs.showMessageAndWait(texts[msg::BluetoothSwitchOnFailedMessage],
                                           MessageKind::Caution);
}

// Returns true only for a connected device of an accepted brand. The optional callback runs once
// the link is up, before the brand is checked.
bool PortChooser::connect(const std::function<void()>& connected) {
    const WorkflowContext& context = engine_.context();
    DeviceLink& device = context.device;
    if (engine_.view().portChoice() == PortChoice::Automatic)
        offerToSwitchOnBluetooth();
    context.connectionWindow.showSearching();

    bool found = false;
    if (engine_.view().portChoice() == PortChoice::Automatic) {
        // Keeps refreshList() from listing ports while the search is using them.
        listTimer_->stop();
        QCoreApplication::processEvents();
        device.prepareSearch(true);
        found = device.searchPortAutomatic();
    } else {
        device.prepareSearch(false);
        found = device.connectPortManual(chosenPort_);
    }
    context.view.setWindowEnabled(true);

    if (!found) {
        if (engine_.state().CurrentTask != LiveTaskBase)
            listTimer_->start();
        return false;
    }
    // In manual mode the timer is still running at this point; the list is no longer needed once
    // connected.
    listTimer_->stop();
    if (connected)
        connected();
    if (!isOwnBrand(context.identity.BrandCode)) {
        context.dialogs.showMessageAndWait(engine_.texts()[msg::ForeignDeviceAlarm],
                                           MessageKind::Alarm);
        // Shows the current state afresh. If that is a port chooser state, show() runs again and
        // its reset() drops the link to the refused device.
        engine_.showState(engine_.state().CurrentState);
        return false;
    }
    return true;
}

} // namespace myovera
