// The main window driven through its controls: task buttons, hint area,
// question and choice states, the bottom bar and language changes.
#include "app/MainWindow.h"
#include "app/OptionsPanel.h"
#include "app/Program.h"
#include "app/TaskBar.h"
#include "i18n/ui/LanguageChooser.h"
#include "support/MainWindowDriver.h"
#include "support/ModalAnswer.h"
#include "support/QuietPlatformWarnings.h"
#include "support/TestProgram.h"
#include "ui/controls/LedSpeedButton.h"
#include "ui/windows/GreyOut.h"
#include "ui/windows/MessageWindow.h"
#include "ui/windows/QuestionWindow.h"
#include "ui/windows/WarningWindow.h"
#include "workflow/StateIds.h"
#include "workflow/WorkflowEngine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace myovera;
using namespace myovera::test;

namespace {

// Answers the next question window; records its text.
void answerNextQuestion(bool left, QString* asked = nullptr) {
    // Has to be called before the click that opens the question, because askQuestion returns only
    // once it has its answer. The pointer asked is kept until then, so the string behind it must
    // outlive the dialog. A failed QVERIFY leaves only this callback, not the test function.
    whenModalOpens([left, asked](QWidget* modal) {
        auto* dialog = qobject_cast<QuestionWindow*>(modal);
        QVERIFY(dialog);
        if (asked)
            *asked = dialog->questionLabel->text();
        (left ? dialog->leftAnswerButton : dialog->rightAnswerButton)->click();
    });
}

void clickNext(MainWindow& main) {
    // A disabled button ignores the click, so the state has to have enabled Next first.
    QTest::mouseClick(child<QPushButton>(main, "PDJXPButt_BottomRight"), Qt::LeftButton);
}

// Compact edition on its welcome state, "direct to the options window" taken:
// the task bar is showing and the options task settled.
void goToOptionsFromWelcome(TestProgram& program) {
    program.show();
    MainWindow& main = program->mainWindow();
    // The answer comes before clickNext, since the welcome question keeps Next disabled until a
    // radio button is clicked.
    MainWindowDriver(main).answer(2);
    clickNext(main);
}

} // namespace

// Qt Test calls the private slots one after the other; a slot ending in _data supplies the rows
// for the slot of the same name. Each test builds its own TestProgram, so none starts from the
// window or engine state another one left.
class MainWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once, before the first test function.
    void initTestCase() { quietPlatformWarnings(); }
    void everyNamedControlIsThere_data();
    void everyNamedControlIsThere();
    void englishCaptionsReadAsWritten_data();
    void englishCaptionsReadAsWritten();
    void questionStateEnablesNextOnlyAfterAnAnswer();
    void choiceBoxClickEnablesNextEvenWhenUnchecking();
    void programmaticCheckDoesNotEnableNext();
    void bottomBarSitsUnderTheVisibleContainer();
    void welcomeSecondAnswerLeadsToTheOptions();
    void unknownStateChangesNothing();
    void taskButtonsAskOnlyForUnsettledTasks_data();
    void taskButtonsAskOnlyForUnsettledTasks();
    void restartingTheSameTaskAsksMessage26();
    void configurationEndedShowsNothingAndSettles();
    void examinerChosenRevealsTheTaskBar();
    void hintFollowsThePointer();
    void hintRectangleStartsAtTheOuterWindowPosition_data();
    void hintRectangleStartsAtTheOuterWindowPosition();
    void languageChangeRetranslatesTheOpenWindows();
    void languageButtonDimsTheMainWindowWhileChoosing();
    void unknownLanguageIndexShowsExactlyTheGermanTexts();
    void taskCaptionsFitTheirButtonsInEveryLanguage();
};

// The same list of names is checked in both editions, so a control one of them does not use has to
// exist there too, hidden if need be.
void MainWindowTest::everyNamedControlIsThere_data() {
    QTest::addColumn<Edition::Kind>("edition");
    QTest::newRow("workstation") << Edition::Workstation;
    QTest::newRow("compact") << Edition::Compact;
}

