// myovera-screenshots <output folder>
// Drives fresh programs of both editions on virtual time into their notable
// states and saves every window of interest, in each of the four languages.
// Run with QT_QPA_PLATFORM=offscreen.
#include "ScreenshotSession.h"
#include "app/MainWindow.h"
#include "app/OptionsPanel.h"
#include "app/Program.h"
#include "app/TaskBar.h"
#include "app/WorkstationDatabase.h"
#include "db/Database.h"
#include "db/DbTable.h"
#include "db/PatientCode.h"
#include "db/ui/BirthdayEdit.h"
#include "db/ui/DatabaseServerWindow.h"
#include "db/ui/MeasurementAssignmentPanel.h"
#include "db/ui/PatientEditWindow.h"
#include "db/ui/PatientSelectionPanel.h"
#include "device/DevicePacketBuilder.h"
#include "device/DeviceSimulator.h"
#include "device/SimulatedPortLister.h"
#include "device/SimulatedSerialPort.h"
#include "device/link/DeviceLink.h"
#include "live/ui/BiofeedbackWindow.h"
#include "live/ui/DiagramPages.h"
#include "platform/Shell.h"
#include "platform/SilentTone.h"
#include "platform/VirtualClock.h"
#include "settings/SettingsStore.h"
#include "support/MainWindowDriver.h"
#include "ui/windows/MessageWindow.h"
#include "ui/windows/QuestionWindow.h"
#include "ui/windows/WarningWindow.h"
#include "workflow/StateIds.h"
#include "workflow/WorkflowEngine.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEnterEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

using namespace myovera;
using namespace myovera::screenshots;
using namespace myovera::test;

namespace {

void shootLanguage(Shooter& shooter, int language) {
    const QString suffix = languageSuffix(language);
    {
        Session session(Edition::Compact, language);
        shooter.save(session.program->mainWindow(), QStringLiteral("compact_welcome") + suffix);
    }
    Session session(Edition::Workstation, language);
    Program& program = *session.program;
    MainWindow& main = program.mainWindow();
    shooter.save(main, QStringLiteral("workstation_examiner") + suffix);

    addExaminer(program);
    shooter.save(main, QStringLiteral("workstation_examiner_chosen") + suffix);
    MainWindowDriver(main).next(); // examiner chosen: the task bar appears
    program.engine().startTask(OptionsTaskBase);
    main.highlightTaskButton(4);
    shooter.save(main, QStringLiteral("workstation_options") + suffix);

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(child<QPushButton>(main, "PDJXPButt_Aufgabe1"), &enter);
    shooter.save(main, QStringLiteral("workstation_hint") + suffix);

    const WorkingTexts& texts = program.texts();
    program.showMessage(texts[msg::ConfigurationNoAnswerError], 10, false, MessageKind::Alarm,
                        true);
    shooter.save(program.messageWindow(), QStringLiteral("message_alarm") + suffix);
    program.closeMessage();
    program.showMessage(texts[msg::AutomaticSearchFailedError], 0, false, MessageKind::Caution,
                        true);
    shooter.save(program.messageWindow(), QStringLiteral("message_caution") + suffix);
    program.closeMessage();

    program.configuration().MeasMode = 1;
    program.applyLanguage(language);
    program.warningWindow().showWarning();
    shooter.save(program.warningWindow(), QStringLiteral("warning") + suffix);
    program.warningWindow().hide();

    // Saved and answered once its modal loop runs (the fade-in comes first).
    auto* poll = new QTimer(&main);
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        if (QApplication::activeModalWidget() != &program.questionWindow())
            return;
        poll->deleteLater();
        shooter.save(program.questionWindow(), QStringLiteral("question") + suffix);
        program.questionWindow().rightAnswerButton->click();
    });
    poll->start(10);
    program.askQuestion(texts[msg::CloseProgramQuestion], texts[msg::YesButton],
                        texts[msg::NoButton]);
}

