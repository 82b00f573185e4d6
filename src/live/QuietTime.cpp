/*
 * Runs quiet time as a small state machine: source_ says who started it, end_ when it ends, and
 * changed() reports both. The user and the full-screen rule start it through begin(), and endings
 * go through finish(). Only the user's periods are stored, so that resume() can pick them up; the
 * full-screen rule polls its probe and yields to a period already running.
 */
#include "QuietTime.h"

#include "platform/Clock.h"
#include "platform/FullScreenProbe.h"
#include "settings/SettingsStore.h"

namespace myovera {

namespace {

int lengthMs(QuietTime::Length length) {
    switch (length) {
    case QuietTime::Length::HalfHour:
        return QuietTime::LongestMs / 2;
    case QuietTime::Length::Hour:
        return QuietTime::LongestMs;
    case QuietTime::Length::UntilEnded:
        break;
    }
    // Zero means open-ended to begin(), which then starts no timer.
    return 0;
}

} // namespace

QuietTime::QuietTime(Clock& clock, SettingsStore& settings, QObject* parent)
    : QObject(parent), clock_(clock), settings_(settings),
      endTimer_(clock.createTimer(this, LongestMs)),
      fullScreenTimer_(clock.createTimer(this, FullScreenCheckMs)) {
    endTimer_->setSingleShot(true);
    connect(endTimer_, &ProgramTimer::timeout, this, &QuietTime::timeIsUp);
    connect(fullScreenTimer_, &ProgramTimer::timeout, this, &QuietTime::checkFullScreen);
}

void QuietTime::resume() {
    const auto stored = settings_.readQuietTime();
    if (!stored)
        return;
    if (stored->openEnded) {
        begin(Source::User, 0);
        return;
    }
    const qint64 left = clock_.now().toUTC().msecsTo(stored->end);
    // With 45 minutes left the period goes on for 2700000 ms; the upper limit also keeps the cast
    // to int below in range.
    if (left <= 0 || left > LongestMs) {
        settings_.writeQuietTime(std::nullopt);
        return;
    }
    begin(Source::User, int(left));
}

void QuietTime::start(Length length) {
    begin(Source::User, lengthMs(length));
    store();
}

void QuietTime::end() {
    if (!isActive())
        return;
    // Ended while a program fills the screen: the rule waits until it leaves.
    fullScreenDismissed_ = fullScreenTimer_->isActive() && probe_->otherProgramFillsScreen();
    // Read before finish() resets source_; a full-screen period has no record to clear.
    const bool usersOwn = source_ == Source::User;
    finish();
    if (usersOwn)
        store();
}

void QuietTime::timeIsUp() {
    finish();
    // finish() has reset source_, so this erases the stored record.
    store();
    if (fullScreenTimer_->isActive())
        checkFullScreen();
}

void QuietTime::begin(Source source, int lengthMs) {
    source_ = source;
    if (lengthMs > 0) {
        end_ = clock_.now().addMSecs(lengthMs);
        endTimer_->setInterval(lengthMs);
        endTimer_->start();
    } else {
        end_ = QDateTime();
        endTimer_->stop();
    }
    Q_EMIT changed(true); // also for a new end: the displays follow
}

void QuietTime::finish() {
    endTimer_->stop();
    end_ = QDateTime();
    if (source_ == Source::None)
        return;
    source_ = Source::None;
    Q_EMIT changed(false);
}

void QuietTime::store() {
    if (source_ != Source::User) {
        settings_.writeQuietTime(std::nullopt);
        return;
    }
    settings_.writeQuietTime(SettingsStore::QuietTimeRecord{end_.toUTC(), !end_.isValid()});
}

void QuietTime::setFullScreenRule(const FullScreenProbe* probe, bool on) {
    probe_ = probe;
    if (on && probe_) {
        // Runs only with a probe present; end() relies on this when it uses probe_ without a null
        // test.
        fullScreenTimer_->start();
        checkFullScreen();
        return;
    }
    fullScreenTimer_->stop();
    fullScreenDismissed_ = false;
    if (source_ == Source::FullScreen)
        finish();
}

void QuietTime::checkFullScreen() {
    const bool filled = probe_ && probe_->otherProgramFillsScreen();
    if (!filled) {
        fullScreenDismissed_ = false;
        if (source_ == Source::FullScreen)
            finish();
        return;
    }
    // A period the user started is left alone, and a dismissed one does not return until a check
    // has found the screen free.
    if (source_ == Source::None && !fullScreenDismissed_)
        begin(Source::FullScreen, 0);
}

} // namespace myovera
