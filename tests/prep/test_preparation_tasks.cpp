// The measurement preparation of both editions against the simulated device:
// the whole roads to the live display and their failure branches.
#include "app/DialoguePanels.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "app/TaskBar.h"
#include "device/CommandFrames.h"
#include "device/link/DeviceLink.h"
#include "live/RetestBar.h"
#include "support/AccessibleNames.h"
#include "support/MainWindowDriver.h"
#include "support/ModalAnswer.h"
#include "support/QuestionAnswering.h"
#include "support/QuietPlatformWarnings.h"
#include "support/TestProgram.h"
#include "ui/controls/GradientProgressBar.h"
#include "ui/windows/MessageWindow.h"
#include "ui/windows/QuestionWindow.h"
#include "workflow/ConfigurationSummary.h"
#include "workflow/InstructionPictures.h"
#include "workflow/WorkflowEngine.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace myovera;
using namespace myovera::test;

namespace {

using Road = QList<int>;

// A program of either edition with one simulated device, ready at the start
// of its preparation task: the welcome of the compact edition, the port
// chooser of the workstation (examiner chosen, task button 1 pressed).
class Rig {
public:
    // toTheRoad false stops at the workstation's examiner choice.
    explicit Rig(Edition::Kind edition, bool toTheRoad = true) : program(edition) {
        device = program.addDevice(QStringLiteral("rfcomm0"));
        // The workstation's first page asks for an examiner, so one must exist before the window
        // is shown.
        if (edition == Edition::Workstation)
            program.addExaminer(QStringLiteral("Berger"));
        program.show();
        if (edition == Edition::Workstation && toTheRoad) {
            next(); // examiner chosen
            MainWindowDriver(main()).taskButton(1);
        }
    }

    MainWindow& main() { return program->mainWindow(); }
    const WorkingTexts& texts() { return program->texts(); }
    int state() { return program->engineState().CurrentState; }
    int task() { return program->engineState().CurrentTask; }

    void next() { MainWindowDriver(main()).next(); }
    void left() { MainWindowDriver(main()).back(); }
    // Answers count from 1. The choice alone does not leave the page; the right button confirms
    // it.
    void choose(int answer) {
        MainWindowDriver(main()).answer(answer);
        next();
    }
    void connectAutomatically() {
        MainWindowDriver(main()).automaticSearch();
        next();
    }

    // One step along the plain road: shoulder, normal sensitivity, no data
    // storage, no continuation, measuring right after configuring.
    void step() {
        // The two editions number their pages differently, so one switch serves both: 3 and 22 are
        // the port choosers, 5 and 33 ask for the sensitivity. Pages without a choice, such as
        // placement, posture and calibration test, fall to the default and need only the right
        // button.
        switch (state()) {
        case 3:
        case 22:
            connectAutomatically();
            break;
        case 11:
        case 29:
            next(); // "No"
            break;
        case 33: {
            // Must live until choose() returns, because the question opens while the click is
            // still being handled. False picks the right answer, which starts the measurement.
            const Answering startMeasurement(false);
            choose(1);
            break;
        }
        case 1:
        case 2:
        case 4:
        case 5:
        case 21:
        case 24:
        case 25:
        case 31:
            choose(1);
            break;
        default:
            next();
            break;
        }
    }

    // The states passed until target is on display, or until a step leads
    // nowhere.
    Road walkTo(int target) {
        // The starting state is part of the road: from 22, walkTo(24) gives {22, 24}, and a
        // following walkTo(33) begins with 24 again. If the target is already on display, the road
        // has this one entry.
        Road road{state()};
        // The limit of 20 entries ends a walk that goes round in circles. A walk may thus end
        // short of its target without an error, so callers compare the road or check state()
        // afterwards.
        while (state() != target && road.size() < 20) {
            step();
            if (state() == road.last())
                break;
            road << state();
        }
        return road;
    }

