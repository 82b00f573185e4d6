/*
 * Creates the main window and its companions, wires their signals together and runs start-up, task
 * choice, language changes and closing. The constructor builds in order of dependence: main
 * window, messages, device link, engine, live display, reports and, in the workstation edition,
 * the database. Then completeStartup loads the language, sets the colours and opens the database,
 * all before show is called. The first showing of the main window starts the first task. The
 * texts, settings and device records live here and are handed to the other objects as these are
 * created. A key filter on the application serves the program's windows.
 */
#include "Program.h"

#include "DesktopId.h"
#include "MainWindow.h"
#include "ManualOpener.h"
#include "OptionsPanel.h"
#include "WorkstationDatabase.h"
#include "db/ui/ExaminerSelectionPanel.h"
#include "db/ui/MeasurementAssignmentPanel.h"
#include "db/ui/PatientSelectionPanel.h"
#include "device/link/DeviceLink.h"
#include "device/ui/DeviceSearchWindow.h"
#include "evaluation/ui/ComparisonPanel.h"
#include "evaluation/ui/EvaluationChartPanel.h"
#include "evaluation/ui/EvaluationPanels.h"
#include "evaluation/ui/MeasurementChoicePanel.h"
#include "i18n/ui/LanguageChooser.h"
#include "live/ui/BiofeedbackWindow.h"
#include "live/ui/DiagramPages.h"
#include "live/ui/DynamicChart.h"
#include "live/ui/LiveDisplay.h"
#include "live/ui/StaticChart.h"
#include "platform/Clock.h"
#include "platform/Shell.h"
#include "platform/Tone.h"
#include "reports/ui/ReportEditorPanel.h"
#include "reports/ui/ReportListPanel.h"
#include "reports/ui/ReportTitlePanel.h"
#include "reports/ui/ReportWindows.h"
#include "ui/Style.h"
#include "ui/windows/GreyOut.h"
#include "ui/windows/MessageWindow.h"
#include "ui/windows/QuestionWindow.h"
#include "ui/windows/WarningWindow.h"
#include "workflow/PortChooser.h"
#include "workflow/StateIds.h"
#include "workflow/WorkflowEngine.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace myovera {