// The names the tests, our tools and the accessibility tree find the main
// window's controls by.
void MainWindowTest::everyNamedControlIsThere() {
    QFETCH(Edition::Kind, edition);
    TestProgram program(edition);
    program.show();
    MainWindow& main = program->mainWindow();
    QCOMPARE(main.objectName(), QStringLiteral("TForm_Main"));
    const char* const names[] = {"Shape_HintergrundKopf",
                                 "Panel_Kopf",
                                 "Image_Logo_Velmo",
                                 "Image_Logo_Korvant",
                                 "PDJLabel_Version",
                                 "PDJLabel_VerbMV",
                                 "Panel_ContainerHinweis",
                                 "PDJLabel_AufgabenHinweis",
                                 "Timer_MousePos",
                                 "Panel_ContainerButt",
                                 "PDJXPButt_Aufgabe1",
                                 "PDJXPButt_Aufgabe2",
                                 "PDJXPButt_Aufgabe3",
                                 "PDJXPButt_Aufgabe4",
                                 "Panel_3RBContainer",
                                 "PDJLabel_3RB_Frage",
                                 "PDJXPRadioButt_3RB_Antw1",
                                 "PDJXPRadioButt_3RB_Antw2",
                                 "PDJXPRadioButt_3RB_Antw3",
                                 "Panel_3CBContainer",
                                 "PDJLabel_3CB_Frage",
                                 "PDJXPCheckBox_3CB_Antw1",
                                 "PDJXPCheckBox_3CB_Antw2",
                                 "PDJXPCheckBox_3CB_Antw3",
                                 "Panel_ContainerPCProgStart",
                                 "PDJLabel_PCProgStart",
                                 "Image_PCProgStart",
                                 "Panel_BTComChooseType",
                                 "PDJLabel_BTComChooseType",
                                 "PDJXPRadioButt_BTComAuto",
                                 "PDJXPRadioButt_BTComMan",
                                 "PDJXPComboBox_BTComPort",
                                 "Panel_Container_MVInfo",
                                 "Memo_MVInfo",
                                 "Panel_ContainerKalibTest",
                                 "PDJLabel_KalibTest",
                                 "GradProgressBar_KalibRetest",
                                 "Panel_Options",
                                 "PDJXPButt_Handbuch",
                                 "PDJXPButt_Sprache",
                                 "PDJXPButt_MV_Info",
                                 "PDJXPButt_DatabaseDir",
                                 "PDJXPButt_CopyDataBase",
                                 "PDJXPButt_RestoreBackup",
                                 "PDJXPButt_DatabaseServer",
                                 "PDJXPPageControl_Diag",
                                 "PDJXPTabSheet_Stat",
                                 "PDJXPTabSheet_Dyn",
                                 "Chart_Stat",
                                 "Chart_Dyn",
                                 "PDJXPCheckBox_DynAnzeige",
                                 "Panel_Datenempfang",
                                 "Panel_BottomButtons",
                                 "PDJXPButt_BottomLeft",
                                 "PDJXPButt_BottomRight",
                                 "Chart_Spectrum",
                                 "PaintBox_TrendAbs",
                                 "ThSpeedButt_OnlineDatSave"};
    // The search goes through all descendants and accepts any QObject, so a timer is found as well
    // as a widget. The first missing name ends the test and is printed as the message.
    for (const char* name : names)
        QVERIFY2(main.findChild<QObject*>(QLatin1String(name)), name);
    // These six belong to the examiner, patient and assignment panels and are expected in the
    // workstation edition; nothing is checked about them in the compact one.
    if (edition == Edition::Workstation) {
        for (const char* name : {"Panel_ContainerUntersucherAuswahl", "PDJXPDBGrid_Untersucher",
                                 "Panel_ContainerPatAuswahl", "PDJXPDBGrid_PatAuswahl",
                                 "Panel_ContainerMesszuord", "PDJXPCheckListBox_MessungZuord"})
            QVERIFY2(main.findChild<QObject*>(QLatin1String(name)), name);
    }
}

// Each row pairs an object name with its English text. The name is a QByteArray because the lookup
// takes a plain character pointer.
void MainWindowTest::englishCaptionsReadAsWritten_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("english");
    QTest::newRow("title") << QByteArray("TForm_Main") << "Myovera - Control Window";
    QTest::newRow("task 1") << QByteArray("PDJXPButt_Aufgabe1") << "Prepare/start measurement";
    QTest::newRow("task 2") << QByteArray("PDJXPButt_Aufgabe2")
                            << "Show data of current measurement";
    QTest::newRow("task 3") << QByteArray("PDJXPButt_Aufgabe3") << "Analyse data and create report";
    QTest::newRow("task 4") << QByteArray("PDJXPButt_Aufgabe4") << "Options / Help";
    // The two search rows name a separate caption object, not the radio button itself.
    QTest::newRow("automatic search")
        << QByteArray("PDJXPRadioButt_BTComAuto_Caption") << "automatic search";
    QTest::newRow("manual search")
        << QByteArray("PDJXPRadioButt_BTComMan_Caption") << "manual search on Com-Port:";
    QTest::newRow("export") << QByteArray("ThSpeedButt_OnlineDatSave") << "Export online data";
}

