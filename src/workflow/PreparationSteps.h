#pragma once

#include "InstructionPictures.h"
#include "device/CommandFrames.h"
#include "i18n/MessageId.h"

#include <QString>

namespace myovera {

class WorkflowEngine;

// The numbers a task gives the shared preparation steps' states.
struct PreparationStates {
    quint8 portChooser;          // where a device that does not answer leads
    quint8 runningConfiguration; // the configuration of a device that is measuring
    quint8 placement;            // where a confirmed continuation leads
    quint8 calibrationCheck;     // where a valid calibration leads
};

// The steps the guided, the measurement and the live task share: whether to
// use the connected device, the application and sensitivity questions and
// the configuration they send, the electrode placement, the calibration and
// its check, the configuration of a device that is measuring already, and
// the question whether to continue the previous measurement. The tasks name
// these steps in their state tables, each under its own numbers.
class PreparationSteps {
protected:
    PreparationSteps(WorkflowEngine& engine, const PreparationStates& states);

    // What the next SendConfiguration asks the device to hold.
    ConfigurationRequest& request() { return request_; }
    // Data storage off, the patient bytes 0x55.
    void requestWithoutStorage();
    void forgetContinuation() { ContinuePrevious = false; }
    bool storageOn() const;

    void showConnectedDeviceQuestion(quint8 state); // without Back
    void showApplicationQuestion(quint8 state);
    void showSensitivityQuestion(quint8 state);
    void showPlacement(quint8 state); // by the identity's application
    void showPosture(quint8 state);   // by the configuration's application
    void showCalibrationCheck(quint8 state);
    void showRunningConfiguration(quint8 state); // with static live output
    void showContinueQuestion(quint8 state);     // left "Yes", right "No"

    // A device that is measuring already offers to show its data: true when
    // the user chose that, and the running configuration is on display.
    bool showRunningMeasurementInstead();
    // Next of the application question: the answer becomes the requested
    // application.
    void takeApplication();
    // Next of the sensitivity question: sends the request with the chosen
    // sensitivity. True when the device took it, which makes it the device's
    // configuration; without an answer the port chooser is shown, a refusal
    // keeps the question.
    bool configure();
    // Next of the posture: a valid calibration shows the check, a failed one
    // the port chooser; an invalid one keeps the posture for a retry.
    void calibrate();
    // "No" to the continuation question.
    void declineContinuation() { ContinuePrevious = false; }
    // "Yes" to it: the device is asked to continue; continuationConfirmed()
    // says whether it did.
    void continueMeasurement();
    bool continuationConfirmed() const { return ContinuePrevious; }
    // "Done" of the calibration check: static live output on the static page,
    // both diagrams empty, on to the live display.
    void startLiveDisplay();
    // Next on the running device's configuration: both diagrams empty, the
    // live task shows its data.
    void showDataOfRunningMeasurement();

private:
    void showPictureStep(quint8 state, InstructionStep step, quint8 application,
                         msg::Id shoulderMessage, msg::Id forearmMessage, msg::Id nextMessage);
    void presentInstruction(quint8 state, const QString& leftCaption, const QString& rightCaption);

    WorkflowEngine& workflow_;
    PreparationStates states_;
    ConfigurationRequest request_;
    bool ContinuePrevious = false;
};

} // namespace myovera
