// The measurement task's states that work with the patient table: the
// patient of a configuration with data storage, and the patient of stored data.
#include "EngineState.h"
#include "MeasurementTask.h"
#include "PatientChoice.h"
#include "StateIds.h"
#include "UserDialogs.h"
#include "WorkflowEngine.h"
#include "device/DeviceRecords.h"
#include "i18n/MessageCatalogue.h"

namespace myovera {

using namespace state::measurement;

void MeasurementTask::showStoredDataPatient() {
    const WorkflowContext& context = engine_.context();
    const WorkingTexts& texts = engine_.texts();
    const std::optional<QString> patient =
        context.patients ? context.patients->findPatient(context.configuration.PatientCheck)
                         : std::nullopt;
    const QString question = patient ? texts[msg::StoredDataPatientQuestion] + *patient
                                     : texts[msg::StoredDataPatientMissingQuestion];
    engine_.showQuestionState(
        StoredDataPatient, question,
        {texts[msg::AssignToShownPatientAnswer], texts[msg::AssignPatientManuallyAnswer]}, true);
    if (patient) {
        context.view.setAnswerState(1, true, true);
        context.view.setRightButtonEnabled(true);
    } else {
        context.view.setAnswerState(1, false, false);
    }
}

void MeasurementTask::advanceFromStoredDataPatient(bool forward) {
    if (!forward) {
        engine_.showState(ChoosePort);
        return;
    }
    switch (engine_.view().chosenAnswer()) {
    case 1:
        engine_.showState(StoredDataAssignment);
        break;
    case 2:
        engine_.showState(ChooseStoredDataPatient);
        break;
    default:
        break;
    }
}

void MeasurementTask::showPatientChoice(quint8 state, msg::Id leadMessage) {
    const WorkflowContext& context = engine_.context();
    if (context.patients)
        context.patients->setPatientLeadText(engine_.texts()[leadMessage]);
    engine_.showContainerState(state, DialogueContainer::PatientChoice);
    engine_.setBottomButtons(engine_.texts()[msg::BackButton], true, true,
                             engine_.texts()[msg::NextButton], true,
                             context.patients && context.patients->hasPatients());
}

void MeasurementTask::patientChosenForStorage() {
    const WorkflowContext& context = engine_.context();
    const std::optional<PatientChoice::DeviceCode> code =
        context.patients ? context.patients->currentPatientCode() : std::nullopt;
    if (!code) {
        context.dialogs.showMessage(engine_.texts()[msg::DatabaseErrorAlarm], 10, false,
                                    MessageKind::Alarm, true);
        steps_.requestWithoutStorage();
        return;
    }
    ConfigurationRequest& request = steps_.request();
    request.DataStorage = 1;
    request.PatientIdHigh = code->idHigh;
    request.PatientIdLow = code->idLow;
    request.PatientCheck = code->check;
    engine_.showState(Application);
}

} // namespace myovera