// Platform holds references and is copied as such, so the clock, tone, shell, settings and port
// objects must outlive the Program. QApplication must exist before and after it as well, since the
// constructor installs a filter on it and the destructor removes that filter.
Program::Program(Edition edition, const Platform& platform)
    : edition_(edition), platform_(platform), settings_(platform.settings),
      catalogue_(edition.isCompact() ? MessageCatalogue::Edition::Compact
                                     : MessageCatalogue::Edition::Workstation) {
    // link_ and identity_ are declared ahead of the windows in Program.h. Members are destroyed in
    // reverse order, so these records outlast the windows that receive them here.
    main_ = std::make_unique<MainWindow>(platform.clock, edition.isCompact(), link_, identity_);
    main_->setCloseRequestHandler([this] { return closeRequested(); });
    connect(main_.get(), &MainWindow::firstShown, this, &Program::startFirstTask);
    connect(main_.get(), &MainWindow::taskButtonClicked, this, &Program::taskButtonClicked);

    // Must exist before the message and question windows, whose constructors take it. The
    // biofeedback window does not exist yet and is registered with it further down.
    greyOut_ = std::make_unique<GreyOut>();
    greyOut_->setMainWindow(main_.get());
    message_ = std::make_unique<MessageWindow>(platform.clock, platform.tone, *greyOut_);
    deviceLink_ = std::make_unique<DeviceLink>(
        platform.clock, settings_, platform.ports, platform.portFactory, texts_,
        DeviceLink::Records{link_, identity_, configuration_});
    connectionWindow_ = std::make_unique<DeviceSearchWindow>(*deviceLink_, main_.get());
    connectDeviceLink();

    // The live display, the reports and the database are created later, and some of them need the
    // engine. They are therefore handed over afterwards through setLiveDisplay, setReports and
    // setDatabaseChoices.
    engine_ = std::make_unique<WorkflowEngine>(
        WorkflowContext{*main_, engineState_, texts_, *this, link_, *deviceLink_, identity_,
                        configuration_, *connectionWindow_, platform.clock, platform.tone,
                        settings_, nullptr, nullptr, edition.isCompact()});
    // The chooser is reached through the engine, so these three connections can only be made once
    // the engine exists.
    PortChooser& chooser = engine_->portChooser();
    connect(main_.get(), &MainWindow::portAutoClicked, &chooser, &PortChooser::automaticClicked);
    connect(main_.get(), &MainWindow::portManualClicked, &chooser, &PortChooser::manualClicked);
    connect(main_.get(), &MainWindow::portEntrySelected, &chooser, &PortChooser::entrySelected);
    connect(main_.get(), &MainWindow::bottomLeftClicked, engine_.get(),
            &WorkflowEngine::bottomLeftClicked);
    connect(main_.get(), &MainWindow::bottomRightClicked, engine_.get(),
            &WorkflowEngine::bottomRightClicked);
    connect(main_.get(), &MainWindow::answerClicked, engine_.get(), &WorkflowEngine::answerClicked);
    biofeedback_ = std::make_unique<BiofeedbackWindow>(platform.clock, edition.isCompact());
    greyOut_->setBiofeedbackWindow(biofeedback_.get());

    dialog_ = std::make_unique<QuestionWindow>(*greyOut_);
    warning_ = std::make_unique<WarningWindow>(platform.clock, warnings_);
    // The order of these calls matters: the live display dereferences the biofeedback, question
    // and warning windows made just above, and createDatabase dereferences reports_, which
    // createReports sets.
    createLiveDisplay();
    createReports();
    if (edition.isWorkstation())
        createDatabase();
    // The callback does both halves of a choice: it switches the texts at once and stores the
    // index, which loadLanguageAtStart reads at the next start. Callers that open the chooser have
    // nothing left to do.
    languageChooser_ = std::make_unique<LanguageChooser>([this](int index) {
        applyLanguage(index);
        settings_.writeLanguage(quint8(index));
    });
    manual_ = std::make_unique<ManualOpener>(platform.shell, texts_,
                                             ManualOpener::foldersFor(platform.startDirectory));

    connect(main_->optionsPanel().manualButton, &QPushButton::clicked, this, &Program::openManual);
    connect(main_->optionsPanel().languageButton, &QPushButton::clicked, this,
            &Program::showLanguageChooserDimmed);
    connect(main_->optionsPanel().deviceInfoButton, &QPushButton::clicked, this,
            [this] { engine_->showState(state::options::DeviceInformation); });
    connect(&main_->optionsPanel(), &OptionsPanel::brandLinkClicked, this,
            [this] { platform_.shell.openUrl(texts_[msg::WebAddress]); });
    connect(&main_->optionsPanel(), &OptionsPanel::makerLinkClicked, this,
            [this] { platform_.shell.openUrl(QStringLiteral("www.korvant.example")); });
    connect(&main_->optionsPanel(), &OptionsPanel::updateLinkClicked, this, &Program::startUpdater);
    // In the compact edition database_ stays null, so the four database buttons are left
    // unconnected there.
    if (database_) {
        connect(main_->optionsPanel().databaseFileButton, &QPushButton::clicked, database_.get(),
                &WorkstationDatabase::changeFile);
        connect(main_->optionsPanel().copyDatabaseButton, &QPushButton::clicked, database_.get(),
                &WorkstationDatabase::copy);
        connect(main_->optionsPanel().restoreBackupButton, &QPushButton::clicked, database_.get(),
                &WorkstationDatabase::restoreBackup);
        connect(main_->optionsPanel().databaseServerButton, &QPushButton::clicked, database_.get(),
                &WorkstationDatabase::chooseServer);
    }
    // Start at login and quiet time during full-screen programs.
    main_->optionsPanel().useChoices(
        AutostartEntry(desktopId(edition), QCoreApplication::applicationFilePath()), settings_);
    connect(&main_->optionsPanel(), &OptionsPanel::startAtLoginFailed, this,
            [this](const QString& reason) {
                // The message stays for ten seconds, without grey-out, and can be closed earlier
                // with its button.
                showMessage(texts_[msg::StartAtLoginFailedMessage].arg(reason), 10, false,
                            MessageKind::Alarm, true);
            });
    // Installed on the application, the filter sees key presses before the focused widget does. It
    // comes after manual_ is set, because F1 uses it, and before completeStartup, which can
    // already show the language chooser.
    qApp->installEventFilter(this);

    // Has to be the last step: it uses nearly everything created above and, through openDatabase,
    // may already end the program.
    completeStartup();
}

