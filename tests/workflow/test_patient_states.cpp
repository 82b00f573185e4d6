// The measurement task's patient states on the workstation edition: a
// configuration with data storage carries the chosen patient to the device,
// and stored data find their patient again.
#include "app/MainWindow.h"
#include "app/Program.h"
#include "app/TaskBar.h"
#include "app/WorkstationDatabase.h"
#include "db/CurrentSelection.h"
#include "db/SampleRows.h"
#include "support/MainWindowDriver.h"
#include "support/ModalAnswer.h"
#include "support/QuietPlatformWarnings.h"
#include "support/TestProgram.h"
#include "ui/windows/QuestionWindow.h"
#include "workflow/StateIds.h"
#include "workflow/WorkflowEngine.h"

#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace myovera;
using namespace myovera::test;

namespace {

// Drives the measurement task through its windows against a simulated device and checks the state
// number after the steps that matter. Building a PatientRig already walks the task as far as the
// device's configuration, state 24, with one examiner, one patient and a connected device in
// place. From there one test goes on by answers and clicks until the configuration has reached the
// device; the other sets the program's configuration itself, shows the stored-data state directly
// and compares a matching patient check with one that matches nobody.
struct PatientRig {
    PatientRig() : program(Edition::Workstation) {
        device = program.addDevice(QStringLiteral("rfcomm0"));
        program.addExaminer(QStringLiteral("Berger"));
        samplerows::addPatient(program->database()->tables(), QString::fromUtf8("Müller"),
                               QStringLiteral("Anna"), QDate(1970, 1, 1), QStringLiteral("female"));
        program.show();
        next(); // examiner chosen
        MainWindowDriver(main()).taskButton(1);
        MainWindowDriver(main()).automaticSearch();
        next(); // connected: the device's configuration (24)
    }

    MainWindow& main() { return program->mainWindow(); }
    // Empty when no patient is selected and also when patientCode() yields nothing for the
    // patient, so a caller has to check the result before dereferencing it.
    std::optional<PatientCode> currentCode() {
        const std::optional<Patient> patient = program->database()->selection().currentPatient();
        return patient ? patientCode(*patient) : std::nullopt;
    }
    int state() { return program->engineState().CurrentState; }
    void next() { MainWindowDriver(main()).next(); }
    void choose(int answer) {
        MainWindowDriver(main()).answer(answer);
        next();
    }

    TestProgram program;
    // Only borrowed: the rig never deletes it and uses it to read what has arrived on the device's
    // side.
    DeviceSimulator* device;
};

} // namespace

class PatientStatesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    void dataStorageCarriesThePatientToTheDevice();
    void storedDataFindTheirPatient();
};

void PatientStatesTest::dataStorageCarriesThePatientToTheDevice() {
    PatientRig rig;
    QCOMPARE(rig.state(), 24);
    rig.choose(1); // configure
    QCOMPARE(rig.state(), 25);
    rig.choose(2); // with data storage
    QCOMPARE(rig.state(), 32);
    QVERIFY(
        rig.main().findChild<QWidget*>(QStringLiteral("Panel_ContainerPatAuswahl"))->isVisible());
    // No patient was clicked, yet the button is enabled: the one patient the rig added is already
    // taken as the choice.
    QVERIFY(child<QPushButton>(rig.main(), "PDJXPButt_BottomRight")->isEnabled());
    rig.next();
    QCOMPARE(rig.state(), 31);
    rig.choose(1); // shoulder
    QCOMPARE(rig.state(), 33);
    // Registered before the answer that opens the question, since a modal window has to be
    // answered while that answer is still being processed.
    whenModalOpens([](QWidget* modal) {
        qobject_cast<QuestionWindow*>(modal)->leftAnswerButton->click(); // end configuration
    });
    rig.choose(1);
    QCOMPARE(rig.state(), 34);

    const std::optional<PatientCode> current = rig.currentCode();
    QVERIFY(current);
    const PatientCode code = *current;
    // Read from the simulator, not from the program, so the comparisons below prove that the
    // values were really sent.
    const DeviceConfiguration& held = rig.device->configuration();
    QCOMPARE(held.DataStorage, 1);
    QCOMPARE(held.PatientIdHigh, 0);
    QCOMPARE(held.PatientIdLow, 1); // the first patient's number
    // The order counts: both name sums first, the birth sum last.
    QCOMPARE(held.PatientCheck,
             (std::array<quint8, 3>{code.nameSum1, code.nameSum2, code.birthSum}));
}

void PatientStatesTest::storedDataFindTheirPatient() {
    PatientRig rig;
    const std::optional<PatientCode> current = rig.currentCode();
    QVERIFY(current);
    const PatientCode code = *current;
    // The device was configured for her; unread data wait on it.
    rig.program->configuration().DataStorage = 1;
    rig.program->configuration().PatientCheck = {code.nameSum1, code.nameSum2, code.birthSum};
    // The check is filled in before the state is shown, and the second half shows the state again
    // after changing it, so that the answers are set up from the new values.
    rig.program->engine().showState(state::measurement::StoredDataPatient);
    QVERIFY(child<QRadioButton>(rig.main(), "PDJXPRadioButt_3RB_Antw1")->isChecked());
    QVERIFY(child<QPushButton>(rig.main(), "PDJXPButt_BottomRight")->isEnabled());
    QVERIFY(child<QLabel>(rig.main(), "PDJLabel_3RB_Frage")
                ->text()
                .contains(QString::fromUtf8("Anna Müller")));

    // The test relies on Anna's code being different from 9, 9, 9; with her as the only patient,
    // nobody matches.
    rig.program->configuration().PatientCheck = {9, 9, 9};
    rig.program->engine().showState(state::measurement::StoredDataPatient);
    QVERIFY(!child<QRadioButton>(rig.main(), "PDJXPRadioButt_3RB_Antw1")->isEnabled());
    // With the first answer disabled nothing is preselected, so going on stays blocked until
    // choose(2) picks an answer.
    QVERIFY(!child<QPushButton>(rig.main(), "PDJXPButt_BottomRight")->isEnabled());
    QCOMPARE(child<QLabel>(rig.main(), "PDJLabel_3RB_Frage")->text(),
             rig.program->texts()[msg::StoredDataPatientMissingQuestion]);
    rig.choose(2);
    QCOMPARE(rig.state(), 37);
}

QTEST_MAIN(PatientStatesTest)
#include "test_patient_states.moc"
