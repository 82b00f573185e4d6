#include "MeasurementTask.h"

#include "EngineState.h"
#include "PortChooser.h"
#include "Unit_StateMachines.h"
#include "i18n/MessageCatalogue.h"

namespace myovera {

quint8 MeasurementTask::base() const { return MeasurementTaskBase; }

bool MeasurementTask::showState(quint8 state) {
    switch (state) {
    case 22:
        engine_.portChooser().show(22);
        return true;
    case 34:
        showConfigurationEnded();
        return true;
    case 35:
        showExaminerChoice();
        return true;
    default:
        return false;
    }
}

void MeasurementTask::advance(bool forward) {
    switch (engine_.state().CurrentState) {
    case 22:
        if (forward && engine_.portChooser().connect())
            engine_.ShowState(engine_.askShowRunningMeasurement() ? 23 : 24);
        break;
    case 35:
        if (forward)
            examinerChosen();
        break;
    default:
        break;
    }
}

void MeasurementTask::showConfigurationEnded() {
    engine_.state().CurrentState = 34;
    engine_.HideDialoguePanels();
    engine_.view().hideBottomBar();
    engine_.state().TaskSettled = true;
}

void MeasurementTask::showExaminerChoice() {
    engine_.view().setExaminerChoiceText(engine_.texts()[106]);
    engine_.showContainerState(35, DialogueContainer::ExaminerChoice);
    engine_.SetBottomButtons(QString(), false, false, engine_.texts()[19], true, true);
}

void MeasurementTask::examinerChosen() {
    engine_.HideDialoguePanels();
    engine_.view().hideBottomBar();
    engine_.view().setTaskBarVisible(true);
    engine_.state().TaskSettled = true;
}

} // namespace myovera