    QString bottomCaption(bool leftButton) {
        return (leftButton ? child<QPushButton>(main(), "PDJXPButt_BottomLeft")
                           : child<QPushButton>(main(), "PDJXPButt_BottomRight"))
            ->text();
    }
    QString instruction() { return child<QLabel>(main(), "PDJLabel_PCProgStart")->text(); }
    // Taken as an image because images can be compared by content, which QPixmap does not offer.
    QImage picture() { return child<QLabel>(main(), "Image_PCProgStart")->pixmap().toImage(); }
    QString message() { return program->messageWindow().messageLabel->text(); }

    TestProgram program;
    DeviceSimulator* device;
};

// A device configuration with data storage on. With readOut 0 its data count as not yet read out,
// with 1 as read. MeasMode 2 is the forearm, which is why the compact road later shows the
// forearm's placement text for it.
DeviceConfiguration storedConfiguration(quint8 readOut) {
    DeviceConfiguration configuration;
    configuration.MeasMode = 2;
    configuration.DataStorage = 1;
    configuration.PatientIdHigh = 0;
    configuration.PatientIdLow = 7;
    configuration.PatientCheck = {1, 2, 3};
    configuration.ReadOut = readOut;
    return configuration;
}

// A user without a mouse: Tab moves the focus, the arrow keys move it among
// the answers of a question, Space chooses, Enter presses the focused button.
class Keyboard {
public:
    static QWidget* focus() { return QApplication::focusWidget(); }
    static void press(int key) {
        QCoreApplication::processEvents(); // window activation arrives as an event
        // Without a focused widget the key goes to the active window, so that a first Tab can
        // bring the focus in. With neither, the key is dropped and tabTo() reports the failure.
        QWidget* target = focus() ? focus() : QApplication::activeWindow();
        if (target)
            QTest::keyClick(target, Qt::Key(key));
    }
    // Tabs until target has the focus; false if the focus never gets there.
    static bool tabTo(const QWidget* target) {
        // Forty Tabs bound the search when the target can never take the focus. The focus may be
        // null here; isAnswer() is then false, so its parent is not asked for.
        for (int tabs = 0; tabs < 40 && focus() != target; ++tabs) {
            // A group of radio answers is one Tab stop; the arrows reach the rest.
            if (isAnswer(focus()) && isAnswer(target) && focus()->parent() == target->parent()) {
                // Up to three steps down reach an answer further on in the group. The break below
                // ends the search whether or not that worked, and the return value tells which.
                for (int arrows = 0; arrows < 3 && focus() != target; ++arrows)
                    press(Qt::Key_Down);
                break;
            }
            press(Qt::Key_Tab);
        }
        return focus() == target;
    }

private:
    static bool isAnswer(const QWidget* widget) {
        return qobject_cast<const QRadioButton*>(widget);
    }
};

} // namespace

// Drives the real main window through a Rig and watches the engine's state numbers, the texts on
// display and what the simulated device holds. The plain roads come first, then the branches. A
// failure test walks to the page in question with a willing device, switches the fault on and only
// then takes the step, so that the fault hits just that exchange. Most behaviours run for both
// editions, with the page numbers of each in the data rows.
class PreparationTasksTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    void workstationRoadEndsInTheLiveDisplay();
    void everyControlOnTheRoadIsNamed_data();
    void everyControlOnTheRoadIsNamed();
    void compactRoadEndsInTheLiveDisplay();
    void roadWorksWithTheKeyboardAlone_data();
    void roadWorksWithTheKeyboardAlone();
    void refusedConfigurationKeepsTheQuestion_data();
    void refusedConfigurationKeepsTheQuestion();
    void silentDeviceLeadsBackToThePortChooser_data();
    void silentDeviceLeadsBackToThePortChooser();
    void invalidCalibrationKeepsThePosture_data();
    void invalidCalibrationKeepsThePosture();
    void measuringDeviceOffersItsData_data();
    void measuringDeviceOffersItsData();
    void unreadStoredDataAreOfferedFirst_data();
    void unreadStoredDataAreOfferedFirst();
    void backFromPlacementFollowsDataStorage_data();
    void backFromPlacementFollowsDataStorage();
    void leftButtonContinuesThePreviousMeasurement_data();
    void leftButtonContinuesThePreviousMeasurement();
};

