#include "Program.h"

#include "ManualOpener.h"
#include "OptionsPanel.h"
#include "Unit_Main.h"
#include "WorkstationDatabase.h"
#include "db/ui/ExaminerSelectionPanel.h"
#include "db/ui/MeasurementAssignmentPanel.h"
#include "db/ui/PatientSelectionPanel.h"
#include "device/link/DeviceLink.h"
#include "device/ui/Unit_USB_Com.h"
#include "i18n/ui/Unit_Language_Control.h"
#include "live/ui/LiveDisplay.h"
#include "live/ui/Unit_Maennel.h"
#include "platform/Clock.h"
#include "platform/Shell.h"
#include "platform/Tone.h"
#include "ui/Style.h"
#include "ui/windows/GreyOut.h"
#include "ui/windows/Unit_Dialog.h"
#include "ui/windows/Unit_Message.h"
#include "ui/windows/Unit_Warnung.h"
#include "workflow/PortChooser.h"
#include "workflow/Unit_StateMachines.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace myovera {

Program::Program(Edition edition, const Platform& platform)
    : edition_(edition), platform_(platform), settings_(platform.settings),
      catalogue_(edition.isCompact() ? MessageCatalogue::Edition::Compact
                                     : MessageCatalogue::Edition::Workstation) {
    main_ = std::make_unique<TForm_Main>(platform.clock, edition.isCompact(), link_, identity_);
    main_->setCloseRequestHandler([this] { return closeRequested(); });
    connect(main_.get(), &TForm_Main::firstShown, this, &Program::startFirstTask);
    connect(main_.get(), &TForm_Main::taskButtonClicked, this, &Program::taskButtonClicked);

    greyOut_ = std::make_unique<GreyOut>();
    greyOut_->setMainWindow(main_.get());
    message_ = std::make_unique<TForm_Message>(platform.clock, platform.tone, *greyOut_);
    deviceLink_ = std::make_unique<DeviceLink>(
        platform.clock, settings_, platform.ports, platform.portFactory, texts_,
        DeviceLink::Records{link_, identity_, configuration_});
    connectionWindow_ = std::make_unique<TForm_USB_COM>(*deviceLink_, main_.get());
    connectDeviceLink();

    engine_ = std::make_unique<TForm_StateMachines>(
        WorkflowContext{*main_, engineState_, texts_, *this, link_, charts_, *deviceLink_,
                        identity_, configuration_, *connectionWindow_, platform.clock,
                        platform.tone, settings_, nullptr, nullptr, edition.isCompact()});
    PortChooser& chooser = engine_->portChooser();
    connect(main_.get(), &TForm_Main::portAutoClicked, &chooser, &PortChooser::automaticClicked);
    connect(main_.get(), &TForm_Main::portManualClicked, &chooser, &PortChooser::manualClicked);
    connect(main_.get(), &TForm_Main::portEntrySelected, &chooser, &PortChooser::entrySelected);
    connect(main_.get(), &TForm_Main::bottomLeftClicked, engine_.get(),
            &TForm_StateMachines::bottomLeftClicked);
    connect(main_.get(), &TForm_Main::bottomRightClicked, engine_.get(),
            &TForm_StateMachines::bottomRightClicked);
    connect(main_.get(), &TForm_Main::answerClicked, engine_.get(),
            &TForm_StateMachines::answerClicked);
    biofeedback_ = std::make_unique<TForm_Maennel>(platform.clock, edition.isCompact());
    greyOut_->setBiofeedbackWindow(biofeedback_.get());

    dialog_ = std::make_unique<TForm_Dialog>(*greyOut_);
    warning_ = std::make_unique<TForm_Warnung>(platform.clock, warnings_);
    createLiveDisplay();
    if (edition.isWorkstation())
        createDatabase();
    languageChooser_ = std::make_unique<TForm_Language_Control>([this](int index) {
        ApplyLanguage(index);
        settings_.writeLanguage(quint8(index));
    });
    manual_ = std::make_unique<ManualOpener>(platform.shell, texts_, platform.startDirectory);

    connect(main_->Panel_Options->PDJXPButt_Handbuch, &QPushButton::clicked, this,
            &Program::openManual);
    connect(main_->Panel_Options->PDJXPButt_Sprache, &QPushButton::clicked, this,
            &Program::showLanguageChooserDimmed);
    connect(main_->Panel_Options->PDJXPButt_MV_Info, &QPushButton::clicked, this,
            [this] { engine_->ShowState(82); });
    connect(main_->Panel_Options, &OptionsPanel::brandLinkClicked, this,
            [this] { platform_.shell.openUrl(texts_[196]); });
    connect(main_->Panel_Options, &OptionsPanel::makerLinkClicked, this,
            [this] { platform_.shell.openUrl(QStringLiteral("www.korvant.example")); });
    connect(main_->Panel_Options, &OptionsPanel::updateLinkClicked, this, &Program::startUpdater);
    if (database_) {
        connect(main_->Panel_Options->PDJXPButt_DatabaseDir, &QPushButton::clicked, database_.get(),
                &WorkstationDatabase::changeFile);
        connect(main_->Panel_Options->PDJXPButt_CopyDataBase, &QPushButton::clicked,
                database_.get(), &WorkstationDatabase::copy);
    }
    qApp->installEventFilter(this);

    completeStartup();
}

