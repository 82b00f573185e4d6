#pragma once

#include "Edition.h"
#include "device/DeviceRecords.h"
#include "device/LinkState.h"
#include "i18n/MessageCatalogue.h"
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
class DeviceLink;
class GreyOut;
class LiveDisplay;
class PortLister;
class SerialPortFactory;
class ManualOpener;
class Shell;
class TForm_Dialog;
class TForm_Language_Control;
class TForm_Maennel;
class TForm_Main;
class TForm_Message;
class TForm_StateMachines;
class TForm_USB_COM;
class WorkstationDatabase;
class TForm_Warnung;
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
    void ApplyLanguage(int index);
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

    Edition edition() const { return edition_; }
    SettingsStore& settings() { return settings_; }
    const WorkingTexts& texts() const { return texts_; }
    EngineState& engineState() { return engineState_; }
    LinkState& link() { return link_; }
    DeviceIdentity& identity() { return identity_; }
    DeviceConfiguration& configuration() { return configuration_; }
    WarningFlags& warnings() { return warnings_; }

    TForm_Main& mainWindow() { return *main_; }
    GreyOut& greyOut() { return *greyOut_; }
    TForm_Message& messageWindow() { return *message_; }
    DeviceLink& deviceLink() { return *deviceLink_; }
    TForm_USB_COM& connectionWindow() { return *connectionWindow_; }
    TForm_StateMachines& engine() { return *engine_; }
    TForm_Dialog& questionWindow() { return *dialog_; }
    TForm_Warnung& warningWindow() { return *warning_; }
    TForm_Maennel& biofeedbackWindow() { return *biofeedback_; }
    LiveDisplay& liveDisplay() { return *live_; }
    TForm_Language_Control& languageChooser() { return *languageChooser_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void completeStartup();
    void LoadLanguageAtStart();
    void startFirstTask();
    void taskButtonClicked(int number);
    void connectDeviceLink();
    void createLiveDisplay();
    void createDatabase();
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
    std::unique_ptr<TForm_Main> main_;
    std::unique_ptr<GreyOut> greyOut_;
    std::unique_ptr<TForm_Message> message_;
    std::unique_ptr<DeviceLink> deviceLink_;
    std::unique_ptr<TForm_USB_COM> connectionWindow_;
    std::unique_ptr<TForm_StateMachines> engine_;
    std::unique_ptr<TForm_Maennel> biofeedback_;
    std::unique_ptr<TForm_Dialog> dialog_;
    std::unique_ptr<TForm_Warnung> warning_;
    std::unique_ptr<LiveDisplay> live_;
    std::unique_ptr<WorkstationDatabase> database_;
    std::unique_ptr<TForm_Language_Control> languageChooser_;
    std::unique_ptr<ManualOpener> manual_;
};

} // namespace myovera