Program::~Program() {
    // QObject would drop the filter by itself only in its own destructor, after the window members
    // are gone. A key press in between would make eventFilter read destroyed members.
    qApp->removeEventFilter(this);
    texts_.clear();
}

// Can run more than once: openDatabase calls it again when the database asks for a restart of
// start-up. Each step here must therefore bear repetition.
void Program::completeStartup() {
    main_->fitToVisibleContent();
    loadLanguageAtStart();
    engine_->hideDialoguePanels();
    warning_->endSuppression();

    const QColor colour =
        edition_.isCompact() ? style::CompactBackground : style::WorkstationBackground;
    main_->setEditionColour(colour);
    languageChooser_->setBackgroundColour(colour);
    message_->setBackgroundColour(colour);
    connectionWindow_->setBackgroundColour(colour);
    dialog_->setBackgroundColour(colour);
    warning_->setBackgroundColour(colour);
    biofeedback_->setWindowColour(colour);
    // Keep this as the last step. Anything placed after it would also run when the database has
    // ended the program, and once more for each nested pass of start-up.
    if (database_)
        openDatabase();
}

// Called in the workstation edition only, after createReports. It creates the database side, puts
// its panels into the main window and tells the engine and the reports about them.
void Program::createDatabase() {
    database_ = std::make_unique<WorkstationDatabase>(WorkstationDatabase::Context{
        settings_, texts_, *this, *greyOut_, *message_, platform_.clock, platform_.tone,
        main_.get(),
        platform_.databaseDefaultPath.isEmpty() ? DatabaseOpening::defaultDatabasePath()
                                                : platform_.databaseDefaultPath,
        [this] {
            // From now on closeRequested no longer asks whether to close. endProgram sets the same
            // flag, and nothing in this class clears it.
            closingForDatabase_ = true;
            deviceLink_->refreshAndDisconnect();
        },
        [this] { endProgram(); }});
    MeasurementAssignmentPanel& assignment = database_->assignmentPanel();
    EvaluationPanels& evaluation = database_->evaluation();
    main_->addDialoguePanel(DialogueContainer::ExaminerChoice, &database_->examinerPanel());
    main_->addDialoguePanel(DialogueContainer::PatientChoice, &database_->patientPanel());
    main_->addDialoguePanel(DialogueContainer::MeasurementAssignment, &assignment);
    main_->addDialoguePanel(DialogueContainer::MeasurementChoice, &evaluation.choicePanel());
    main_->addDialoguePanel(DialogueContainer::Comparison, &evaluation.comparisonPanel());
    main_->addDialoguePanel(DialogueContainer::EvaluationChart, &evaluation.chartPanel());
    engine_->setDatabaseChoices(database_.get(), database_.get(), &assignment, &evaluation);
    // The lambda's capture refers to the object behind evaluation, not to the local name, so it
    // stays valid after this method returns, for as long as database_ lives. The chart's report
    // block is fetched when the reports ask for it.
    reports_->setDatabase(database_->tables(), database_->selection(),
                          [&evaluation] { return evaluation.chartPanel().reportBlock(); });
    // The list of stored reports is added only in this edition, after setDatabase; createReports
    // adds the editor and title panels for both editions.
    main_->addDialoguePanel(DialogueContainer::ReportList, reports_->listPanel());
    // The six connections from here on give the engine one yes or no per selection: whether a
    // panel has rows, ticked items or added entries. The engine is the context object, so a
    // connection ends with it.
    connect(reports_->listPanel(), &SelectionPanel::hasRowsChanged, engine_.get(),
            [this](bool hasRows) { engine_->selectionChanged(Selection::StoredReports, hasRows); });
    connect(&database_->examinerPanel(), &SelectionPanel::hasRowsChanged, engine_.get(),
            [this](bool hasRows) { engine_->selectionChanged(Selection::Examiners, hasRows); });
    connect(&database_->patientPanel(), &SelectionPanel::hasRowsChanged, engine_.get(),
            [this](bool hasRows) { engine_->selectionChanged(Selection::Patients, hasRows); });
    connect(&assignment, &MeasurementAssignmentPanel::checkedItemsChanged, engine_.get(),
            [this](bool anyChecked) {
                engine_->selectionChanged(Selection::ReadOutMeasurements, anyChecked);
            });
    connect(&evaluation.choicePanel(), &MeasurementChoicePanel::checkedItemsChanged, engine_.get(),
            [this](bool anyChecked) {
                engine_->selectionChanged(Selection::ChosenMeasurements, anyChecked);
            });
    connect(&evaluation.comparisonPanel(), &ComparisonPanel::hasEntriesChanged, engine_.get(),
            [this](bool anyAdded) {
                engine_->selectionChanged(Selection::ComparedMeasurements, anyAdded);
            });
}

