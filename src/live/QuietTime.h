#pragma once

#include <QDateTime>
#include <QObject>

namespace myovera {

class Clock;
class FullScreenProbe;
class ProgramTimer;
class SettingsStore;

// A time without warning window and warning tone, for a call or a
// presentation: for 30 minutes, an hour, or until the user ends it. The
// measurement and everything else go on. A quiet time the user started
// outlives a restart within its period; one that started because another
// program filled the screen ends when that program leaves it.
class QuietTime final : public QObject {
    Q_OBJECT
public:
    enum class Length { HalfHour, Hour, UntilEnded };
    static constexpr int LongestMs = 60 * 60 * 1000;
    static constexpr int FullScreenCheckMs = 5000;

    QuietTime(Clock& clock, SettingsStore& settings, QObject* parent = nullptr);

    // Takes up a quiet time stored by an earlier run, unless it is over or
    // its end lies further ahead than any quiet time lasts (a clock set back,
    // a damaged settings file).
    void resume();

    void start(Length length);
    void end();

    bool isActive() const { return source_ != Source::None; }
    // Until the user ends it (also while another program fills the screen).
    bool isOpenEnded() const { return isActive() && !end_.isValid(); }
    // Its end as the computer's local time; invalid when open-ended.
    QDateTime endsAt() const { return end_; }

    // Quiet time while another program fills the screen; the probe is asked
    // every few seconds while the rule is on. Without a probe it never starts.
    void setFullScreenRule(const FullScreenProbe* probe, bool on);

Q_SIGNALS:
    void changed(bool active);

private:
    enum class Source { None, User, FullScreen };

    void begin(Source source, int lengthMs);
    void finish();
    void timeIsUp();
    void checkFullScreen();
    void store();

    Clock& clock_;
    SettingsStore& settings_;
    ProgramTimer* endTimer_;
    ProgramTimer* fullScreenTimer_;
    const FullScreenProbe* probe_ = nullptr;
    Source source_ = Source::None;
    QDateTime end_;
    // The user ended a quiet time while a program filled the screen: it does
    // not start again before that program leaves the screen.
    bool fullScreenDismissed_ = false;
};

} // namespace myovera