void PreparationTasksTest::workstationRoadEndsInTheLiveDisplay() {
    Rig rig(Edition::Workstation);
    QCOMPARE(rig.walkTo(24), (Road{22, 24}));
    // The question must show the summary built from the identity and configuration that the
    // program holds after connecting.
    QCOMPARE(child<QLabel>(rig.main(), "PDJLabel_3RB_Frage")->text(),
             configurationSummary(SummaryForm::Question, rig.texts(), rig.program->identity(),
                                  rig.program->configuration()));
    QCOMPARE(rig.walkTo(33), (Road{24, 25, 31, 33}));

    // forearm, with discomfort
    rig.left();
    // walkTo() had chosen the shoulder, answer 1, so the road goes back one page and chooses
    // again. The checks for MeasMode 2 and Application 2 below prove that the later choice counts.
    rig.choose(2);
    QCOMPARE(rig.state(), 33);
    {
        const Answering startMeasurement(false);
        rig.choose(2);
        // Compares the whole list, so the question must have come exactly once and no other with
        // it.
        QCOMPARE(startMeasurement.asked, QStringList{rig.texts()[msg::ConfigurationDoneQuestion]});
    }
    QCOMPARE(rig.state(), 26);
    const DeviceConfiguration& held = rig.device->configuration();
    QCOMPARE(held.MeasMode, 2);
    QCOMPARE(held.SchmerzMode, 1);
    QCOMPARE(held.DataStorage, 0);
    // The device's configuration and the program's own copy must agree after the exchange; later
    // pages are built from the program's copy.
    QCOMPARE(rig.program->configuration(), held);
    QCOMPARE(rig.program->identity().Application, 2);

    QCOMPARE(rig.instruction(), rig.texts()[msg::ForearmPlacementInstruction]);
    // The second argument is the application: 1 for the shoulder, 2 for the forearm.
    QCOMPARE(rig.picture(), instructionPicture(InstructionStep::Placement, 2).toImage());
    rig.next();
    QCOMPARE(rig.state(), 27);
    QCOMPARE(rig.instruction(), rig.texts()[msg::ForearmPostureInstruction]);
    QCOMPARE(rig.picture(), instructionPicture(InstructionStep::Posture, 2).toImage());
    QCOMPARE(rig.bottomCaption(false), rig.texts()[msg::StartCalibrationButton]);

    rig.next(); // the calibration
    QCOMPARE(rig.state(), 28);
    QVERIFY(child<QFrame>(rig.main(), "Panel_ContainerKalibTest")->isVisible());
    // The bar has to start at 0, or the check after three seconds of the program's clock would
    // prove nothing.
    QCOMPARE(child<GradientProgressBar>(rig.main(), "GradProgressBar_KalibRetest")->position(), 0);
    QCOMPARE(rig.program->deviceLink().liveOutputMode(), 2);
    QCOMPARE(rig.bottomCaption(false), rig.texts()[msg::DoneButton]);
    rig.program.clock.advance(3000); // the device's dynamic samples move the bar
    const GradientProgressBar& bar =
        *child<GradientProgressBar>(rig.main(), "GradProgressBar_KalibRetest");
    QVERIFY(bar.position() > 0);
    // The colour follows from the position, so both are read at the same moment, with no clock
    // step between them.
    QCOMPARE(bar.endColour(), retestColour(bar.position()));

    rig.next(); // "Done"
    // Leaving the calibration test must switch the device from dynamic to static samples. The
    // link's mode goes from 2 to 1 with it, and both ends are checked.
    QCOMPARE(rig.device->liveOutput(), DeviceSimulator::LiveOutput::Static);
    QCOMPARE(rig.program->deviceLink().liveOutputMode(), 1);
    QCOMPARE(rig.state(), 43);
    QCOMPARE(rig.task(), int(LiveTaskBase));
    QVERIFY(rig.main().isVisible()); // coming from the workstation's task
}