// Runs before createDatabase and in both editions. The two chart lambdas look up the main window's
// diagrams when they are called, so a report gets the chart as it is drawn at that moment.
void Program::createReports() {
    reports_ = std::make_unique<ReportWindows>(ReportWindows::Context{
        texts_, *this, platform_.clock, settings_,
        [this] { return main_->diagramPages().dynamicChart->renderSvg(); },
        [this] { return main_->diagramPages().staticChart->renderSvg(); }, main_.get()});
    engine_->setReports(reports_.get());
    main_->addDialoguePanel(DialogueContainer::ReportEditor, &reports_->editorPanel());
    main_->addDialoguePanel(DialogueContainer::ReportTitle, &reports_->titlePanel());
    ReportEditorPanel& editor = reports_->editorPanel();
    connect(&editor, &ReportEditorPanel::exported, engine_.get(),
            [this] { engine_->editorUsed(EditorAction::Exported); });
    connect(&editor, &ReportEditorPanel::saveRequested, engine_.get(),
            [this] { engine_->editorUsed(EditorAction::SaveRequested); });
}

// Needs the engine and the message, question, warning and biofeedback windows, all of which are
// dereferenced here.
void Program::createLiveDisplay() {
    live_ = std::make_unique<LiveDisplay>(LiveDisplay::Context{
        platform_.clock, platform_.tone, edition_.isCompact(), texts_, *main_, *biofeedback_,
        *warning_, *message_, *dialog_, *this, *deviceLink_, engineState_, settings_, identity_,
        configuration_, warnings_, charts_, platform_.fullScreen});
    engine_->setLiveDisplay(live_.get());
    // The engine asks for these two actions by signal, while its direct calls go through the
    // pointer set above.
    connect(engine_.get(), &WorkflowEngine::liveOutputsReset, live_.get(),
            &LiveDisplay::resetLiveOutputs);
    connect(engine_.get(), &WorkflowEngine::biofeedbackWindowHideRequested, live_.get(),
            &LiveDisplay::hideBiofeedbackWindow);
    // The options panel has already stored the choice when it sends this; the connection brings
    // the running display in line without a restart.
    connect(&main_->optionsPanel(), &OptionsPanel::quietWhenFullScreenToggled, live_.get(),
            &LiveDisplay::setQuietWhenFullScreen);
}

// Acts on the outcome of opening the database. Reached only from completeStartup, and only where
// database_ exists.
void Program::openDatabase() {
    switch (database_->openAtStart()) {
    case DatabaseOpening::Result::RestartStartup:
        // Goes back through completeStartup, which calls this method again. The recursion ends as
        // soon as openAtStart returns another result.
        completeStartup();
        break;
    case DatabaseOpening::Result::Opened:
        // In steps on the program's timers, once the program runs.
        database_->startBackupIfDue();
        break;
    // ended_ is set by endProgram, not here, so neither result needs a step of its own.
    case DatabaseOpening::Result::ProgramEnded:
    case DatabaseOpening::Result::Unchanged:
        break;
    }
}