// A wrong row number behind a caption shows as another text here.
void MainWindowTest::englishCaptionsReadAsWritten() {
    QFETCH(QByteArray, name);
    QFETCH(QString, english);
    TestProgram program(Edition::Workstation);
    program.show();
    MainWindow& main = program->mainWindow();
    // The window is not its own child, so the title row takes main directly.
    QObject* control = name == "TForm_Main" ? &main : child<QObject>(main, name.constData());
    QString shown;
    // The control's type decides where its text is read from. What is none of the three types is
    // taken for a widget with a window title, which here is the main window; a new row for another
    // kind of control needs its own branch.
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        shown = button->text();
    else if (auto* label = qobject_cast<QLabel*>(control))
        shown = label->text();
    else if (auto* speedButton = qobject_cast<LedSpeedButton*>(control))
        shown = speedButton->caption();
    else
        shown = static_cast<QWidget*>(control)->windowTitle();
    // simplified() turns line breaks and runs of spaces into single spaces, so a task caption
    // broken over two lines still equals its one-line row.
    QCOMPARE(shown.simplified(), english);
}

void MainWindowTest::questionStateEnablesNextOnlyAfterAnAnswer() {
    TestProgram program(Edition::Compact);
    program.show();
    MainWindow& main = program->mainWindow();
    QVERIFY(child<QRadioButton>(main, "PDJXPRadioButt_3RB_Antw1")->isVisible());
    QVERIFY(child<QRadioButton>(main, "PDJXPRadioButt_3RB_Antw2")->isVisible());
    // The welcome question has two answers, so the third radio button must be hidden. isHidden()
    // looks at the widget itself, while isVisible() also needs its parents to be shown.
    QVERIFY(child<QRadioButton>(main, "PDJXPRadioButt_3RB_Antw3")->isHidden());
    QVERIFY(!child<QPushButton>(main, "PDJXPButt_BottomRight")->isEnabled());
    QCOMPARE(child<QPushButton>(main, "PDJXPButt_BottomRight")->text(),
             program->texts()[msg::NextButton]);

    // A click through the driver, not setChecked: only a click counts as an answer.
    MainWindowDriver(main).answer(1);
    QVERIFY(child<QPushButton>(main, "PDJXPButt_BottomRight")->isEnabled());

    // Showing the state again resets the answers.
    program->engine().showState(state::guided::Welcome);
    // 0 means that no radio button is chosen. Next must go back to disabled together with it, or
    // an old enabled state would let the user go on without an answer.
    QCOMPARE(main.chosenAnswer(), 0);
    QVERIFY(!child<QPushButton>(main, "PDJXPButt_BottomRight")->isEnabled());
}

void MainWindowTest::choiceBoxClickEnablesNextEvenWhenUnchecking() {
    TestProgram program(Edition::Compact);
    program.show();
    MainWindow& main = program->mainWindow();
    // Calls the display step directly, so no task is involved: 61 is merely stored as
    // CurrentState, and the layout comes from the arguments. Two boxes leave the third hidden, and
    // true at the end brings Back.
    program->engine().showChoiceState(61, QStringLiteral("Which diagrams?"),
                                      {QStringLiteral("one"), QStringLiteral("two")}, true);
    QVERIFY(child<QFrame>(main, "Panel_3CBContainer")->isVisible());
    QVERIFY(child<QFrame>(main, "Panel_3RBContainer")->isHidden());
    QVERIFY(child<QCheckBox>(main, "PDJXPCheckBox_3CB_Antw3")->isHidden());
    QVERIFY(child<QPushButton>(main, "PDJXPButt_BottomLeft")->isEnabled());

    child<QCheckBox>(main, "PDJXPCheckBox_3CB_Antw1")
        ->setChecked(true); // set by code: no click handling
    QVERIFY(!child<QPushButton>(main, "PDJXPButt_BottomRight")->isEnabled());
    // The box was checked by code, so this click takes it from checked to unchecked. No box is
    // checked afterwards, yet Next is enabled: the click counts, not the result.
    clickIndicator(child<QCheckBox>(main, "PDJXPCheckBox_3CB_Antw1")); // unchecks it
    QCOMPARE(main.checkedBoxes(), QList<bool>({false, false, false}));
    QVERIFY(child<QPushButton>(main, "PDJXPButt_BottomRight")->isEnabled());
}