// A screen reader names every control in every step of both roads, in the
// main window and in the windows that open on the way.
void PreparationTasksTest::everyControlOnTheRoadIsNamed_data() {
    QTest::addColumn<int>("edition");
    QTest::newRow("workstation") << int(Edition::Workstation);
    QTest::newRow("compact") << int(Edition::Compact);
}

void PreparationTasksTest::everyControlOnTheRoadIsNamed() {
    QFETCH(int, edition);
    Rig rig{Edition::Kind(edition)};
    QStringList unnamed;
    // Looks through the visible top-level windows and notes each unnamed control with the current
    // state. The same control can turn up on several pages; it is listed once for each state.
    const auto look = [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            for (const QString& control : unnamedControls(*window)) {
                const QString where = QStringLiteral("step %1: %2").arg(rig.state()).arg(control);
                if (!unnamed.contains(where))
                    unnamed << where;
            }
        }
    };
    look();
    // No page has the number -1, so the loop runs at least once. It ends at the live display or
    // when a step changes nothing. The look after each step takes in the live display as well.
    int before = -1;
    while (rig.state() != before && rig.task() != LiveTaskBase) {
        before = rig.state();
        rig.step();
        look();
    }
    // Reports all the gaps of the road together instead of stopping at the first.
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
}

void PreparationTasksTest::compactRoadEndsInTheLiveDisplay() {
    Rig rig(Edition::Compact);
    QCOMPARE(rig.walkTo(11), (Road{1, 3, 11}));
    // The road starts at 11, where step() answers "No" to continuing, so application and
    // sensitivity, 4 and 5, are asked before the placement.
    QCOMPARE(rig.walkTo(8), (Road{11, 4, 5, 6, 7, 8}));
    QCOMPARE(rig.device->configuration().MeasMode, 1);
    QCOMPARE(rig.device->configuration().SchmerzMode, 0);
    QCOMPARE(rig.program->deviceLink().liveOutputMode(), 2);

    rig.left();
    // Going back from the calibration test shows the posture page again, and once more back the
    // placement page, each with its shoulder text and picture.
    QCOMPARE(rig.state(), 7);
    QCOMPARE(rig.instruction(), rig.texts()[msg::ShoulderPostureInstruction]);
    QCOMPARE(rig.picture(), instructionPicture(InstructionStep::Posture, 1).toImage());
    rig.left();
    QCOMPARE(rig.instruction(), rig.texts()[msg::ShoulderPlacementInstruction]);
    QCOMPARE(rig.picture(), instructionPicture(InstructionStep::Placement, 1).toImage());

    // Having gone back, the user passes through the calibration a second time, and it must lead to
    // the same page.
    QCOMPARE(rig.walkTo(8), (Road{6, 7, 8}));
    rig.next(); // "Done"
    QCOMPARE(rig.device->liveOutput(), DeviceSimulator::LiveOutput::Static);
    QCOMPARE(rig.state(), 43);
    QCOMPARE(rig.task(), int(LiveTaskBase));
    QVERIFY(!rig.main().isVisible()); // only the biofeedback window stays
}

void PreparationTasksTest::roadWorksWithTheKeyboardAlone_data() {
    QTest::addColumn<Edition::Kind>("edition");
    QTest::addColumn<Road>("road");
    QTest::newRow("compact") << Edition::Compact << Road{1, 3, 11, 4, 5, 6, 7, 8, 43};
    // This road begins at 35, the examiner choice, because the test builds its Rig with toTheRoad
    // false and does those first presses from the keyboard as well.
    QTest::newRow("workstation") << Edition::Workstation
                                 << Road{35, 22, 24, 25, 31, 33, 26, 27, 28, 43};
}