// Serves two moments. During construction the event loop is not running yet and exit has no
// effect, so ended_ is what keeps show from opening the window. Later on, exit stops the running
// loop.
void Program::endProgram() {
    ended_ = true;
    // Must be set before close, because the close request would otherwise ask the user for
    // confirmation.
    closingForDatabase_ = true;
    if (main_->isVisible())
        main_->close();
    QCoreApplication::exit(0);
}

void Program::show() {
    if (ended_)
        return;
    main_->show();
    // Centres the window on its screen without the area taken by the taskbar. With 1920 x 1040
    // available from 0,0 and a window of 1000 x 700, the centres are 959,519 and 499,349, so the
    // window moves to 460,170.
    if (const QScreen* screen = main_->screen())
        main_->move(screen->availableGeometry().center() - main_->rect().center());
}

QString Program::manualPath() const {
    return manual_->manualPath();
}

// Runs on the main window's firstShown signal. It goes to the engine directly and not through
// taskButtonClicked, so no task button is highlighted here.
void Program::startFirstTask() {
    main_->setTaskBarVisible(false);
    if (edition_.isCompact()) {
        engine_->enterTask(GuidedTaskBase);
        engine_->showState(state::guided::Welcome);
    } else {
        engine_->enterTask(MeasurementTaskBase);
        engine_->showState(state::measurement::ChooseExaminer);
    }
}

// Index 0 is applied first so that the windows have texts even if nothing is stored and the
// chooser has to open. A stored value then replaces it; a stored 7, for example, falls back to
// index 0 in applyLanguage.
void Program::loadLanguageAtStart() {
    applyLanguage(0);
    if (const auto stored = settings_.readLanguage())
        applyLanguage(*stored);
    else
        languageChooser_->exec(); // applies and stores the choice itself
}

// Needs the live display and the reports, which are used without a check; only the database may be
// missing. The constructor creates both before the first call.
void Program::applyLanguage(int index) {
    if (index < 0 || index > 3) {
        applyLanguage(0);
        return;
    }
    language_ = MessageCatalogue::languageFromIndex(index);
    // The texts must be filled before the windows are told, since they take their new captions
    // from texts_.
    texts_.fill(catalogue_, language_);
    qtDialogTexts_.use(language_);
    main_->retranslate(texts_);
    message_->retranslate(texts_);
    connectionWindow_->retranslate(texts_);
    dialog_->retranslate(texts_);
    warning_->retranslate(texts_, configuration_.MeasMode);
    // Takes no argument because the live display received texts_ in its context when it was
    // created.
    live_->retranslate();
    reports_->retranslate(texts_);
    if (database_)
        database_->retranslate(texts_);
}

// Buttons count from 1, the tables from 0: button 3 reads entry 2, which is the analysis task in
// the workstation edition and the quick report in the compact one. Other numbers are ignored.
void Program::taskButtonClicked(int number) {
    static constexpr quint8 WorkstationTasks[] = {MeasurementTaskBase, LiveTaskBase,
                                                  AnalysisTaskBase, OptionsTaskBase};
    static constexpr quint8 CompactTasks[] = {GuidedTaskBase, LiveTaskBase, QuickReportTaskBase,
                                              OptionsTaskBase};
    if (number < 1 || number > 4)
        return;
    const quint8 base =
        edition_.isCompact() ? CompactTasks[number - 1] : WorkstationTasks[number - 1];
    // startTask can refuse, and then the highlight stays on the button that had it.
    if (engine_->startTask(base))
        main_->highlightTaskButton(number);
}

