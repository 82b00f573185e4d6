#include "StoredDataSteps.h"

#include "MeasurementAssignment.h"
#include "PatientChoice.h"
#include "UserDialogs.h"
#include "WorkflowEngine.h"
#include "device/DeviceRecords.h"
#include "device/link/DeviceLink.h"
#include "i18n/MessageCatalogue.h"

namespace myovera {

namespace {

constexpr int ReadOutRuns = 3;

} // namespace

void StoredDataSteps::showPatientQuestion(quint8 state) {
    const WorkflowContext& context = engine_.context();
    const WorkingTexts& texts = engine_.texts();
    const std::optional<QString> patient =
        context.patients ? context.patients->findPatient(context.configuration.PatientCheck)
                         : std::nullopt;
    const QString question = patient ? texts[msg::StoredDataPatientQuestion] + *patient
                                     : texts[msg::StoredDataPatientMissingQuestion];
    engine_.showQuestionState(
        state, question,
        {texts[msg::AssignToShownPatientAnswer], texts[msg::AssignPatientManuallyAnswer]}, true);
    if (patient) {
        context.view.setAnswerState(1, true, true);
        context.view.setRightButtonEnabled(true);
    } else {
        context.view.setAnswerState(1, false, false);
    }
}

void StoredDataSteps::answerPatientQuestion(quint8 assignmentState, quint8 patientChoiceState) {
    switch (engine_.view().chosenAnswer()) {
    case 1:
        engine_.showState(assignmentState);
        break;
    case 2:
        engine_.showState(patientChoiceState);
        break;
    default:
        break;
    }
}

void StoredDataSteps::showAssignment(quint8 state, quint8 portChooserState) {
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
        engine_.showState(portChooserState);
        return;
    }
    context.dialogs.closeMessage();
    context.assignment->showStoredMeasurements(device.storedImage());
    engine_.showContainerState(state, DialogueContainer::MeasurementAssignment);
    engine_.setBottomButtons(texts[msg::BackButton], true, true, texts[msg::NextButton], true,
                             false);
}

void StoredDataSteps::storeAssigned(quint8 doneState) {
    const WorkflowContext& context = engine_.context();
    if (context.assignment &&
        context.assignment->storeCheckedMeasurements(context.configuration, context.identity))
        engine_.showState(doneState);
}

void StoredDataSteps::showStored(quint8 state) {
    engine_.showInstructionState(state, engine_.texts()[msg::MeasurementsStoredMessage], QPixmap(),
                                 false);
}

} // namespace myovera
