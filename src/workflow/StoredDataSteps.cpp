#include "StoredDataSteps.h"

#include "MeasurementAssignment.h"
#include "PatientChoice.h"
#include "UserDialogs.h"
#include "WorkflowEngine.h"
#include "device/DeviceRecords.h"
#include "device/link/DeviceLink.h"
#include "i18n/MessageCatalogue.h"
#include "platform/Clock.h"

namespace myovera {

namespace {

constexpr int ReadOutRuns = 3;

} // namespace

void StoredDataSteps::showPatientQuestion() {
    const WorkflowContext& context = engine_.context();
    const WorkingTexts& texts = engine_.texts();
    const std::optional<QString> patient =
        context.patients ? context.patients->findPatient(context.configuration.PatientCheck)
                         : std::nullopt;
    const QString question = patient ? texts[msg::StoredDataPatientQuestion] + *patient
                                     : texts[msg::StoredDataPatientMissingQuestion];
    engine_.showQuestionState(
        states_.patientQuestion, question,
        {texts[msg::AssignToShownPatientAnswer], texts[msg::AssignPatientManuallyAnswer]}, true);
    if (patient) {
        context.view.setAnswerState(1, true, true);
        context.view.setRightButtonEnabled(true);
    } else {
        context.view.setAnswerState(1, false, false);
    }
}

void StoredDataSteps::answerPatientQuestion() {
    switch (engine_.view().chosenAnswer()) {
    case 1:
        engine_.showState(states_.assignment);
        break;
    case 2:
        engine_.showState(states_.patientChoice);
        break;
    default:
        break;
    }
}

void StoredDataSteps::showPatientChoice() {
    engine_.showPatientChoiceState(states_.patientChoice, msg::AssignPatientPrompt, true);
}

bool StoredDataSteps::advance(quint8 state, bool forward) {
    if (state == states_.patientQuestion && forward)
        answerPatientQuestion();
    else if (state == states_.patientQuestion)
        engine_.showState(states_.portChooser);
    else if (state == states_.patientChoice)
        engine_.showState(forward ? states_.assignment : states_.patientQuestion);
    else if (state == states_.assignment && forward)
        storeAssigned();
    else if (state == states_.assignment)
        engine_.showState(states_.patientQuestion);
    else if (state == states_.stored)
        engine_.showState(states_.afterStored);
    else
        return false;
    return true;
}

void StoredDataSteps::showAssignment() {
    const WorkflowContext& context = engine_.context();
    if (!context.assignment)
        return;
    const WorkingTexts& texts = context.texts;
    DeviceLink& device = context.device;
    bool confirmed = false;
    for (int run = 0; run < ReadOutRuns && !confirmed; ++run) {
        device.readStoredData();
        confirmed = device.answers().StoredReceiptConfirmed;
    }
    if (!confirmed) {
        context.dialogs.showMessage(texts[msg::StoredDataReadErrorAlarm], 10, false,
                                    MessageKind::Alarm, true);
        engine_.showState(states_.portChooser);
        return;
    }
    context.dialogs.closeMessage();
    context.assignment->showStoredMeasurements(device.storedImage(), context.clock.now().date());
    engine_.showContainerState(states_.assignment, DialogueContainer::MeasurementAssignment);
    engine_.setBottomButtons(texts[msg::BackButton], true, true, texts[msg::NextButton], true,
                             false);
}

void StoredDataSteps::storeAssigned() {
    const WorkflowContext& context = engine_.context();
    if (context.assignment &&
        context.assignment->storeCheckedMeasurements(context.configuration, context.identity))
        engine_.showState(states_.stored);
}

void StoredDataSteps::showStored() {
    engine_.showInstructionState(states_.stored, engine_.texts()[msg::MeasurementsStoredMessage],
                                 QPixmap(), false);
}

} // namespace myovera
