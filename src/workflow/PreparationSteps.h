#pragma once

#include "InstructionPictures.h"
#include "device/CommandFrames.h"
#include "i18n/MessageId.h"

#include <QString>

namespace myovera {

class WorkflowEngine;

// The steps the guided and the measurement task share: the application and
// sensitivity questions and the configuration they send, the electrode
// placement, the calibration and its check, the configuration of a device
// that is measuring already, and the question whether to continue the
// previous measurement. Each task numbers these states its own way.
class PreparationSteps {
public:
    // portChooserState: where the task goes when the device does not answer.
    PreparationSteps(WorkflowEngine& engine, quint8 portChooserState);

    // What the next SendConfiguration asks the device to hold.
    ConfigurationRequest& request() { return request_; }
    // Data storage off, the patient bytes 0x55.
    void requestWithoutStorage();
    void forgetContinuation() { ContinuePrevious = false; }

    void showApplicationQuestion(quint8 state);
    void showSensitivityQuestion(quint8 state);
    void showPlacement(quint8 state); // by the identity's application
    void showPosture(quint8 state);   // by the configuration's application
    void showCalibrationCheck(quint8 state);
    void showRunningConfiguration(quint8 state); // with static live output
    void showContinueQuestion(quint8 state);

    // Next of the application question: the answer becomes the requested
    // application.
    void takeApplication();
    // Next of the sensitivity question: sends the request with the chosen
    // sensitivity. True when the device took it, which makes it the device's
    // configuration; without an answer the port chooser is shown, a refusal
    // keeps the question.
    bool configure();
    // Next of the posture: a valid calibration shows checkState, a failed
    // one the port chooser; an invalid one keeps the posture for a retry.
    void calibrate(quint8 checkState);
    // The continuation question ("Yes" is the left button): a confirmed
    // continuation shows placementState, an unconfirmed one the port
    // chooser; "No" shows declinedState.
    void answerContinuation(bool yes, quint8 placementState, quint8 declinedState);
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

    WorkflowEngine& engine_;
    quint8 portChooserState_;
    ConfigurationRequest request_;
    bool ContinuePrevious = false;
};

} // namespace myovera