Program::~Program() {
    qApp->removeEventFilter(this);
    texts_.clear();
}

void Program::completeStartup() {
    main_->fitToVisibleContent();
    LoadLanguageAtStart();
    engine_->HideDialoguePanels();
    warnings_.WarningsSuppressed = false;

    const QColor colour =
        edition_.isCompact() ? style::CompactBackground : style::WorkstationBackground;
    main_->setEditionColour(colour);
    languageChooser_->setBackgroundColour(colour);
    message_->setBackgroundColour(colour);
    connectionWindow_->setBackgroundColour(colour);
    dialog_->setBackgroundColour(colour);
    warning_->setBackgroundColour(colour);
    biofeedback_->setWindowColour(colour);
    if (database_)
        openDatabase();
}

void Program::createDatabase() {
    database_ = std::make_unique<WorkstationDatabase>(WorkstationDatabase::Context{
        settings_, texts_, *this, *greyOut_, *message_, platform_.clock, platform_.tone,
        main_.get(),
        platform_.databaseDefaultPath.isEmpty() ? DatabaseOpening::defaultDatabasePath()
                                                : platform_.databaseDefaultPath,
        [this] {
            closingForDatabase_ = true;
            deviceLink_->refreshAndDisconnect();
        },
        [this] { endProgram(); }});
    MeasurementAssignmentPanel& assignment = database_->assignmentPanel();
    main_->setDatabasePanels(&database_->examinerPanel(), &database_->patientPanel(), &assignment);
    engine_->setDatabaseChoices(database_.get(), database_.get(), &assignment);
    connect(&database_->examinerPanel(), &SelectionPanel::hasRowsChanged, this,
            [this](bool hasRows) {
                if (engineState_.CurrentState == 35)
                    main_->setRightButtonEnabled(hasRows);
            });
    connect(&database_->patientPanel(), &SelectionPanel::hasRowsChanged, this,
            [this](bool hasRows) {
                if (engineState_.CurrentState == 32 || engineState_.CurrentState == 37)
                    main_->setRightButtonEnabled(hasRows);
            });
    connect(&assignment, &MeasurementAssignmentPanel::checkedItemsChanged, this,
            [this](bool anyChecked) {
                if (engineState_.CurrentState == 36 || engineState_.CurrentState == 107)
                    main_->setRightButtonEnabled(anyChecked);
            });
}

void Program::createLiveDisplay() {
    live_ = std::make_unique<LiveDisplay>(LiveDisplay::Context{
        platform_.clock, platform_.tone, edition_.isCompact(), texts_, *main_, *biofeedback_,
        *warning_, *message_, *dialog_, *this, *deviceLink_, *engine_, engineState_, settings_,
        identity_, configuration_, warnings_, charts_});
    engine_->setLiveDisplay(live_.get());
    connect(engine_.get(), &TForm_StateMachines::liveOutputsReset, live_.get(),
            &LiveDisplay::resetLiveOutputs);
    connect(engine_.get(), &TForm_StateMachines::biofeedbackWindowHideRequested, live_.get(),
            &LiveDisplay::hideBiofeedbackWindow);
}

void Program::openDatabase() {
    switch (database_->openAtStart()) {
    case DatabaseOpening::Result::RestartStartup:
        completeStartup();
        break;
    case DatabaseOpening::Result::ProgramEnded:
    case DatabaseOpening::Result::Opened:
    case DatabaseOpening::Result::Unchanged:
        break;
    }
}

void Program::endProgram() {
    ended_ = true;
    closingForDatabase_ = true;
    if (main_->isVisible())
        main_->close();
    QCoreApplication::exit(0);
}

void Program::show() {
    if (ended_)
        return;
    main_->show();
    if (const QScreen* screen = main_->screen())
        main_->move(screen->availableGeometry().center() - main_->rect().center());
}

void Program::startFirstTask() {
    main_->setTaskBarVisible(false);
    if (edition_.isCompact()) {
        engineState_.CurrentTask = GuidedTaskBase;
        engine_->ShowState(1);
    } else {
        engineState_.CurrentTask = MeasurementTaskBase;
        engine_->ShowState(35);
    }
}

void Program::LoadLanguageAtStart() {
    ApplyLanguage(0);
    if (const auto stored = settings_.readLanguage())
        ApplyLanguage(*stored);
    else
        languageChooser_->exec(); // applies and stores the choice itself
}