void PreparationTasksTest::roadWorksWithTheKeyboardAlone() {
    QFETCH(Edition::Kind, edition);
    QFETCH(Road, road);
    Rig rig(edition, false);
    rig.main().activateWindow();
    // Only an active window has a focus widget; without this wait the first key presses could get
    // lost.
    QVERIFY(QTest::qWaitForWindowActive(&rig.main()));
    // A failed QVERIFY in a lambda leaves the lambda, not the test. The loop below therefore asks
    // currentTestFailed() after the calls and returns itself.
    const auto choose = [&](const char* answer) {
        QRadioButton* radio = child<QRadioButton>(rig.main(), answer);
        QVERIFY2(Keyboard::tabTo(radio), answer);
        Keyboard::press(Qt::Key_Space);
        QVERIFY(radio->isChecked());
    };
    // Moves the focus to the button by Tab and presses Return. The state is taken beforehand so
    // that a failure names the page on which the button could not be reached.
    const auto press = [&](QAbstractButton* button) {
        const int before = rig.state();
        QVERIFY2(Keyboard::tabTo(button), qPrintable(QStringLiteral("no focus on %1 in state %2")
                                                         .arg(button->objectName())
                                                         .arg(before)));
        Keyboard::press(Qt::Key_Return);
    };
    Road passed{rig.state()};
    if (edition == Edition::Workstation) {
        // The state is recorded only after both presses, so the road reads 35, 22 with nothing in
        // between.
        press(MainWindowDriver(rig.main()).nextButton()); // the examiner chosen in the grid
        press(child<QAbstractButton>(rig.main(), "PDJXPButt_Aufgabe1"));
        passed << rig.state();
    }
    // The longer road has ten entries, so fifteen leave room for a wrong turn to show up in the
    // comparison while still ending the loop.
    while (rig.task() != LiveTaskBase && passed.size() < 15) {
        MainWindowDriver driver(rig.main());
        // Chooses the same answers as step(), but by keyboard. Pages not listed here, such as 11
        // with its "No" on the right button, need only the press below.
        switch (rig.state()) {
        case 1:
        case 4:
        case 5:
        case 24:
        case 25:
        case 31:
            choose("PDJXPRadioButt_3RB_Antw1");
            break;
        case 3:
        case 22:
            choose("PDJXPRadioButt_BTComAuto");
            break;
        case 33:
            choose("PDJXPRadioButt_3RB_Antw1");
            // "Start measuring now?": the right answer, from the keyboard too.
            whenModalOpens([&](QWidget* question) {
                press(static_cast<QuestionWindow*>(question)->rightAnswerButton);
            });
            break;
        default:
            break;
        }
        if (QTest::currentTestFailed())
            return;
        press(driver.nextButton());
        if (QTest::currentTestFailed())
            return;
        passed << rig.state();
    }
    QCOMPARE(passed, road);
}

void PreparationTasksTest::refusedConfigurationKeepsTheQuestion_data() {
    QTest::addColumn<Edition::Kind>("edition");
    QTest::addColumn<int>("sensitivity");
    QTest::addColumn<int>("placement");
    // The columns are the page whose answer sends the configuration and the page that follows once
    // the device accepts it.
    QTest::newRow("compact") << Edition::Compact << 5 << 6;
    QTest::newRow("workstation") << Edition::Workstation << 33 << 26;
}

void PreparationTasksTest::refusedConfigurationKeepsTheQuestion() {
    QFETCH(Edition::Kind, edition);
    QFETCH(int, sensitivity);
    QFETCH(int, placement);
    Rig rig(edition);
    rig.walkTo(sensitivity);
    QCOMPARE(rig.state(), sensitivity);
    rig.device->setAcceptsConfiguration(false);
    // Taken before the attempt, to show that a refused configuration leaves the program's copy as
    // it was.
    const DeviceConfiguration before = rig.program->configuration();
    rig.choose(2);
    QCOMPARE(rig.state(), sensitivity);
    QCOMPARE(rig.message(), rig.texts()[msg::ConfigurationRejectedError]);
    QCOMPARE(rig.program->configuration(), before);

    rig.program->closeMessage();
    rig.device->setAcceptsConfiguration(true);
    // Only the device's consent has changed, so one step is enough: the road holds just the
    // question and the placement.
    QCOMPARE(rig.walkTo(placement), (Road{sensitivity, placement}));
}

