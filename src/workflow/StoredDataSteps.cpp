/*
 * Takes measurements from the device to a patient's records. The patient question looks up the
 * code held in the configuration, the assignment state reads and lists the device's data, and
 * storeAssigned() stores the checked ones. Moves that depend on the device or on storing are made
 * here through states_; the others follow the rows built by appendRows().
 */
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

void StoredDataSteps::showPatientQuestion(quint8 state) {
    const WorkflowContext& context = workflow_.context();
    const WorkingTexts& texts = workflow_.texts();
    // Without a patient source the result is the same as for an unknown code: the manual answer
    // remains.
    const std::optional<QString> patient =
        context.patients ? context.patients->findPatient(context.configuration.PatientCheck)
                         : std::nullopt;
    const QString question = patient ? texts[msg::StoredDataPatientQuestion] + *patient
                                     : texts[msg::StoredDataPatientMissingQuestion];
    workflow_.showQuestionState(
        state, question,
        {texts[msg::AssignToShownPatientAnswer], texts[msg::AssignPatientManuallyAnswer]}, true);
    if (patient) {
        context.view.setAnswerState(FirstAnswer, true, true);
        context.view.setRightButtonEnabled(true);
    } else {
        context.view.setAnswerState(FirstAnswer, false, false);
    }
}

void StoredDataSteps::showPatientChoice(quint8 state) {
    workflow_.showPatientChoiceState(state, msg::AssignPatientPrompt, true);
}

// The device is read each time this state is shown, so going back to the patient question and
// forward again repeats the exchange.
void StoredDataSteps::showAssignment(quint8 state) {
    const WorkflowContext& context = workflow_.context();
    if (!context.assignment)
        return;
    const WorkingTexts& texts = context.texts;
    DeviceLink& device = context.device;
    bool confirmed = false;
    // Stops at the first confirmed receipt: if run 0 fails and run 1 succeeds, run 2 does not take
    // place.
    for (int run = 0; run < ReadOutRuns && !confirmed; ++run) {
        device.readStoredData();
        confirmed = device.answers().StoredReceiptConfirmed;
    }
    if (!confirmed) {
        context.dialogs.showMessage(texts[msg::StoredDataReadErrorAlarm], 10, false,
                                    MessageKind::Alarm, true);
        workflow_.showState(states_.portChooser);
        return;
    }
    context.dialogs.closeMessage();
    context.assignment->showStoredMeasurements(device.storedImage(), context.clock.now().date());
    workflow_.showContainerState(state, DialogueContainer::MeasurementAssignment);
    workflow_.setBottomButtons(texts[msg::BackButton], true, true, texts[msg::NextButton], true,
                               false);
}

void StoredDataSteps::storeAssigned() {
    // Without an assignment, or when storing fails, no state is shown and the user's checks stay
    // on display.
    const WorkflowContext& context = workflow_.context();
    if (context.assignment &&
        context.assignment->storeCheckedMeasurements(context.configuration, context.identity))
        workflow_.showState(states_.stored);
}

void StoredDataSteps::showStored(quint8 state) {
    workflow_.showInstructionState(state, workflow_.texts()[msg::MeasurementsStoredMessage],
                                   QPixmap(), false);
}

} // namespace myovera