// The live display after streaming from the simulated device: the static
// page, the dynamic page with the spectrum, and the biofeedback window at a
// low, a middle and a high tension.
void shootLive(Shooter& shooter, int language) {
    const QString suffix = languageSuffix(language);
    Session session(Edition::Workstation, language);
    Program& program = *session.program;
    MainWindow& main = program.mainWindow();
    DeviceSimulator* device = session.addMeasuringDevice();

    addExaminer(program);
    MainWindowDriver(main).next(); // examiner chosen
    MainWindowDriver(main).taskButton(2);
    child<QRadioButton>(main, "PDJXPRadioButt_BTComAuto")->click();
    MainWindowDriver(main).next(); // connected: the device's configuration
    MainWindowDriver(main).next(); // the live display

    session.clock.advance(25 * 60'000); // the tension drifts
    shooter.save(main, QStringLiteral("live_static") + suffix);
    DiagramPages& pages = *child<DiagramPages>(main, "PDJXPPageControl_Diag");
    pages.setCurrentIndex(1); // as the user's click does
    session.clock.advance(5 * 60'000);
    shooter.save(main, QStringLiteral("live_dynamic") + suffix);

    pages.setCurrentIndex(0);
    BiofeedbackWindow& window = program.biofeedbackWindow();
    window.batteryTypeBox->setCurrentIndex(1);
    for (const auto& [name, tension] : {std::pair{"low", 8}, {"middle", 30}, {"high", 85}}) {
        device->setTension(tension);
        while (window.figure().staticValue() != tension)
            session.clock.advance(500);
        shooter.save(window, QStringLiteral("biofeedback_%1").arg(QLatin1String(name)) + suffix);
    }
    device->setTension(30); // falling: the next figure update tilts the arrow
    session.clock.advance(2100);
    shooter.save(window, QStringLiteral("biofeedback_falling") + suffix);

    // The link falls silent on the dynamic page and comes back by itself.
    pages.setCurrentIndex(1);
    session.clock.advance(60'000);
    device->setSilent(true);
    QObject::connect(&program.deviceLink(), &DeviceLink::busyChanged, device, [device](bool busy) {
        if (busy)
            device->setSilent(false);
    });
    session.clock.advance(30'000);
    session.clock.advance(60'000);
    shooter.save(main, QStringLiteral("live_reconnected") + suffix);
}

// The compact edition's biofeedback window with its border: both buttons.
void shootCompactBiofeedback(Shooter& shooter, int language) {
    const QString suffix = languageSuffix(language);
    Session session(Edition::Compact, language);
    Program& program = *session.program;
    MainWindow& main = program.mainWindow();
    reachCompactLiveDisplay(session);
    BiofeedbackWindow& window = program.biofeedbackWindow();
    window.showBorder();
    shooter.save(window, QStringLiteral("compact_biofeedback_border") + suffix);
    shooter.save(main, QStringLiteral("compact_live") + suffix);
}

// Answers the next question window with its right button once its modal
// loop runs.
void answerRightWhenAsked(Program& program) {
    auto* poll = new QTimer(&program.mainWindow());
    QObject::connect(poll, &QTimer::timeout, [&program, poll] {
        if (QApplication::activeModalWidget() != &program.questionWindow())
            return;
        poll->deleteLater();
        program.questionWindow().rightAnswerButton->click();
    });
    poll->start(10);
}

// The stored measurements of a device read out for their patient, the one
// without a saved start selected for completion; or the list of a device
// that holds none.
void shootStoredData(Shooter& shooter, int language, bool withMeasurements) {
    const QString suffix = languageSuffix(language);
    Session session(Edition::Workstation, language);
    Program& program = *session.program;
    MainWindow& main = program.mainWindow();
    const Patient patient = addExaminerAndPatient(program);
    const PatientCode code = patientCode(patient).value_or(PatientCode{});

    // Three measurements of ten-minute samples; the second lost its start.
    const StoredDataImage image =
        !withMeasurements ? StoredDataImage()
                          : devicepackets::storedImage({{24, 0x22, 14, 30, 9, 10, 11, 12, 12, 13},
                                                        {0, 0x22, 25, 0, 8, 9, 9},
                                                        {25, 0x22, 8, 0, 7, 8, 10, 12}});
    auto* device = new DeviceSimulator(session.clock, &session.devices);
    device->setStoredImage(image);
    device->setConfiguration(
        {1, 0, 1, 0, quint8(patient.id), {code.nameSum1, code.nameSum2, code.birthSum}, 0});
    session.ports.addPort(QStringLiteral("rfcomm0"), device);

    MainWindowDriver(main).next(); // examiner chosen
    MainWindowDriver(main).taskButton(1);
    child<QRadioButton>(main, "PDJXPRadioButt_BTComAuto")->click();
    MainWindowDriver(main).next(); // connected: the device's configuration
    child<QRadioButton>(main, "PDJXPRadioButt_3RB_Antw1")->click();
    answerRightWhenAsked(program); // read the stored data first: "Yes"
    MainWindowDriver(main).next();
    MainWindowDriver(main).next(); // the patient found: the read-out
    if (!withMeasurements) {
        shooter.save(main, QStringLiteral("workstation_stored_data_none") + suffix);
        return;
    }
    QListWidget* list = program.database()->assignmentPanel().measurementChecks;
    list->item(0)->setCheckState(Qt::Checked);
    Q_EMIT list->itemClicked(list->item(1));
    shooter.save(main, QStringLiteral("workstation_stored_data") + suffix);
}

// The patient grid of the storage patient's choice, and the patient window
// refusing a birthday that is no date.
void shootPatients(Shooter& shooter, int language) {
    const QString suffix = languageSuffix(language);
    Session session(Edition::Workstation, language);
    Program& program = *session.program;
    MainWindow& main = program.mainWindow();
    addExaminerAndPatient(program);
    MainWindowDriver(main).next(); // examiner chosen
    program.engine().showState(state::measurement::ChooseStoragePatient);
    shooter.save(main, QStringLiteral("workstation_patients") + suffix);

    auto* poll = new QTimer(&main);
    QObject::connect(poll, &QTimer::timeout, [&shooter, &program, poll, suffix] {
        auto* window = qobject_cast<PatientEditWindow*>(QApplication::activeModalWidget());
        if (!window)
            return;
        poll->deleteLater();
        window->forenameEdit->setText(QStringLiteral("Eva"));
        window->surnameEdit->setText(QStringLiteral("de Vries"));
        window->birthdayEdit->lineEdit()->setText(QStringLiteral("31.02.1970"));
        window->birthdayEdit->lineEdit()->setFocus();
        window->genderBox->setFocus(); // the typed text is read
        window->acceptButton->click();
        shooter.save(*window, QStringLiteral("patient_window_refused") + suffix);
        shooter.save(program.messageWindow(), QStringLiteral("patient_window_message") + suffix);
        window->cancelButton->click();
    });
    poll->start(10);
    program.database()->patientPanel().newButton->click();
}

// The options panel with its database buttons, and the database server
// window after tests that need no server. With a server named in
// MYOVERA_SCREENSHOT_SERVER (a connection string) also after a test that
// connects, one that names a missing database and one that is refused.
void shootDatabaseServer(Shooter& shooter, int language) {
    const QString suffix = languageSuffix(language);
    Session session(Edition::Workstation, language);
    Program& program = *session.program;
    MainWindow& main = program.mainWindow();
    addExaminerAndPatient(program);
    MainWindowDriver(main).next(); // examiner chosen: the task bar appears
    program.engine().startTask(OptionsTaskBase);
    main.highlightTaskButton(4);
    shooter.save(main.optionsPanel(), QStringLiteral("options_panel") + suffix);

    QList<std::pair<QString, QString>> tests{
        {QStringLiteral("password"), QStringLiteral("host=db.example user=anna password=secret")},
        {QStringLiteral("unreadable"), QStringLiteral("host=db.example nosuchkey=1")},
        {QStringLiteral("unreachable"), QStringLiteral("host=/nonexistent-folder")}};
    const QString server = qEnvironmentVariable("MYOVERA_SCREENSHOT_SERVER").trimmed();
    if (!server.isEmpty()) {
        tests.append({QStringLiteral("connected"), server});
        tests.append({QStringLiteral("database_missing"),
                      server + QStringLiteral(" dbname=no_such_database")});
        tests.append(
            {QStringLiteral("login_refused"), server + QStringLiteral(" user=myovera_locked")});
    }

    auto* poll = new QTimer(&main);
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        auto* window = qobject_cast<DatabaseServerWindow*>(QApplication::activeModalWidget());
        if (!window)
            return;
        poll->deleteLater();
        shooter.save(*window, QStringLiteral("server_window_empty") + suffix);
        for (const auto& [name, connection] : std::as_const(tests)) {
            window->connectionEdit->setText(connection);
            window->testButton->click();
            shooter.save(*window, QStringLiteral("server_window_") + name + suffix);
        }
        // Working with a server already: the way back to the file.
        SettingsStore(session.settings)
            .writeDatabaseServer(QStringLiteral("host=db.example dbname=myovera user=anna"));
        window->startFromStoredConnection();
        shooter.save(*window, QStringLiteral("server_window_on_server") + suffix);
        window->closeButton->click();
    });
    poll->start(10);
    child<QPushButton>(main, "PDJXPButt_DatabaseServer")->click();
}

} // namespace

int main(int argc, char** argv) {
    // The options panel shows whether the program starts at login: the
    // pictures must not depend on the desktop of whoever takes them.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    Shooter shooter(folder);
    for (int language = 0; language < 4; ++language)
        shootLanguage(shooter, language);
    for (int language = 0; language < 4; ++language)
        shootLive(shooter, language);
    for (int language = 0; language < 4; ++language)
        shootCompactBiofeedback(shooter, language);
    for (int language = 0; language < 4; ++language)
        shootTrayAndQuietTime(shooter, language);
    for (int language = 0; language < 4; ++language)
        shootPatients(shooter, language);
    for (int language = 0; language < 4; ++language) {
        shootStoredData(shooter, language, true);
        shootStoredData(shooter, language, false);
    }
    for (int language = 0; language < 4; ++language)
        shootEvaluation(shooter, language);
    for (int language = 0; language < 4; ++language)
        shootDatabaseServer(shooter, language);
    for (int language = 0; language < 4; ++language) {
        shootBackupRestore(shooter, language);
        shootServerEncryption(shooter, language);
    }
    for (int language = 0; language < 4; ++language)
        shootBluetooth(shooter, language);
    return 0;
}
