#pragma once

#include "Battery.h"
#include "LivePacket.h"
#include "LiveState.h"
#include "RetestBar.h"
#include "TrendWarning.h"

#include <optional>

namespace myovera {

class Tone;
struct LiveChartFlags;
struct WarningFlags;

// What the windows tell the live data handling about themselves.
struct LiveContext {
    int batteryTypeIndex = 0;           // PDJXPComboBox_AkkuTyp
    bool supervisionHeld = false;       // power saving: one static sample per 10 minutes
    bool dynamicDisplayChecked = false; // PDJXPCheckBox_DynAnzeige
    bool onlineExportActive = false;
};

// What the biofeedback figure is drawn from.
struct FigureInput {
    quint16 staticValue = 0;
    quint8 trendByte = 0;
    bool operator==(const FigureInput&) const = default;
};

// Everything the windows must apply after one live packet. Empty optionals
// and false flags mean: leave that control as it is.
struct LiveUpdate {
    SampleKind kind = SampleKind::None;
    // GradProgressBar_Akku, every packet.
    BatteryDisplay battery;
    // Timer_Warnung, every packet: applyWarningInterval().
    int warningIntervalMs = 0;
    // WarningActive was set and the beep played: bring the program back if
    // it is minimised.
    bool warningRaised = false;
    // The trend falls: hide the biofeedback window's cover Panel_Image.
    bool figureUncovered = false;
    // GradProgressBar_KalibRetest.
    std::optional<RetestBar> retest;
    // AddStaticSample, with the time of arrival.
    std::optional<quint16> staticChartValue;
    // DrawFigure, if the biofeedback window is showing and the program is
    // not minimised.
    std::optional<FigureInput> figure;
    // addDynamicSample (EA(rel)), and clear the trend paint box.
    std::optional<quint16> dynamicChartValue;
    // Message 241: Alarm, self-closing after 10 s, close button, no grey-out.
    bool overload = false;
    // OnlineExport::appendLine(); a failure shows message 74 (Alarm, 10 s,
    // close button, grey-out) and the export goes on.
    std::optional<DynamicSample> exportLine;
};

// Takes the decoded live packets over into the live state, the trend warning
// and the re-test bar, and tells the windows what to show. What every valid
// packet does to the link (connected flags, reception indicators) is the
// caller's business, before process().
class LiveDataProcessor {
public:
    LiveDataProcessor(LiveState& state, WarningFlags& warnings, const LiveChartFlags& charts,
                      Tone& tone);

    LiveUpdate process(const LivePacket& packet, const LiveContext& context);

    // Empties the trend ring and clears WarningActive and WarningCheckDue
    // (static chart reset, disconnect, end of the live display).
    void resetTrend();
    // The warning was dealt with (its window closed, the program minimised):
    // no warning stands and the next check waits for Timer_Warnung.
    void clearWarning();
    // Timer_Warnung fired: the next trend check may warn.
    void allowWarningCheck();

    // Quiet time begins: a standing warning is held back with the ones that
    // fall due meanwhile; the caller stops its blinking.
    void beginQuietTime();
    // Quiet time ends: a warning held back is raised now, with its tone.
    // True if one was.
    bool endQuietTime();

    const TrendRing& trendRing() const { return trend_; }

private:
    void takeOver(const LivePacket& packet);
    void checkTrend(LiveUpdate& update, int ringLength);
    void raiseWarning();

    LiveState& state_;
    WarningFlags& warnings_;
    const LiveChartFlags& charts_;
    Tone& tone_;
    TrendRing trend_;
    RetestRing retest_;
};

} // namespace myovera
