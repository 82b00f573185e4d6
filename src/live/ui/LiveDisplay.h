#pragma once

#include "BiofeedbackTray.h"
#include "live/LiveDataProcessor.h"
#include "live/LiveState.h"
#include "live/OnlineExport.h"
#include "live/QuietTime.h"
#include "live/Spectrum.h"
#include "recording/LiveRecording.h"
#include "workflow/LiveDisplayControl.h"

#include <QDateTime>
#include <QObject>
#include <functional>

class QWidget;

namespace myovera {

class Clock;
class DeviceLink;
class DiagramPages;
class FullScreenProbe;
class LiveBottomBar;
class ProgramTimer;
class SettingsStore;
class QuestionWindow;
class LiveDisplayHost;
class BiofeedbackWindow;
class MessageWindow;
class WarningWindow;
class Tone;
class UserDialogs;
class WorkingTexts;
struct DeviceConfiguration;
struct DeviceIdentity;
struct EngineState;
struct LiveChartFlags;
struct WarningFlags;

// The live display: takes the live and spectrum packets to the diagrams, the
// spectrum and the biofeedback window, switches the device's live output
// with the pages, runs the trend warning, the online export and power
// saving, and follows the program being minimised and restored.
class LiveDisplay final : public QObject, public LiveDisplayControl {
    Q_OBJECT
public:
    struct Context {
        Clock& clock;
        Tone& tone;
        bool compactEdition;
        const WorkingTexts& texts;
        LiveDisplayHost& host;
        BiofeedbackWindow& window;
        WarningWindow& warning;
        MessageWindow& message;
        QuestionWindow& question;
        UserDialogs& dialogs;
        DeviceLink& device;
        const EngineState& engineState;
        SettingsStore& settings;
        const DeviceIdentity& identity;
        const DeviceConfiguration& configuration;
        WarningFlags& warnings;
        LiveChartFlags& charts;
        // Quiet time while another program fills the screen; none: never.
        const FullScreenProbe* fullScreen = nullptr;
    };

    explicit LiveDisplay(const Context& context, QObject* parent = nullptr);
    ~LiveDisplay() override;

    // LiveDisplayControl
    void resetLiveChart(Chart chart) override;
    void selectStaticOutput() override;
    void showDiagrams(int application) override;
    void showBiofeedbackWindow(bool fadeOutMain) override;
    void clearDiagramOnDisplay() override;
    void setChartsTakingSamples(bool taking) override;
    void setDynamicDisplayChecked(bool checked) override;

    // Captions of the live controls in the current language.
    void retranslate();
    // StartTask: power saving off, trend picture, spectrum and export button
    // hidden, a running online export ended.
    void resetLiveOutputs();
    void hideBiofeedbackWindow();
    // The program closes: the biofeedback window closes with it.
    void closeBiofeedbackWindow();

    // Quiet time starts by itself while another program fills the screen.
    void setQuietWhenFullScreen(bool on);
    QuietTime& quietTime() { return quietTime_; }
    BiofeedbackTray& tray() { return tray_; }

    // The online export asks for its file here; the save dialog by default.
    void setExportFileChooser(std::function<QString()> chooser);

    // The EDF+ recording of the session, while the export button is down
    // with an .edf file.
    const LiveRecording& recording() const { return recording_; }

    bool programMinimised() const { return minimised_; }
    bool powerSaveOn() const { return PowerSaveOn; }
    const LiveDataProcessor& processor() const { return processor_; }
    const OnlineExport& onlineExport() const { return export_; }

    ProgramTimer* warningTimer;
    ProgramTimer* figureRaiseTimer;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Packets and the link (LivePackets.cpp).
    void livePacket(const QByteArray& packet);
    void spectrumPacket(const QByteArray& packet);
    void applyLiveUpdate(const LiveUpdate& update);
    void showOverload();
    void validPacketReceived(bool informationPacket);
    void linkLost();
    void displayReset();
    void identityReceived();
    void leaveLiveDisplay();
    void reconnected();
    void blinkWarning();
    void showReceiving(bool receiving);

    // The device's live output (LiveOutputSwitch.cpp).
    void pageChosen(bool dynamicPage);
    void dynamicDisplayClicked(bool checked);
    void selectOutputUntilSampleSeen(int mode);
    void hideLiveExtras();

    // Online export and the EDF+ recording (OnlineExportButton.cpp).
    void exportButtonClicked();
    bool openOnlineExport(bool reuse, bool& cancelled);
    void recordLiveUpdate(const LiveUpdate& update);
    void annotateRecording(const QString& event);
    void advanceRecording();
    bool finishRecording();
    void recordingFailed();

    // Power saving (PowerSaving.cpp).
    void powerSavingClicked(bool checked);
    void powerSavingTimerElapsed();
    void runPowerSavingCycle();
    void switchPowerSavingOff();

    // The program's windows (ProgramWindows.cpp).
    void programMinimised(QWidget* from);
    void programRestored(QWidget* from);
    void restoreProgram();
    void bringToFrontTimerElapsed();
    void fadeOutMainWindow();
    void placeBiofeedbackWindow();
    bool biofeedbackCloseRequested();
    void biofeedbackVisibilityChanged(bool visible);
    void showMainClicked();
    void figureClicked();
    void warningClosed();
    int restoredClientHeight() const;

    // Quiet time and the tray (QuietTimeAndTray.cpp).
    void connectQuietTimeAndTray();
    void quietTimeChanged(bool active);
    void showQuietTime();
    QString quietNote() const;
    void retranslateTray();
    void showTrayReading();
    void toggleBiofeedbackWindow();
    void openMainWindow();
    void closeProgramFromMenu();

    QTime timeOfDay() const;
    QDateTime now() const;

    Context c_;

    QWidget& main_; // the main window as a plain window
    DiagramPages& pages_;
    LiveBottomBar& bottom_;
    BiofeedbackWindow& window_;
    LiveState live_;
    LiveDataProcessor processor_;
    SpectrumProcessor spectrum_;
    OnlineExport export_;
    LiveRecording recording_;
    QuietTime quietTime_;
    BiofeedbackTray tray_;
    std::function<QString()> chooseExportFile_;

    bool minimised_ = false;
    bool linkLost_ = false; // until the next valid packet
    bool closingProgram_ = false;
    bool PowerSaveStarting = false;
    bool PowerSaveOn = false;
    int blinkTick_ = 0;
};

} // namespace myovera