void PreparationTasksTest::silentDeviceLeadsBackToThePortChooser_data() {
    QTest::addColumn<Edition::Kind>("edition");
    QTest::addColumn<int>("silentIn");
    QTest::addColumn<int>("portChooser");
    QTest::addColumn<int>("failure");
    // A device that falls silent sends the user to the edition's port chooser, 3 or 22, from
    // either exchange; only the message differs.
    QTest::newRow("compact, configuration")
        << Edition::Compact << 5 << 3 << int(msg::ConfigurationNoAnswerError);
    QTest::newRow("compact, calibration")
        << Edition::Compact << 7 << 3 << int(msg::CalibrationStartNoAnswerError);
    QTest::newRow("workstation, configuration")
        << Edition::Workstation << 33 << 22 << int(msg::ConfigurationNoAnswerError);
    QTest::newRow("workstation, calibration")
        << Edition::Workstation << 27 << 22 << int(msg::CalibrationStartNoAnswerError);
}

void PreparationTasksTest::silentDeviceLeadsBackToThePortChooser() {
    QFETCH(Edition::Kind, edition);
    QFETCH(int, silentIn);
    QFETCH(int, portChooser);
    QFETCH(int, failure);
    Rig rig(edition);
    rig.walkTo(silentIn);
    QCOMPARE(rig.state(), silentIn);
    rig.device->setSilent(true);
    // step() fits each row: on 5 and 33 it gives an answer, on 33 also to the question that opens,
    // and on 7 and 27 it presses the calibration button.
    rig.step();
    QCOMPARE(rig.state(), portChooser);
    QCOMPARE(rig.message(), rig.texts()[msg::Id(failure)]);
}

void PreparationTasksTest::invalidCalibrationKeepsThePosture_data() {
    QTest::addColumn<Edition::Kind>("edition");
    QTest::addColumn<int>("posture");
    QTest::newRow("compact") << Edition::Compact << 7;
    QTest::newRow("workstation") << Edition::Workstation << 27;
}

void PreparationTasksTest::invalidCalibrationKeepsThePosture() {
    QFETCH(Edition::Kind, edition);
    QFETCH(int, posture);
    Rig rig(edition);
    rig.walkTo(posture);
    rig.device->setCalibrationSignalValid(false);
    rig.next();
    // Unlike silence, a calibration without a valid signal keeps the user on the posture page,
    // where it can be repeated.
    QCOMPARE(rig.state(), posture);
    QCOMPARE(rig.message(), rig.texts()[msg::CalibrationNoSignalError]);

    rig.program->closeMessage(); // the user calibrates again
    rig.device->setCalibrationSignalValid(true);
    rig.next();
    // In both editions the calibration test comes right after the posture: 7 leads to 8, 27 to 28.
    QCOMPARE(rig.state(), posture + 1);
}

void PreparationTasksTest::measuringDeviceOffersItsData_data() {
    QTest::addColumn<Edition::Kind>("edition");
    QTest::addColumn<bool>("connectedBefore");
    QTest::addColumn<bool>("showData");
    QTest::addColumn<int>("expected");
    // Two editions, two places and two answers make eight rows. Showing the data leads to the
    // summary page, 9 or 23; starting a measurement leads on along the plain road, to 11 or 24.
    for (auto [edition, name, summary, road] :
         {std::tuple{Edition::Compact, "compact", 9, 11},
          std::tuple{Edition::Workstation, "workstation", 23, 24}}) {
        for (bool connectedBefore : {false, true}) {
            const char* where = connectedBefore ? "question" : "port chooser";
            QTest::addRow("%s, %s, show data", name, where)
                << edition << connectedBefore << true << summary;
            QTest::addRow("%s, %s, start measurement", name, where)
                << edition << connectedBefore << false << road;
        }
    }
}

