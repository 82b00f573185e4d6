/*
 * Turns each decoded live packet into changes of the shared live state and into a LiveUpdate that
 * tells the windows what to show. process() first takes over the fields of the packet's kind, then
 * acts on that kind; static samples feed the trend ring and may raise a warning. Warnings run on
 * the flags in WarningFlags: allowWarningCheck() arms a check, a warning verdict disarms it, and
 * quiet time turns a standing warning into a held one until endQuietTime() raises it.
 */
#include "LiveDataProcessor.h"

#include "LiveChartFlags.h"
#include "LiveState.h"
#include "WarningFlags.h"
#include "platform/Tone.h"

#include <algorithm>

namespace myovera {

namespace {

constexpr quint16 HighestStaticValue = 100;
constexpr int PowerSavingStores = 60; // one sample stands for ten minutes
constexpr int WarningToneHz = 1500;
constexpr int WarningToneMs = 500;

} // namespace

LiveDataProcessor::LiveDataProcessor(LiveState& state, WarningFlags& warnings,
                                     const LiveChartFlags& charts, Tone& tone)
    : state_(state), warnings_(warnings), charts_(charts), tone_(tone) {}

LiveUpdate LiveDataProcessor::process(const LivePacket& packet, const LiveContext& context) {
    LiveUpdate update;
    update.kind = packet.kind();
    // Must come first: the interval, the ring and the figure below read the state, not the packet,
    // and so get the limited static value.
    takeOver(packet);

    update.battery = batteryDisplay(packet.batteryReadingValid(), context.batteryTypeIndex,
                                    packet.BatteryReading);

    const int minutes = warningWindowMinutes(state_.StaticValue);
    const quint16 s = state_.StaticValue;
    switch (update.kind) {
    case SampleKind::Static:
        // With supervision held the sample goes in with a count of 60 instead of 1, as it covers a
        // longer time.
        trend_.store(s, context.supervisionHeld ? PowerSavingStores : 1,
                     minutes * StaticSamplesPerMinute);
        if (warnings_.WarningCheckDue)
            checkTrend(update, minutes * StaticSamplesPerMinute);
        if (charts_.StaticChartActive)
            update.staticChartValue = s;
        // The trend byte is that of the last figure update, as static packets do not change it.
        update.figure = FigureInput{s, state_.TrendByte};
        break;
    case SampleKind::Dynamic:
        update.retest = retest_.add(state_.EArel);
        if (charts_.DynamicChartActive && context.dynamicDisplayChecked)
            update.dynamicChartValue = state_.EArel;
        if (context.onlineExportActive)
            update.exportLine = DynamicSample{state_.EArms, state_.EArel, state_.MF};
        break;
    case SampleKind::FigureUpdate:
        update.figure = FigureInput{s, state_.TrendByte};
        break;
    case SampleKind::None:
        break;
    }
    // For other kinds of packet the interval still follows the last static value; 5 minutes would
    // give 300000 ms.
    update.warningIntervalMs = minutes * 60'000;
    update.overload = packet.overload();
    return update;
}

void LiveDataProcessor::takeOver(const LivePacket& packet) {
    state_.Status = packet.Status;
    switch (packet.kind()) {
    case SampleKind::Static:
        state_.StaticSampleSeen = true;
        state_.StaticValue = std::min(packet.StaticValue, HighestStaticValue);
        break;
    case SampleKind::Dynamic:
        state_.DynamicSampleSeen = true;
        state_.EArms = packet.EArms;
        state_.EArel = packet.EArel;
        state_.MF = packet.MF;
        break;
    case SampleKind::FigureUpdate:
        state_.TrendByte = packet.TrendByte;
        break;
    case SampleKind::None:
        break;
    }
}

void LiveDataProcessor::checkTrend(LiveUpdate& update, int ringLength) {
    switch (
        judgeTrend(trend_.slope(ringLength), state_.StaticValue, warnings_.WarningsSuppressed)) {
    case TrendVerdict::Warn:
        // Disarmed before the quiet-time test, so a held warning uses up the check too.
        warnings_.WarningCheckDue = false;
        if (warnings_.QuietTime) {
            warnings_.WarningHeld = true;
            break;
        }
        raiseWarning();
        update.warningRaised = true;
        break;
    // WarningCheckDue stays set here, so the next static sample is judged again.
    case TrendVerdict::Falling:
        warnings_.WarningActive = false;
        warnings_.WarningHeld = false;
        update.figureUncovered = true;
        break;
    case TrendVerdict::Steady:
        break;
    }
}

void LiveDataProcessor::raiseWarning() {
    warnings_.WarningActive = true;
    tone_.play(WarningToneHz, WarningToneMs);
}

void LiveDataProcessor::beginQuietTime() {
    warnings_.QuietTime = true;
    if (warnings_.WarningActive) {
        warnings_.WarningActive = false;
        warnings_.WarningHeld = true;
    }
}

bool LiveDataProcessor::endQuietTime() {
    warnings_.QuietTime = false;
    if (!warnings_.WarningHeld)
        return false;
    // Cleared before raising, so that the same warning is not raised again by a second call.
    warnings_.WarningHeld = false;
    raiseWarning();
    return true;
}

// Goes further than clearWarning() by emptying the ring; QuietTime and the re-test ring keep their
// contents.
void LiveDataProcessor::resetTrend() {
    trend_.reset();
    clearWarning();
}

void LiveDataProcessor::allowWarningCheck() {
    warnings_.WarningCheckDue = true;
}

void LiveDataProcessor::clearWarning() {
    warnings_.WarningActive = false;
    warnings_.WarningHeld = false;
    warnings_.WarningCheckDue = false;
}

} // namespace myovera
