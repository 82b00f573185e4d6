#pragma once

namespace myovera {

// The live display as the workflow drives it: the diagram pages, the
// device's live output and the biofeedback window.
class LiveDisplayControl {
public:
    enum Chart { StaticChart = 1, DynamicChart = 2 };

    virtual ~LiveDisplayControl() = default;

    // ResetLiveChart: empties the chart and lets it take samples again.
    virtual void resetLiveChart(Chart chart) = 0;
    // The static page with static output: the display switch off,
    // CmdLiveStatic sent once, the static page active.
    virtual void selectStaticOutput() = 0;
    // Captions by the application, task bar with button 2 highlighted, and
    // the diagram pages shown.
    virtual void showDiagrams(int application) = 0;
    // The reception indicator and the biofeedback window; coming from the
    // guided task the main window fades out and only the biofeedback window
    // stays.
    virtual void showBiofeedbackWindow(bool fadeOutMainWindow) = 0;
    // "Clear Diagram": the chart of the page on display.
    virtual void clearDiagramOnDisplay() = 0;
    // Whether both charts take samples.
    virtual void setChartsTakingSamples(bool taking) = 0;
    // Sets the display switch without running its click handling.
    virtual void setDynamicDisplayChecked(bool checked) = 0;
};

} // namespace myovera