void MainWindowTest::programmaticCheckDoesNotEnableNext() {
    TestProgram program(Edition::Compact);
    program.show();
    MainWindow& main = program->mainWindow();
    // setChecked emits toggled but not clicked. The choice therefore reads as 2 while Next stays
    // off, which lets code preset an answer without confirming it for the user.
    child<QRadioButton>(main, "PDJXPRadioButt_3RB_Antw2")->setChecked(true);
    QCOMPARE(main.chosenAnswer(), 2);
    QVERIFY(!child<QPushButton>(main, "PDJXPButt_BottomRight")->isEnabled());
}

void MainWindowTest::bottomBarSitsUnderTheVisibleContainer() {
    TestProgram program(Edition::Compact);
    program.show();
    MainWindow& main = program->mainWindow();
    // QRect::bottom() is top + height - 1. A container from 0 with height 100 has bottom 99, so a
    // bar top from 100 to 109 passes: no overlap and no wide gap. The lower edge works alike: a
    // bar bottom of 299 allows a window height from 300 to 309. Positions are relative to the
    // parent, so container and bar must share one.
    auto check = [&](QWidget* container) {
        const QRect bar = child<QFrame>(main, "Panel_BottomButtons")->geometry();
        QVERIFY(container->isVisible());
        QVERIFY(bar.top() > container->geometry().bottom());
        QVERIFY(bar.top() - container->geometry().bottom() <= 10);
        QCOMPARE(bar.width(), main.width());
        QVERIFY(main.height() > bar.bottom());
        QVERIFY(main.height() - bar.bottom() <= 10);
    };
    check(child<QFrame>(main, "Panel_3RBContainer"));
    // Kept for the comparison below, because the next state resizes the window.
    const int welcomeHeight = main.height();

    // A short instruction: the window shrinks and the bar follows.
    program->engine().showInstructionState(38, QStringLiteral("Stored."), QPixmap(), false);
    check(child<QFrame>(main, "Panel_ContainerPCProgStart"));
    QVERIFY(main.height() < welcomeHeight);
    QVERIFY(child<QPushButton>(main, "PDJXPButt_BottomRight")->isEnabled());
    QVERIFY(child<QLabel>(main, "Image_PCProgStart")->isHidden());
}

void MainWindowTest::welcomeSecondAnswerLeadsToTheOptions() {
    TestProgram program(Edition::Compact);
    goToOptionsFromWelcome(program);
    MainWindow& main = program->mainWindow();
    // 80 is the base of the options task and 81 its panel state. startTask sets the settled flag
    // for this task after showing the panel.
    QCOMPARE(program->engineState().CurrentTask, 80);
    QCOMPARE(program->engineState().CurrentState, 81);
    QVERIFY(program->engineState().TaskSettled);
    QVERIFY(child<TaskBar>(main, "Panel_ContainerButt")->isVisible());
    QVERIFY(child<OptionsPanel>(main, "Panel_Options")->isVisible());
    // The options panel is left through the task bar, so Back and Next are not shown.
    QVERIFY(child<QFrame>(main, "Panel_BottomButtons")->isHidden());
    // The compact edition has these four buttons, as everyNamedControlIsThere requires, but keeps
    // them hidden.
    QVERIFY(child<QPushButton>(main, "PDJXPButt_DatabaseDir")->isHidden());
    QVERIFY(child<QPushButton>(main, "PDJXPButt_CopyDataBase")->isHidden());
    QVERIFY(child<QPushButton>(main, "PDJXPButt_RestoreBackup")->isHidden());
    QVERIFY(child<QPushButton>(main, "PDJXPButt_DatabaseServer")->isHidden());
}

void MainWindowTest::unknownStateChangesNothing() {
    TestProgram program(Edition::Compact);
    program.show();
    MainWindow& main = program->mainWindow();
    // Showing a state can resize the window, so an unchanged size is part of the proof that
    // nothing was laid out.
    const QSize size = main.size();
    constexpr quint8 NoTaskKnowsThisState = 200;
    // Every task refuses the number, the loop in showState runs to its end, and the welcome state
    // 1 stays with its question container.
    program->engine().showState(NoTaskKnowsThisState);
    QCOMPARE(program->engineState().CurrentState, 1);
    QVERIFY(child<QFrame>(main, "Panel_3RBContainer")->isVisible());
    QCOMPARE(main.size(), size);
}