void PreparationTasksTest::measuringDeviceOffersItsData() {
    QFETCH(Edition::Kind, edition);
    QFETCH(bool, connectedBefore);
    QFETCH(bool, showData);
    QFETCH(int, expected);
    const bool compact = edition == Edition::Compact;
    Rig rig(edition);
    rig.device->setMeasuring(true);
    if (connectedBefore) { // the task starts again with a device on the link
        rig.walkTo(compact ? 3 : 22);
        {
            // True gives the left answer, which starts a new measurement. This first round only
            // serves to get the device connected.
            const Answering startMeasurement(true);
            rig.step();
        }
        // The running task is settled before it is started again. With a device on the link the
        // new start shows the question page, 2 or 21, instead of the port chooser.
        rig.program->engine().settleTask();
        rig.program->engine().startTask(compact ? GuidedTaskBase : MeasurementTaskBase);
        QCOMPARE(rig.state(), compact ? 2 : 21);
    } else if (compact) {
        rig.step(); // welcome
    }
    {
        // One step raises the question in both cases: connecting on the port chooser, or choosing
        // answer 1 on the question page. Showing the data is the right answer, hence the negation.
        const Answering answer(!showData);
        rig.step();
        QCOMPARE(answer.asked, QStringList{rig.texts()[msg::AlreadyMeasuringQuestion]});
    }
    QCOMPARE(rig.state(), expected);
    // The checks below concern the summary page, which the other answer does not open.
    if (!showData)
        return;

    QCOMPARE(rig.instruction(),
             configurationSummary(SummaryForm::Configuration, rig.texts(), rig.program->identity(),
                                  rig.program->configuration()));
    QVERIFY(child<QLabel>(rig.main(), "Image_PCProgStart")->isHidden());
    // The summary page offers no way back, so its left button must be hidden, not merely disabled.
    QVERIFY(child<QPushButton>(rig.main(), "PDJXPButt_BottomLeft")->isHidden());
    QCOMPARE(rig.program->deviceLink().liveOutputMode(), 1);
    QCOMPARE(rig.device->liveOutput(), DeviceSimulator::LiveOutput::Static);
    rig.next();
    QCOMPARE(rig.state(), 43);
    QCOMPARE(rig.task(), int(LiveTaskBase));
    QVERIFY(rig.main().isVisible()); // shown as the live task does, not faded
}

void PreparationTasksTest::unreadStoredDataAreOfferedFirst_data() {
    QTest::addColumn<int>("readOut");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("readFirst");
    QTest::addColumn<int>("expected");
    // Only unread data, readOut 0, bring up the question. Declining it, or having read the data
    // already, leads to 25; accepting leads to 30.
    QTest::newRow("unread, no") << 0 << true << false << 25;
    QTest::newRow("unread, yes") << 0 << true << true << 30;
    QTest::newRow("read out already") << 1 << false << false << 25;
}

void PreparationTasksTest::unreadStoredDataAreOfferedFirst() {
    QFETCH(int, readOut);
    QFETCH(bool, asks);
    QFETCH(bool, readFirst);
    QFETCH(int, expected);
    Rig rig(Edition::Workstation);
    // Set before the walk connects, so that the program meets a device that already holds stored
    // data.
    rig.device->setConfiguration(storedConfiguration(quint8(readOut)));
    rig.walkTo(24);
    QCOMPARE(rig.state(), 24);
    const Answering answer(!readFirst); // "No" is the left answer
    rig.choose(1);
    // With data already read out the list must be empty, which proves that no question was asked
    // at all.
    QCOMPARE(answer.asked,
             asks ? QStringList{rig.texts()[msg::ReadOutBeforeConfigQuestion]} : QStringList());
    QCOMPARE(rig.state(), expected);
}

