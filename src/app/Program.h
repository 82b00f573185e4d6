#pragma once

#include "Edition.h"
#include "device/DeviceRecords.h"
#include "device/LinkState.h"
#include "i18n/MessageCatalogue.h"
#include "i18n/QtDialogTexts.h"
#include "live/LiveChartFlags.h"
#include "live/WarningFlags.h"
#include "settings/SettingsStore.h"
#include "workflow/EngineState.h"
#include "workflow/UserDialogs.h"

#include <QObject>
#include <memory>

class QSettings;

namespace myovera {

class Clock;
class FullScreenProbe;
class DeviceLink;
class GreyOut;
class LiveDisplay;
class PortLister;
class SerialPortFactory;
class ManualOpener;
class Shell;
class QuestionWindow;
class LanguageChooser;
class BiofeedbackWindow;
class MainWindow;
class MessageWindow;
class WorkflowEngine;
class DeviceSearchWindow;
class ReportWindows;
class WorkstationDatabase;
class WarningWindow;
class Tone;

// What the program runs on: time, sound, the desktop and the settings store.
// Production passes the real ones, tests virtual and recording ones.
struct Platform {
    Clock& clock;
    Tone& tone;
    Shell& shell;
    QSettings& settings;
    const PortLister& ports;
    SerialPortFactory& portFactory;
    QString startDirectory;           // where the manual and the updater are looked up
    QString databaseDefaultPath = {}; // empty: the per-user data directory
    // Quiet time during full-screen programs; none: the rule never starts it.
    const FullScreenProbe* fullScreen = nullptr;
};

// The program object: owns every process-wide record and every window, in
// the order in which the windows are created, and finishes start-up.
class Program final : public QObject, public UserDialogs {
    Q_OBJECT
public:
    Program(Edition edition, const Platform& platform);
    ~Program() override;

    // Shows the main window; its first show starts the edition's first task.
    void show();

    // Makes a language current in every window (indexes above 3 mean German).
    void applyLanguage(int index);
    LanguageIndex language() const { return language_; }

    // UserDialogs, owned by the main window
    int askQuestion(const QString& question, const QString& leftCaption,
                    const QString& rightCaption) override;
    void showMessage(const QString& text, int durationSeconds, bool greyOut, MessageKind kind,
                     bool closeButton) override;
    void closeMessage() override;
    void showMessageAndWait(const QString& text, MessageKind kind) override;

    void openManual();
    void showLanguageChooserDimmed();
    void startUpdater();
    // True when start-up ended the program (an unusable database).
    bool ended() const { return ended_; }
    WorkstationDatabase* database() { return database_.get(); }
    ReportWindows& reports() { return *reports_; }

    Edition edition() const { return edition_; }
    SettingsStore& settings() { return settings_; }
    const WorkingTexts& texts() const { return texts_; }
    const EngineState& engineState() const { return engineState_; }
    LinkState& link() { return link_; }
    DeviceIdentity& identity() { return identity_; }
    DeviceConfiguration& configuration() { return configuration_; }
    WarningFlags& warnings() { return warnings_; }

    MainWindow& mainWindow() { return *main_; }
    GreyOut& greyOut() { return *greyOut_; }
    MessageWindow& messageWindow() { return *message_; }
    DeviceLink& deviceLink() { return *deviceLink_; }
    DeviceSearchWindow& connectionWindow() { return *connectionWindow_; }
    WorkflowEngine& engine() { return *engine_; }
    // The manual the Manual button opens in the current language.
    QString manualPath() const;
    QuestionWindow& questionWindow() { return *dialog_; }
    WarningWindow& warningWindow() { return *warning_; }
    BiofeedbackWindow& biofeedbackWindow() { return *biofeedback_; }
    LiveDisplay& liveDisplay() { return *live_; }
    LanguageChooser& languageChooser() { return *languageChooser_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void completeStartup();
    void loadLanguageAtStart();
    void startFirstTask();
    void taskButtonClicked(int number);
    void connectDeviceLink();
    void createLiveDisplay();
    void createDatabase();
    void createReports();
    void openDatabase();
    void endProgram();
    bool closeRequested();
    void playClosingTones();
    bool isOwnWindow(const QWidget* window) const;

    Edition edition_;
    Platform platform_;
    SettingsStore settings_;
    MessageCatalogue catalogue_;
    WorkingTexts texts_;
    LanguageIndex language_ = LanguageIndex::German;

    EngineState engineState_;
    LinkState link_;
    DeviceIdentity identity_;
    DeviceConfiguration configuration_;
    WarningFlags warnings_;
    LiveChartFlags charts_;
    bool ended_ = false;
    bool closingForDatabase_ = false;

    // Windows, in the order of their creation.
    QtDialogTexts qtDialogTexts_;
    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<GreyOut> greyOut_;
    std::unique_ptr<MessageWindow> message_;
    std::unique_ptr<DeviceLink> deviceLink_;
    std::unique_ptr<DeviceSearchWindow> connectionWindow_;
    std::unique_ptr<WorkflowEngine> engine_;
    std::unique_ptr<BiofeedbackWindow> biofeedback_;
    std::unique_ptr<QuestionWindow> dialog_;
    std::unique_ptr<WarningWindow> warning_;
    std::unique_ptr<LiveDisplay> live_;
    std::unique_ptr<ReportWindows> reports_;
    std::unique_ptr<WorkstationDatabase> database_;
    std::unique_ptr<LanguageChooser> languageChooser_;
    std::unique_ptr<ManualOpener> manual_;
};

} // namespace myovera
