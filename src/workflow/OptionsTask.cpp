#include "OptionsTask.h"

#include "EngineState.h"
#include "Unit_StateMachines.h"

namespace myovera {

quint8 OptionsTask::base() const { return OptionsTaskBase; }

bool OptionsTask::showState(quint8 state) {
    switch (state) {
    case 81: // the options panel acts through its own buttons
        engine_.showContainerState(81, DialogueContainer::Options);
        engine_.view().hideBottomBar();
        return true;
    default:
        return false;
    }
}

void OptionsTask::advance(bool /*forward*/) {
    // States 82 and 83 bring the bottom-bar handling of this task.
}

} // namespace myovera