void Program::ApplyLanguage(int index) {
    if (index < 0 || index > 3) {
        ApplyLanguage(0);
        return;
    }
    language_ = MessageCatalogue::languageFromIndex(index);
    texts_.fill(catalogue_, language_);
    main_->retranslate(texts_);
    message_->retranslate(texts_);
    connectionWindow_->retranslate(texts_);
    dialog_->retranslate(texts_);
    warning_->retranslate(texts_, configuration_.MeasMode);
    live_->retranslate();
    if (database_)
        database_->retranslate(texts_);
}

void Program::taskButtonClicked(int number) {
    static constexpr quint8 WorkstationTasks[] = {MeasurementTaskBase, LiveTaskBase,
                                                  AnalysisTaskBase, OptionsTaskBase};
    static constexpr quint8 CompactTasks[] = {GuidedTaskBase, LiveTaskBase, QuickReportTaskBase,
                                              OptionsTaskBase};
    if (number < 1 || number > 4)
        return;
    const quint8 base =
        edition_.isCompact() ? CompactTasks[number - 1] : WorkstationTasks[number - 1];
    if (engine_->StartTask(base))
        main_->highlightTaskButton(number);
}

bool Program::closeRequested() {
    bool closing = true;
    // A change or copy of the database file ends the program itself.
    if (edition_.isWorkstation() && !closingForDatabase_)
        closing = askQuestion(texts_[24], texts_[257], texts_[258]) == 1;
    if (closing) {
        deviceLink_->refreshAndDisconnect();
        live_->closeBiofeedbackWindow();
        if (database_)
            database_->close();
    }
    playClosingTones();
    return closing;
}

void Program::playClosingTones() {
    Tone& tone = platform_.tone;
    tone.play(660, 250);
    tone.pause(40);
    tone.play(554, 250);
    tone.pause(40);
    tone.play(440, 350);
}

int Program::askQuestion(const QString& question, const QString& leftCaption,
                         const QString& rightCaption) {
    return dialog_->askQuestion(question, leftCaption, rightCaption, main_.get());
}

void Program::showMessage(const QString& text, int durationSeconds, bool greyOut, MessageKind kind,
                          bool closeButton) {
    message_->showMessageWindow(text, durationSeconds, greyOut, kind, main_.get(), closeButton);
}

void Program::closeMessage() {
    message_->closeMessageWindow();
}

void Program::showMessageAndWait(const QString& text, MessageKind kind) {
    showMessage(text, 0, true, kind, true);
    while (message_->isVisible())
        platform_.clock.waitMs(50, true);
}

void Program::connectDeviceLink() {
    DeviceLink* link = deviceLink_.get();
    connect(link, &DeviceLink::noticeRequested, this, [this](const Notice& notice) {
        showMessage(notice.text, notice.durationSeconds, notice.greyOut, MessageKind(notice.kind),
                    notice.closeButton);
    });
    connect(link, &DeviceLink::noticeClosed, this, &Program::closeMessage);
    connect(link, &DeviceLink::connectionLabelsChanged, main_.get(),
            [this](const QString& mainLabel) { main_->setConnectionLabel(mainLabel); });
    connect(link, &DeviceLink::linkLost, main_.get(),
            [this] { main_->setConnectionLabelLost(true); });
    connect(link, &DeviceLink::validPacketReceived, main_.get(),
            [this] { main_->setConnectionLabelLost(false); });
    connect(link, &DeviceLink::displayReset, main_.get(),
            [this] { main_->setConnectionLabelLost(false); });
    connect(link, &DeviceLink::searchCancelled, this,
            [this] { engine_->portChooser().listTimer().start(); });
    connect(main_.get(), &TForm_Main::headerDoubleClicked, link, &DeviceLink::sendUserSignal);
}

void Program::openManual() {
    manual_->open(QApplication::activeWindow());
}

void Program::startUpdater() {
    // Where no updater is installed, the download page does the same job.
#ifdef Q_OS_WIN
    const QString updater = QDir(platform_.startDirectory).filePath(QStringLiteral("Updater.exe"));
#else
    const QString updater = QDir(platform_.startDirectory).filePath(QStringLiteral("updater"));
#endif
    if (QFileInfo(updater).isExecutable())
        platform_.shell.startProgram(updater, {QStringLiteral("/checknow")});
    else
        platform_.shell.openUrl(texts_[196]);
}

void Program::showLanguageChooserDimmed() {
    greyOut_->showModalDimmed(*languageChooser_, DimHolder::LanguageChooser, main_.get());
}

bool Program::isOwnWindow(const QWidget* window) const {
    return window == main_.get() || window == message_.get() || window == dialog_.get() ||
           window == warning_.get() || window == languageChooser_.get() ||
           window == connectionWindow_.get() || window == biofeedback_.get() ||
           (database_ && database_->isOwnWindow(window));
}

bool Program::eventFilter(QObject* watched, QEvent* event) {
    // F1 opens the manual from every window of the program, before the
    // focused control sees the key.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && isOwnWindow(widget->window())) {
            openManual();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace myovera
