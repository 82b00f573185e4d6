#include "GuidedTask.h"

#include "EngineState.h"
#include "Unit_StateMachines.h"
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
    default:
        return false;
    }
}

void GuidedTask::advance(bool /*forward*/) {
    switch (engine_.state().CurrentState) {
    case 1:
        advanceFromWelcome();
        break;
    default:
        break;
    }
}

void GuidedTask::advanceFromWelcome() {
    switch (engine_.view().chosenAnswer()) {
    case 1:
        engine_.ShowState(engine_.context().link.DeviceConnected ? 2 : 3);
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
