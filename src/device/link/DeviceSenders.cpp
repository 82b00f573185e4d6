// The operations that send a command and wait for the device's answer.
#include "DeviceLink.h"

#include "device/LinkState.h"
#include "i18n/MessageCatalogue.h"
#include "platform/Clock.h"

#include <QDateTime>

namespace myovera {

// Tests done() before each write, so an answer seen during one wait stops the next repeat, and a
// flag that is already true means nothing is sent. Three unanswered tries take about three
// seconds; the caller reads the flag afterwards to learn the result.
void DeviceLink::sendWithTries(const QByteArray& frame, int tries,
                               const std::function<bool()>& done) {
    for (int attempt = 0; attempt < tries && !done(); ++attempt) {
        write(frame);
        waitMs(1000);
    }
}

void DeviceLink::sendConfiguration(const ConfigurationRequest& request) {
    // Must come before the sending: a true value left from an earlier exchange would end
    // sendWithTries without a write.
    answers_.ConfigAnswered = false;
    answers_.ConfigAccepted = false;
    Q_EMIT noticeRequested(Notice::waiting(texts_[msg::ConfiguringWaitMessage]));
    sendWithTries(configureFrame(request), 3, [this] { return answers_.ConfigAnswered; });
    purge();
    // ConfigAnswered is tested first, since a missing answer also leaves ConfigAccepted false and
    // would otherwise be shown as a rejection.
    if (!answers_.ConfigAnswered)
        Q_EMIT noticeRequested(Notice::failure(texts_[msg::ConfigurationNoAnswerError], false));
    else if (!answers_.ConfigAccepted)
        Q_EMIT noticeRequested(Notice::failure(texts_[msg::ConfigurationRejectedError], false));
    else
        Q_EMIT noticeClosed();
}

void DeviceLink::requestDeviceInfo() {
    answers_.IdentityReceived = false;
    Q_EMIT noticeRequested(Notice::waiting(texts_[msg::DeviceInfoWaitMessage]));
    sendWithTries(commandFrame(CmdRequestInfo), 3, [this] { return answers_.IdentityReceived; });
    purge();
    if (answers_.IdentityReceived)
        Q_EMIT noticeClosed();
    else
        Q_EMIT noticeRequested(Notice::failure(texts_[msg::DeviceInfoNoAnswerError], false));
}

void DeviceLink::startCalibration(bool continuePrevious) {
    // The waits below can last over thirty seconds, while supervisionTick reports the link lost
    // after about ten silent ones, so the timer rests until the end.
    timer1Sec_->stop();
    Q_EMIT noticeRequested(Notice::waiting(texts_[msg::StartingCalibrationWaitMessage]));
    answers_.CalibrationStarted = false;
    answers_.CalibrationEnded = false;
    answers_.CalibrationValid = false;
    // Built once, so each repeat carries the same clock reading.
    const QByteArray frame = startCalibrationFrame(clock_.now(), continuePrevious);
    sendWithTries(frame, 3, [this] { return answers_.CalibrationStarted; });
    purge();
    if (!answers_.CalibrationStarted) {
        Q_EMIT noticeRequested(Notice::failure(texts_[msg::CalibrationStartNoAnswerError], true));
    } else {
        Q_EMIT noticeRequested(Notice::waiting(texts_[msg::CalibratingWaitMessage]));
        // Looks at the flag once a second and gives up after 31 waits; an end that arrives during
        // the fifth wait leaves the loop right after it.
        for (int second = 0; second < 31 && !answers_.CalibrationEnded; ++second)
            waitMs(1000);
        if (!answers_.CalibrationEnded)
            Q_EMIT noticeRequested(Notice::failure(texts_[msg::CalibrationNoEndError], true));
        else if (!answers_.CalibrationValid)
            Q_EMIT noticeRequested(Notice::failure(texts_[msg::CalibrationNoSignalError], true));
        else
            Q_EMIT noticeClosed();
    }
    // Reached on success and on each failure; an early return above would leave the supervision
    // stopped.
    timer1Sec_->start();
}

void DeviceLink::continueMeasurement() {
    answers_.ContinueConfirmed = false;
    Q_EMIT noticeRequested(Notice::waiting(texts_[msg::ContinuingWaitMessage]));
    sendWithTries(commandFrame(CmdContinueMeasurement), 3,
                  [this] { return answers_.ContinueConfirmed; });
    purge();
    if (answers_.ContinueConfirmed)
        Q_EMIT noticeClosed();
    else
        Q_EMIT noticeRequested(Notice::failure(texts_[msg::ContinuationNotConfirmedError], false));
}

void DeviceLink::readStoredData() {
    answers_.StoredTransferStarted = false;
    answers_.StoredReceiptConfirmed = false;
    answers_.StoredDataValid = false;
    Q_EMIT noticeRequested(Notice::waiting(texts_[msg::ReadingStoredDataWaitMessage]));
    sendWithTries(commandFrame(CmdReadStoredData), 3,
                  [this] { return answers_.StoredTransferStarted; });
    // Waits even when the tries went unanswered, so a start that comes late, up to about five
    // seconds after the first command, still counts.
    waitMs(2000);
    if (!answers_.StoredTransferStarted)
        return;
    waitMs(2000);
    if (!answers_.StoredDataValid)
        return;
    sendWithTries(commandFrame(CmdConfirmStoredData), 4,
                  [this] { return answers_.StoredReceiptConfirmed; });
    waitMs(2000);
    purge();
}

// Mode 2 sends the dynamic command and any other value the static one; the mode is remembered
// without waiting for an answer.
void DeviceLink::selectLiveOutput(int mode) {
    purge();
    write(commandFrame(mode == 2 ? CmdLiveDynamic : CmdLiveStatic));
    liveOutputMode_ = quint8(mode);
    purge();
}

// Sent once with no wait, and dropped while no valid packet has marked the device as connected.
void DeviceLink::sendUserSignal() {
    if (records_.link.DeviceConnected)
        write(commandFrame(CmdUserSignal));
}

} // namespace myovera
