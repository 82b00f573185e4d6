#include "GuidedTask.h"

#include "EngineState.h"
#include "PortChooser.h"
#include "Unit_StateMachines.h"
#include "device/DeviceRecords.h"
#include "device/LinkState.h"
#include "i18n/MessageCatalogue.h"

namespace myovera {

quint8 GuidedTask::base() const { return GuidedTaskBase; }

bool GuidedTask::showState(quint8 state) {
    const WorkingTexts& texts = engine_.texts();
    switch (state) {
    case 1: // welcome
        engine_.showQuestionState(1, texts[77], {texts[92], texts[93]}, false);
        return true;
    case 3:
        engine_.portChooser().show(3);
        return true;
    default:
        return false;
    }
}

void GuidedTask::advance(bool /*forward*/) {
    switch (engine_.state().CurrentState) {
    case 1:
        advanceFromWelcome();
        break;
    case 3:
        if (engine_.portChooser().connect())
            continueWithConnectedDevice();
        break;
    default:
        break;
    }
}

void GuidedTask::continueWithConnectedDevice() {
    if (engine_.askShowRunningMeasurement()) {
        engine_.ShowState(9);
        return;
    }
    engine_.ShowState(engine_.context().configuration.DataStorage == 1 ? 10 : 11);
}

void GuidedTask::advanceFromWelcome() {
    switch (engine_.view().chosenAnswer()) {
    case 1:
        engine_.ShowState(engine_.context().linkState.DeviceConnected ? 2 : 3);
        break;
    case 2:
        engine_.state().TaskSettled = true;
        engine_.view().setTaskBarVisible(true);
        engine_.StartTask(OptionsTaskBase);
        break;
    default:
        break;
    }
}

} // namespace myovera