// Task 80 belongs to button 4. In the last row the answer No leaves the task at 0 and no button
// highlighted, also given as 0. The first row opens no question, so its answerYes value is not
// used.
void MainWindowTest::taskButtonsAskOnlyForUnsettledTasks_data() {
    QTest::addColumn<bool>("settled");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<int>("expectedTask");
    QTest::addColumn<int>("highlighted");
    QTest::newRow("settled: no question") << true << false << 80 << 4;
    QTest::newRow("unsettled, Yes") << false << true << 80 << 4;
    QTest::newRow("unsettled, No keeps task and colours") << false << false << 0 << 0;
}

void MainWindowTest::taskButtonsAskOnlyForUnsettledTasks() {
    QFETCH(bool, settled);
    QFETCH(bool, answerYes);
    QFETCH(int, expectedTask);
    QFETCH(int, highlighted);
    TestProgram program(Edition::Compact);
    program.show();
    MainWindow& main = program->mainWindow();
    // This test stays on the welcome state, so the bar is shown by hand to make its button
    // clickable.
    main.setTaskBarVisible(true);
    // Sets the flag startTask looks at; with it the click goes straight to the new task.
    if (settled)
        program->engine().settleTask();
    QString asked;
    // Prepared before the click, which does not return while the question is open.
    if (!settled)
        answerNextQuestion(answerYes, &asked);
    QTest::mouseClick(child<QPushButton>(main, "PDJXPButt_Aufgabe4"), Qt::LeftButton);
    // If no question opened, asked is still empty. Otherwise the text is that for changing the
    // task, because 80 differs from the current task 0.
    QCOMPARE(asked, settled ? QString() : program->texts()[msg::ChangeTaskQuestion]);
    QCOMPARE(program->engineState().CurrentTask, expectedTask);
    QCOMPARE(child<TaskBar>(main, "Panel_ContainerButt")->highlighted(), highlighted);
    // After the switch the options state 81 is shown; after a refusal the welcome state 1 is
    // untouched.
    QCOMPARE(program->engineState().CurrentState, expectedTask == 80 ? 81 : 1);
}

void MainWindowTest::restartingTheSameTaskAsksMessage26() {
    TestProgram program(Edition::Workstation);
    // Without an examiner Next would be disabled and the click below would have no effect.
    program.addExaminer(QStringLiteral("Anna Berg"));
    program.show();
    MainWindow& main = program->mainWindow();
    clickNext(main); // examiner chosen: task bar, settled
    // No question is prepared, since the examiner choice has settled the task. startTask then
    // clears the flag, and that is what makes the following two clicks ask.
    QTest::mouseClick(child<QPushButton>(main, "PDJXPButt_Aufgabe1"), Qt::LeftButton);
    QCOMPARE(child<TaskBar>(main, "Panel_ContainerButt")->highlighted(), 1);
    QVERIFY(!program->engineState().TaskSettled);

    QString asked;
    // The answer No keeps task 20 current and unsettled, so the next click has to ask again.
    answerNextQuestion(false, &asked);
    QTest::mouseClick(child<QPushButton>(main, "PDJXPButt_Aufgabe1"), Qt::LeftButton);
    QCOMPARE(asked, program->texts()[msg::RestartTaskQuestion]);
    // Prepared anew, as each call answers one question. The button now belongs to another task, so
    // the other text must overwrite asked.
    answerNextQuestion(false, &asked);
    QTest::mouseClick(child<QPushButton>(main, "PDJXPButt_Aufgabe4"), Qt::LeftButton);
    QCOMPARE(asked, program->texts()[msg::ChangeTaskQuestion]);
    QCOMPARE(child<TaskBar>(main, "Panel_ContainerButt")->highlighted(), 1);
    // Two refusals later the measurement task, base 20, is still the current one, and its button
    // is still highlighted.
    QCOMPARE(program->engineState().CurrentTask, 20);
}

