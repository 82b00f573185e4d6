/*
 * Leads the user step by step from connecting a device to the live diagrams. The normal path asks
 * for application and sensitivity, configures the device, then goes through placement, posture and
 * calibration. Two shortcuts leave it: a device that is already measuring goes to its running
 * configuration, and one with data storage keeps its settings and skips the two questions. The
 * table names the possible targets, while methods that depend on the device pick one of them with
 * showState().
 */
#include "GuidedTask.h"

#include "ConfigurationSummary.h"
#include "EngineState.h"
#include "StateIds.h"
#include "i18n/MessageCatalogue.h"

namespace myovera {

using namespace state::guided;

// The shared preparation steps get this task's own state numbers, matched by position.
GuidedTask::GuidedTask(WorkflowEngine& engine)
    : TableTask(engine),
      PreparationSteps(engine, {ChoosePort, RunningConfiguration, Placement, Calibration}) {}

quint8 GuidedTask::base() const {
    return GuidedTaskBase;
}

// The left button of the questions without Back is hidden; where it is
// listed, it does what Next does.
const std::vector<StateRow<GuidedTask>>& GuidedTask::table() {
    using G = GuidedTask;
    using T = TableOf<G>;
    // These four transitions are named because each serves as both Next and Back of its row.
    // goToOptions() lists no target state, as it leaves this task for another one.
    const Transition<G> welcome = T::byAnswer(
        T::when(&G::deviceConnected, ConnectedDeviceQuestion, ChoosePort), T::run(&G::goToOptions));
    const Transition<G> useConnectedDevice =
        T::byAnswer(T::run(&G::continueWithConnectedDevice,
                           {RunningConfiguration, PreparedForStorage, ContinueQuestion}),
                    T::go(ChoosePort));
    const Transition<G> afterPortChoice =
        T::run(&G::connectPort, {RunningConfiguration, PreparedForStorage, ContinueQuestion});
    const Transition<G> showData =
        T::run(&G::showDataOfRunningMeasurement, {state::live::LiveDiagrams});
    static const std::vector<T::Row> rows{
        // state, shows, Next, Back
        {Welcome, &G::showWelcome, welcome, welcome},
        {ConnectedDeviceQuestion, &G::showConnectedDeviceQuestion, useConnectedDevice,
         useConnectedDevice},
        {ChoosePort, &G::showPortChooser, afterPortChoice, afterPortChoice},
        {Application, &G::showApplicationQuestion, T::then(&G::takeApplication, Sensitivity),
         T::go(ChoosePort)},
        {Sensitivity, &G::showSensitivityQuestion, T::run(&G::configure, {Placement, ChoosePort}),
         T::go(Application)},
        // A device with data storage keeps its configuration.
        {Placement, &G::showPlacement, T::go(Posture),
         T::when(&G::storageOn, ChoosePort, Application)},
        {Posture, &G::showPosture, T::run(&G::calibrate, {Calibration, ChoosePort}),
         T::go(Placement)},
        {Calibration, &G::showCalibrationCheck,
         T::run(&G::startLiveDisplay, {state::live::LiveDiagrams}), T::go(Posture)},
        {RunningConfiguration, &G::showRunningConfiguration, showData, showData},
        {PreparedForStorage, &G::showPreparedForStorage, T::go(ContinueQuestion),
         T::go(ChoosePort)},
        // The left button is "Yes", the right one "No".
        {ContinueQuestion, &G::showContinueQuestion,
         T::then(&G::declineContinuation, &G::storageOn, Placement, Application),
         T::then(&G::continueMeasurement, &G::continuationConfirmed, Placement, ChoosePort)},
    };
    return rows;
}

void GuidedTask::showWelcome(quint8 state) {
    const WorkingTexts& texts = engine_.texts();
    engine_.showQuestionState(state, texts[msg::PreparationWelcomeText],
                              {texts[msg::ConnectDeviceAnswer], texts[msg::GoToOptionsAnswer]},
                              false);
}

// The null pixmap hides the picture, so the page is text alone.
void GuidedTask::showPreparedForStorage(quint8 state) {
    const WorkflowContext& context = engine_.context();
    engine_.showInstructionState(state,
                                 configurationSummary(SummaryForm::PreparedForStorage,
                                                      context.texts, context.identity,
                                                      context.configuration),
                                 QPixmap(), true);
}

void GuidedTask::goToOptions() {
    // Settling comes first: a settled task lets startTask() change over without asking the user.
    engine_.settleTask();
    engine_.view().setTaskBarVisible(true);
    engine_.startTask(OptionsTaskBase);
}

// A failed connection leaves the chooser in place. A successful one joins the path of a device
// that was connected from the start.
void GuidedTask::connectPort() {
    if (engine_.portChooser().connect())
        continueWithConnectedDevice();
}

// When the running measurement is shown instead, no further state may be shown over it. Otherwise
// a device with storage first gets the PreparedForStorage page, whose Next leads to
// ContinueQuestion; one without goes there directly.
void GuidedTask::continueWithConnectedDevice() {
    if (!showRunningMeasurementInstead())
        engine_.showState(storageOn() ? PreparedForStorage : ContinueQuestion);
}

void GuidedTask::configure() {
    // Must come before the configuration step, so that the device is set up with this request.
    requestWithoutStorage(); // this edition keeps no patients to store data for
    // The class name is needed: a plain configure() would call this method again without end. If
    // the step fails, nothing is shown from here; the table lists ChoosePort as the other possible
    // target.
    if (PreparationSteps::configure())
        engine_.showState(Placement);
}

} // namespace myovera