// Installed as the main window's close handler; the result says whether closing may go on. The
// compact edition closes without a question.
bool Program::closeRequested() {
    bool closing = true;
    // A change or copy of the database file ends the program itself.
    if (edition_.isWorkstation() && !closingForDatabase_)
        closing = askQuestion(texts_[msg::CloseProgramQuestion], texts_[msg::YesButton],
                              texts_[msg::NoButton]) == LeftAnswer;
    // Runs only after consent, so a refusal leaves the device connection, the biofeedback window
    // and the database as they were.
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

// The result tells which side was pressed, not what its caption means; callers compare it with
// LeftAnswer.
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

// Returns only when the message window is hidden, which it checks through the program's Clock at
// steps of 50 ms. Only visibility counts: if another message takes over the same window meanwhile,
// the caller waits for that one too.
void Program::showMessageAndWait(const QString& text, MessageKind kind) {
    showMessage(text, 0, true, kind, true);
    while (message_->isVisible())
        platform_.clock.waitMs(50, true);
}

// Called before the engine exists, so a handler that needs the engine must look it up when its
// signal arrives.
void Program::connectDeviceLink() {
    DeviceLink* link = deviceLink_.get();
    connect(link, &DeviceLink::noticeRequested, this, [this](const Notice& notice) {
        showMessage(notice.text, notice.durationSeconds, notice.greyOut, notice.kind,
                    notice.closeButton);
    });
    connect(link, &DeviceLink::noticeClosed, this, &Program::closeMessage);
    connect(link, &DeviceLink::connectionLabelsChanged, main_.get(),
            [this](const QString& mainLabel) { main_->setConnectionLabel(mainLabel); });
    // The lost mark set here is taken back by either of the next two signals: a valid packet or a
    // reset of the display.
    connect(link, &DeviceLink::linkLost, main_.get(),
            [this] { main_->setConnectionLabelLost(true); });
    connect(link, &DeviceLink::validPacketReceived, main_.get(),
            [this] { main_->setConnectionLabelLost(false); });
    connect(link, &DeviceLink::displayReset, main_.get(),
            [this] { main_->setConnectionLabelLost(false); });
    // Reads engine_ only when the signal comes. The search must therefore not be cancelled before
    // the constructor has created the engine.
    connect(link, &DeviceLink::searchCancelled, this,
            [this] { engine_->portChooser().listTimer().start(); });
    connect(main_.get(), &MainWindow::headerDoubleClicked, link, &DeviceLink::sendUserSignal);
}

void Program::openManual() {
    // activeWindow is null while no window of the program is active, so the opener may get null
    // here.
    manual_->open(QApplication::activeWindow());
}

void Program::startUpdater() {
    // Where no updater is installed, the download page does the same job.
#ifdef Q_OS_WIN
    const QString updater = QDir(platform_.startDirectory).filePath(QStringLiteral("Updater.exe"));
#else
    const QString updater = QDir(platform_.startDirectory).filePath(QStringLiteral("updater"));
#endif
    // isExecutable is also false for a file that does not exist, so this one check covers a
    // missing updater as well.
    if (QFileInfo(updater).isExecutable())
        platform_.shell.startProgram(updater, {QStringLiteral("/checknow")});
    else
        platform_.shell.openUrl(texts_[msg::WebAddress]);
}

void Program::showLanguageChooserDimmed() {
    greyOut_->showModalDimmed(*languageChooser_, DimHolder::LanguageChooser, main_.get());
}

// The list decides where F1 and Enter work: a new top-level window has to be added here or in the
// database's own check. Members not yet created are null and match nothing, as a widget's window()
// is never null.
bool Program::isOwnWindow(const QWidget* window) const {
    return window == main_.get() || window == message_.get() || window == dialog_.get() ||
           window == warning_.get() || window == languageChooser_.get() ||
           window == connectionWindow_.get() || window == biofeedback_.get() ||
           (database_ && database_->isOwnWindow(window));
}

bool Program::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    // Qt delivers a key press to the native window object first and then to the widget. The first
    // is no QWidget, so the cast lets it pass and the key is handled once.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !isOwnWindow(widget->window()))
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // F1 opens the manual from every window of the program, before the
    // focused control sees the key.
    if (key->key() == Qt::Key_F1) {
        openManual();
        return true;
    }
    // Enter presses the focused button in every window, as it does in dialogs.
    auto* button = qobject_cast<QPushButton*>(widget);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Held modifier keys such as Shift or Ctrl let the key through unchanged, and so does a focus
    // outside a push button, for example in a text field.
    if (enter && button && button->hasFocus() && key->modifiers() == Qt::NoModifier) {
        button->click();
        // Consuming the key keeps the button or its dialog from reacting to the same press a
        // second time.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace myovera