void MainWindowTest::configurationEndedShowsNothingAndSettles() {
    TestProgram program(Edition::Workstation);
    program.show();
    MainWindow& main = program->mainWindow();
    program->engine().showState(state::measurement::ConfigurationEnded);
    QCOMPARE(program->engineState().CurrentState, 34);
    // showState itself does not touch the flag; the task that lays this state out settles it.
    QVERIFY(program->engineState().TaskSettled);
    QVERIFY(child<QFrame>(main, "Panel_BottomButtons")->isHidden());
    // The pattern is fixed only at its start, so all names that begin with Panel_Container match,
    // Panel_ContainerPatAuswahl for example. Panel_BottomButtons does not match and is therefore
    // checked on its own above.
    const QList<QFrame*> containers = main.findChildren<QFrame*>(
        QRegularExpression(QStringLiteral("^Panel_(3RB|3CB|Container|Options)")));
    for (QFrame* container : containers)
        QVERIFY2(container->isHidden(), qPrintable(container->objectName()));
}

void MainWindowTest::examinerChosenRevealsTheTaskBar() {
    TestProgram program(Edition::Workstation);
    // Stored before the window is shown, so that it is there when the examiner state looks for the
    // last user. The name has an umlaut and an apostrophe, which must survive both the settings
    // and the database.
    program.settings->setValue(QStringLiteral("LastUser"), QString::fromUtf8("Dr. Jörg O'Neil"));
    program.show();
    MainWindow& main = program->mainWindow();
    auto* lead = main.findChild<QLabel*>(QStringLiteral("PDJLabel_UntersucherAuswahl"));
    QCOMPARE(lead->text(), program->texts()[msg::ExaminerPrompt]);
    // The grid has the focus at once, so the keyboard works without a click first.
    QCOMPARE(main.focusWidget(),
             main.findChild<QWidget*>(QStringLiteral("PDJXPDBGrid_Untersucher")));
    QVERIFY(
        !child<QPushButton>(main, "PDJXPButt_BottomRight")->isEnabled()); // nobody to choose yet

    program.addExaminer(QStringLiteral("Anna Berg"));
    program.addExaminer(QString::fromUtf8("Dr. Jörg O'Neil"));
    // Next comes on without the state being shown again, so the open window has to notice the new
    // rows.
    QVERIFY(child<QPushButton>(main, "PDJXPButt_BottomRight")->isEnabled());
    program->engine().showState(
        state::measurement::ChooseExaminer); // the last examiner is preselected
    // No row is clicked: Next takes the preselected examiner.
    clickNext(main);
    QVERIFY(child<TaskBar>(main, "Panel_ContainerButt")->isVisible());
    QVERIFY(child<QFrame>(main, "Panel_BottomButtons")->isHidden());
    QVERIFY(program->engineState().TaskSettled);
    // The second examiner added is expected, the one named by LastUser, not simply the first row.
    QCOMPARE(program->settings().readLastUser(), QString::fromUtf8("Dr. Jörg O'Neil"));
}

void MainWindowTest::hintFollowsThePointer() {
    TestProgram program(Edition::Workstation);
    program.show();
    MainWindow& main = program->mainWindow();
    main.setTaskBarVisible(true);
    // The lambda below holds this variable by reference, so assigning to pointer moves the
    // simulated mouse. 100 below the outer top edge lies within the task bar, which reaches from
    // 80 to 147.
    QPoint pointer = main.frameGeometry().topLeft() + QPoint(20, 100);
    main.setPointerSource([&] { return pointer; });

    // Sent straight to the button, so the real mouse plays no part. The event makes the hint
    // appear; whether it stays depends on the pointer source.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(child<QPushButton>(main, "PDJXPButt_Aufgabe3"), &enter);
    QVERIFY(main.hintVisible());
    QCOMPARE(child<QLabel>(main, "PDJLabel_AufgabenHinweis")->text(),
             program->texts()[msg::TaskButton3Hint]);

    // Moving the test clock lets the periodic pointer check run without real waiting.
    program.clock.advance(500); // still over the task bar
    QVERIFY(main.hintVisible());
    // 400 is far below the lower limit of 147. No event is sent, so only the periodic check can
    // hide the hint.
    pointer = main.frameGeometry().topLeft() + QPoint(20, 400); // left without any move event
    program.clock.advance(500);
    QVERIFY(!main.hintVisible());

    QApplication::sendEvent(child<QPushButton>(main, "PDJXPButt_Aufgabe1"), &enter);
    // The second way to lose the hint: a move over the main window itself. The clock is not
    // advanced, so the periodic check has no part in it.
    QMouseEvent move(QEvent::MouseMove, QPointF(300, 300), QPointF(300, 300), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&main, &move);
    QVERIFY(!main.hintVisible());
}

