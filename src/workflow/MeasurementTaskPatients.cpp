// The measurement task's patient of a configuration with data storage: the
// device is told the patient's number and check bytes.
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

void MeasurementTask::patientChosenForStorage() {
    const WorkflowContext& context = engine_.context();
    const std::optional<PatientChoice::DeviceCode> code =
        context.patients ? context.patients->currentPatientCode() : std::nullopt;
    if (!code) {
        context.dialogs.showMessage(engine_.texts()[msg::DatabaseErrorAlarm], 10, false,
                                    MessageKind::Alarm, true);
        requestWithoutStorage();
        return;
    }
    ConfigurationRequest& request = this->request();
    request.DataStorage = devicecode::WithStorage;
    request.PatientIdHigh = code->idHigh;
    request.PatientIdLow = code->idLow;
    request.PatientCheck = code->check;
    engine_.showState(Application);
}

} // namespace myovera