void PreparationTasksTest::backFromPlacementFollowsDataStorage_data() {
    QTest::addColumn<int>("storage");
    QTest::addColumn<Road>("road");
    QTest::addColumn<int>("back");
    // With storage on, the road skips 4 and 5, as the device keeps its configuration. Going back
    // from the placement then cannot lead to the application page and ends at the port chooser.
    QTest::newRow("without storage: the application") << 0 << Road{1, 3, 11, 4, 5, 6} << 4;
    QTest::newRow("with storage: the port chooser") << 1 << Road{1, 3, 10, 11, 6} << 3;
}

void PreparationTasksTest::backFromPlacementFollowsDataStorage() {
    QFETCH(int, storage);
    QFETCH(Road, road);
    QFETCH(int, back);
    Rig rig(Edition::Compact);
    if (storage == 1)
        rig.device->setConfiguration(storedConfiguration(0));
    QCOMPARE(rig.walkTo(6), road);
    if (storage == 1) { // the device keeps its configuration
        QCOMPARE(rig.instruction(), rig.texts()[msg::ForearmPlacementInstruction]);
        // Compares the complete configuration, so a rewrite of even one field on the way would be
        // noticed.
        QCOMPARE(rig.device->configuration(), storedConfiguration(0));
    }
    rig.left();
    QCOMPARE(rig.state(), back);
}

void PreparationTasksTest::leftButtonContinuesThePreviousMeasurement_data() {
    QTest::addColumn<Edition::Kind>("edition");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<int>("expected");
    // After "No" the compact edition goes on to the application page, 4. The workstation goes
    // straight to the placement, 26, since the shown configuration was already chosen. An
    // unconfirmed "Yes" leads to the port chooser.
    QTest::newRow("compact, yes") << Edition::Compact << true << true << 6;
    QTest::newRow("compact, yes, unconfirmed") << Edition::Compact << true << false << 3;
    QTest::newRow("compact, no") << Edition::Compact << false << true << 4;
    QTest::newRow("workstation, yes") << Edition::Workstation << true << true << 26;
    QTest::newRow("workstation, yes, unconfirmed") << Edition::Workstation << true << false << 22;
    QTest::newRow("workstation, no") << Edition::Workstation << false << true << 26;
}

void PreparationTasksTest::leftButtonContinuesThePreviousMeasurement() {
    QFETCH(Edition::Kind, edition);
    QFETCH(bool, yes);
    QFETCH(bool, confirmed);
    QFETCH(int, expected);
    Rig rig(edition);
    if (edition == Edition::Compact) {
        rig.walkTo(11);
    } else {
        rig.walkTo(24);
        rig.choose(2); // "Start a measurement with the shown configuration"
    }
    QCOMPARE(rig.instruction(), rig.texts()[msg::ContinueMeasurementQuestion]);
    QCOMPARE(rig.bottomCaption(true), rig.texts()[msg::YesButton]);
    QCOMPARE(rig.bottomCaption(false), rig.texts()[msg::NoButton]);
    QVERIFY(child<QPushButton>(rig.main(), "PDJXPButt_BottomLeft")->isEnabled());

    // Created only now, so that commands from connecting are not counted.
    QSignalSpy commands(rig.device, &DeviceSimulator::commandReceived);
    // The device still receives the command; only its next three answers are lost, so the program
    // gets no confirmation.
    if (!confirmed)
        rig.device->dropNextAnswers(3);
    // On this page the left button means "Yes" and the right one "No", so left() does not go back
    // here.
    yes ? rig.left() : rig.next();
    QCOMPARE(rig.state(), expected);
    // The command must have reached the device after every "Yes", confirmed or not, and must not
    // be sent after "No".
    QCOMPARE(commands.contains(QVariantList{quint8(CmdContinueMeasurement)}), yes);
}

QTEST_MAIN(PreparationTasksTest)
#include "test_preparation_tasks.moc"