// The rectangle runs from the outer corner to 577 across and to 80 + 67 = 147 down, both limits
// included: 577 and 147 keep the hint, 578 and 148 remove it. It begins at the corner and not at
// the bar's top of 80, which is why offset (0, 0) still counts as inside.
void MainWindowTest::hintRectangleStartsAtTheOuterWindowPosition_data() {
    QTest::addColumn<QPoint>("offset"); // from the outer window's top-left corner
    QTest::addColumn<bool>("kept");
    QTest::newRow("top-left corner") << QPoint(0, 0) << true;
    QTest::newRow("right edge, inclusive") << QPoint(577, 10) << true;
    QTest::newRow("right of the bar") << QPoint(578, 10) << false;
    QTest::newRow("bottom edge: bar top + height") << QPoint(10, 80 + 67) << true;
    QTest::newRow("below the bar") << QPoint(10, 80 + 68) << false;
    QTest::newRow("left of the window") << QPoint(-1, 10) << false;
}

void MainWindowTest::hintRectangleStartsAtTheOuterWindowPosition() {
    QFETCH(QPoint, offset);
    QFETCH(bool, kept);
    TestProgram program(Edition::Workstation);
    program.show();
    MainWindow& main = program->mainWindow();
    main.setTaskBarVisible(true);
    // frameGeometry includes the window frame, as the outer position demands. It is read at each
    // call, so the offset stays right if the window moves.
    main.setPointerSource([&] { return main.frameGeometry().topLeft() + offset; });
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(child<QPushButton>(main, "PDJXPButt_Aufgabe2"), &enter);
    // Runs the check directly instead of advancing the clock, so each row tests a single decision.
    main.checkPointerLeftTaskBar();
    QCOMPARE(main.hintVisible(), kept);
}

void MainWindowTest::languageChangeRetranslatesTheOpenWindows() {
    TestProgram program(Edition::Workstation, 0);
    program.show();
    MainWindow& main = program->mainWindow();
    // Opened before the language changes, because the test is about windows that are already on
    // screen.
    program->showMessage(QStringLiteral("x"), 0, false, MessageKind::Info, true);
    MessageWindow& message = program->messageWindow();
    auto* close = message.findChild<QPushButton*>(QStringLiteral("PDJXPButt_Close"));
    QCOMPARE(close->text(), QString::fromUtf8("Schließen"));
    QCOMPARE(child<TaskBar>(main, "Panel_ContainerButt")->caption(4),
             QStringLiteral("Optionen / Hilfe"));

    // Index 3 selects French. The open message window, the task bar, the options button and the
    // window title all have to follow from this one call.
    program->applyLanguage(3);
    QCOMPARE(close->text(), QStringLiteral("fermer"));
    QCOMPARE(child<TaskBar>(main, "Panel_ContainerButt")->caption(4),
             QStringLiteral("options / support"));
    QVERIFY(child<QLabel>(main, "PDJLabel_VerbMV")
                ->text()
                .startsWith(QString::fromUtf8("Myovera connecté: ")));
    QCOMPARE(child<QPushButton>(main, "PDJXPButt_Sprache")->text(),
             QString::fromUtf8("sélection de langues"));
    QCOMPARE(main.windowTitle(), QString::fromUtf8("Myovera - fenêtre de commande"));

    // With a device, the label carries its serial number.
    program->link().DeviceConnected = true;
    program->identity().SerialNumber = {0x0A, 0x01, 0xFF};
    program->applyLanguage(1);
    QCOMPARE(child<QLabel>(main, "PDJLabel_VerbMV")->text(),
             QStringLiteral("connected Myovera:  - 0Ax01FF"));

    // Any index above 3 is German.
    program->applyLanguage(7);
    // The language is reported as German and not as 7, so code that reads it back gets a known
    // index.
    QCOMPARE(program->language(), LanguageIndex::German);
    QCOMPARE(child<TaskBar>(main, "Panel_ContainerButt")->caption(1),
             QStringLiteral("Messung vorbereiten/starten"));
}

void MainWindowTest::languageButtonDimsTheMainWindowWhileChoosing() {
    TestProgram program(Edition::Compact);
    goToOptionsFromWelcome(program);
    MainWindow& main = program->mainWindow();
    // Recorded inside the callback, because the dimming exists only while the chooser is open;
    // after the click it can no longer be seen.
    bool dimmedWhileOpen = false;
    whenModalOpens([&](QWidget* modal) {
        auto* chooser = qobject_cast<LanguageChooser*>(modal);
        QVERIFY(chooser);
        // Both are needed: the overlay shows the dimming, and the disabled window takes no input
        // behind the chooser.
        dimmedWhileOpen = program->greyOut().overlayVisible() && !main.isEnabled();
        chooser->languageBox->setCurrentText(QStringLiteral("nederlands"));
        chooser->applyButton->click();
    });
    // click() returns only after the chooser has closed, so the callback has to be in place
    // beforehand, and the checks below see the state after closing.
    child<QPushButton>(main, "PDJXPButt_Sprache")->click();
    QVERIFY(dimmedWhileOpen);
    QVERIFY(!program->greyOut().overlayVisible());
    QVERIFY(main.isEnabled());
    QCOMPARE(program->language(), LanguageIndex::Dutch);
    // The choice is also saved, as index 2, and not just applied to the open windows.
    QCOMPARE(program.settings->value(QStringLiteral("Language")).toInt(), 2);
    QCOMPARE(child<QPushButton>(main, "PDJXPButt_Sprache")->text(), QStringLiteral("Taal keuze"));
}

namespace {
// Every caption of the program's own windows, by control name.
QMap<QString, QString> allCaptions(Program& program) {
    // A map keeps one entry per object name, so of several controls with the same name the last
    // one found remains. Two results are comparable because both are gathered in the same order.
    QMap<QString, QString> captions;
    // The casts give the list one element type, which the loop needs because the four windows have
    // different classes.
    for (QWidget* window : {static_cast<QWidget*>(&program.mainWindow()),
                            static_cast<QWidget*>(&program.messageWindow()),
                            static_cast<QWidget*>(&program.questionWindow()),
                            static_cast<QWidget*>(&program.warningWindow())}) {
        captions[window->objectName()] = window->windowTitle();
        for (auto* label : window->findChildren<QLabel*>())
            captions[label->objectName()] = label->text();
        for (auto* button : window->findChildren<QAbstractButton*>())
            captions[button->objectName()] = button->text();
    }
    return captions;
}
} // namespace

void MainWindowTest::unknownLanguageIndexShowsExactlyTheGermanTexts() {
    // Starts in language 2, so the German texts below come from a real change.
    TestProgram program(Edition::Workstation, 2);
    program.show();
    program->applyLanguage(0);
    const auto german = allCaptions(*program);
    program->applyLanguage(2);
    // Shows that the captions do differ between languages; without it the last comparison would
    // also pass if applyLanguage did nothing.
    QVERIFY(allCaptions(*program) != german);
    program->applyLanguage(7);
    // The whole maps are compared, so a single caption left in language 2 fails the test.
    QCOMPARE(allCaptions(*program), german);
}

void MainWindowTest::taskCaptionsFitTheirButtonsInEveryLanguage() {
    TestProgram program(Edition::Workstation);
    program.show();
    TaskBar& bar = *child<TaskBar>(program->mainWindow(), "Panel_ContainerButt");
    // Covers the indices 0 to 3; anything above 3 would only repeat the German captions.
    for (int language = 0; language < 4; ++language) {
        program->applyLanguage(language);
        for (int number = 1; number <= 4; ++number) {
            QPushButton* button = bar.button(number);
            // Applies the style to the button first, as that can change its font; otherwise the
            // metrics could belong to another font than the one drawn.
            button->ensurePolished();
            const QFontMetrics metrics(button->font());
            // Captions carry their own line breaks, so each line is measured for its width and
            // their number for the height. Two lines with a spacing of 15 need a button at least
            // 30 high.
            const QStringList lines = button->text().split(QLatin1Char('\n'));
            QVERIFY(lines.size() * metrics.lineSpacing() <= button->height());
            // A line has to stay more than 6 pixels narrower than the button: at a width of 150 it
            // may take up to 143. On failure the message gives the language index and the line.
            for (const QString& line : lines)
                QVERIFY2(metrics.horizontalAdvance(line) < button->width() - 6,
                         qPrintable(QStringLiteral("%1: %2").arg(language).arg(line)));
        }
    }
}

// Provides main() with an application object and runs the test class. The .moc include after it is
// needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
