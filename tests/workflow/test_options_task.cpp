// The options task against the simulated device: the device-information road,
// the port chooser's rules and the brand check.
#include "app/MainWindow.h"
#include "app/OptionsPanel.h"
#include "app/Program.h"
#include "device/DeviceBrand.h"
#include "device/link/DeviceLink.h"
#include "device/ui/DeviceSearchWindow.h"
#include "support/MainWindowDriver.h"
#include "support/MessageClosing.h"
#include "support/ModalAnswer.h"
#include "support/QuietPlatformWarnings.h"
#include "support/TestProgram.h"
#include "ui/windows/MessageWindow.h"
#include "workflow/OptionsTask.h"
#include "workflow/WorkflowEngine.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace myovera;
using namespace myovera::test;

namespace {

// A compact program on its options panel, with one simulated device.
struct OptionsRig {
    OptionsRig() : program(Edition::Compact) {
        device = program.addDevice(QStringLiteral("rfcomm0"));
        // The bytes set here show up in the listing: 0A 01 FF as "0Ax01FF", and 0x13 as "1.03",
        // with the high four bits before the point and the low four as two decimal digits after
        // it.
        device->setSerialNumber({0x0A, 0x01, 0xFF});
        device->setFirmwareVersion(0x13);
        program.show();
        program->engine().settleTask();
        program->engine().startTask(OptionsTaskBase);
    }

    MainWindow& main() { return program->mainWindow(); }
    QString memo() { return child<QPlainTextEdit>(main(), "Memo_MVInfo")->toPlainText(); }

    // Needs the port chooser to be open. Choosing the automatic search is what enables Next, so
    // the check in between would catch a chooser that ignored the choice.
    void connectAutomatically() {
        MainWindowDriver(main()).automaticSearch();
        QVERIFY(child<QPushButton>(main(), "PDJXPButt_BottomRight")->isEnabled());
        MainWindowDriver(main()).next();
    }

    // Closes the message window as soon as it shows text, and records it.
    TestProgram program;
    DeviceSimulator* device;
};

} // namespace

// The tests that drive the window build their own OptionsRig, so a connection or brand set in one
// does not carry over. Two state numbers recur: 83 is the port chooser and 82 the device
// information.
class OptionsTaskTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    void deviceInformationWithoutDeviceConnectsFirst();
    void deviceInformationOfAConnectedDeviceAsksItAgain();
    void silentDeviceLeadsBackToThePortChooser();
    void otherBrandIsWarnedAndTheChooserWorksAgain();
    void manualChoiceNeedsAPort();
    void linksOpenTheBrandsPages();
    void listingFormat_data();
    void listingFormat();
};

void OptionsTaskTest::deviceInformationWithoutDeviceConnectsFirst() {
    OptionsRig rig;
    child<QPushButton>(rig.main(), "PDJXPButt_MV_Info")->click();
    QCOMPARE(rig.program->engineState().CurrentState, 83);
    QVERIFY(child<QFrame>(rig.main(), "Panel_BTComChooseType")->isVisible());
    QCOMPARE(child<QComboBox>(rig.main(), "PDJXPComboBox_BTComPort")->count(), 1);
    QCOMPARE(child<QComboBox>(rig.main(), "PDJXPComboBox_BTComPort")->itemText(0),
             QStringLiteral("rfcomm0= /dev/rfcomm0"));
    // Nothing is chosen yet, neither automatic nor manual, so Next must stay disabled.
    QVERIFY(!child<QPushButton>(rig.main(), "PDJXPButt_BottomRight")->isEnabled());

    rig.connectAutomatically();
    QCOMPARE(rig.program->engineState().CurrentState, 82);
    QVERIFY(child<QFrame>(rig.main(), "Panel_Container_MVInfo")->isVisible());
    QVERIFY(child<QFrame>(rig.main(), "Panel_BottomButtons")->isHidden());
    QVERIFY(rig.memo().contains(QStringLiteral("0Ax01FF")));
    QVERIFY(rig.memo().contains(QStringLiteral("1.03")));
    QVERIFY(child<QLabel>(rig.main(), "PDJLabel_VerbMV")
                ->text()
                .contains(QStringLiteral("0Ax01FF - rfcomm0")));
    // The search must leave nothing behind that blocks the user: main window enabled, search
    // window closed.
    QVERIFY(rig.main().isEnabled());
    QVERIFY(!rig.program->connectionWindow().isVisible());
}

void OptionsTaskTest::deviceInformationOfAConnectedDeviceAsksItAgain() {
    OptionsRig rig;
    child<QPushButton>(rig.main(), "PDJXPButt_MV_Info")->click();
    rig.connectAutomatically();
    // A listing built from the identity kept since the connection would still show 1.03, so the
    // new number proves that the device was asked again.
    rig.device->setFirmwareVersion(0x1B); // updated meanwhile
    // Starting the task again goes back to its panel while the link stays up, so the button leads
    // to 82 without the chooser.
    rig.program->engine().startTask(OptionsTaskBase);
    child<QPushButton>(rig.main(), "PDJXPButt_MV_Info")->click();
    QCOMPARE(rig.program->engineState().CurrentState, 82);
    QVERIFY(rig.memo().contains(QStringLiteral("1.11")));
}

void OptionsTaskTest::silentDeviceLeadsBackToThePortChooser() {
    OptionsRig rig;
    child<QPushButton>(rig.main(), "PDJXPButt_MV_Info")->click();
    rig.connectAutomatically();
    rig.program->engine().startTask(OptionsTaskBase);
    // Silenced after the connection was made, so the failure happens in the query and not in a
    // search.
    rig.device->setSilent(true);
    child<QPushButton>(rig.main(), "PDJXPButt_MV_Info")->click();
    QCOMPARE(rig.program->engineState().CurrentState, 83);
    // The failure message stays for its ten seconds, then closes itself.
    QVERIFY(rig.program->messageWindow().isVisible());
}

void OptionsTaskTest::otherBrandIsWarnedAndTheChooserWorksAgain() {
    OptionsRig rig;
    rig.device->setBrand(BrandByteKorvant);
    child<QPushButton>(rig.main(), "PDJXPButt_MV_Info")->click();
    QString warning;
    // Set up before connecting, because the alarm appears during connectAutomatically(); its text
    // lands in warning.
    closeNextAlarm(*rig.program, &warning);
    rig.connectAutomatically();
    QCOMPARE(warning, rig.program->texts()[msg::ForeignDeviceAlarm]);
    QCOMPARE(rig.program->engineState().CurrentState, 83);
    // The refused device also cleared the choice: Next is disabled again until the search type is
    // picked anew, which the second connectAutomatically() does.
    QVERIFY(!child<QPushButton>(rig.main(), "PDJXPButt_BottomRight")->isEnabled());

    rig.device->setBrand(BrandByteVelmo);
    rig.connectAutomatically();
    QCOMPARE(rig.program->engineState().CurrentState, 82);
}

void OptionsTaskTest::manualChoiceNeedsAPort() {
    OptionsRig rig;
    // Added before the chooser opens, so it is listed second, at index 1, after rfcomm0.
    rig.program.ports.addPort(QStringLiteral("notaport"));
    child<QPushButton>(rig.main(), "PDJXPButt_MV_Info")->click();
    clickIndicator(child<QRadioButton>(rig.main(), "PDJXPRadioButt_BTComMan"));
    QVERIFY(child<QComboBox>(rig.main(), "PDJXPComboBox_BTComPort")->isEnabled());
    QVERIFY(!child<QPushButton>(rig.main(), "PDJXPButt_BottomRight")->isEnabled());

    // The count so far is the index of the next request: with two recorded, at(2) is the first one
    // the choice below causes.
    const int beeps = int(rig.program.tone.requests.size());
    QComboBox* list = child<QComboBox>(rig.main(), "PDJXPComboBox_BTComPort");
    list->setCurrentIndex(1);
    Q_EMIT list->activated(1); // as a user's choice does
    QCOMPARE(rig.program.tone.requests.at(beeps).kind, RecordingTone::Request::Beep);
    QCOMPARE(rig.program->messageWindow().messageLabel->text(),
             rig.program->texts()[msg::InvalidPortNotice]);
    rig.program->closeMessage(); // the notice greyed the main window
    // The notice warns without forbidding: the odd port name is accepted and Next becomes
    // available.
    QVERIFY(child<QPushButton>(rig.main(), "PDJXPButt_BottomRight")->isEnabled());

    // Back to the port that has a device, so that the connection can succeed.
    list->setCurrentIndex(0);
    Q_EMIT list->activated(0);
    MainWindowDriver(rig.main()).next();
    QCOMPARE(rig.program->engineState().CurrentState, 82);
}

void OptionsTaskTest::linksOpenTheBrandsPages() {
    OptionsRig rig;
    OptionsPanel& options = *child<OptionsPanel>(rig.main(), "Panel_Options");
    QTest::mouseClick(options.velmoAddressLabel, Qt::LeftButton);
    // With no updater in the program directory the click falls back to the web address, which is
    // why the list below holds it twice.
    QTest::mouseClick(options.updateLinkLabel, Qt::LeftButton); // no updater here
    QCOMPARE(rig.program.shell.openedUrls, QStringList({rig.program->texts()[msg::WebAddress],
                                                        rig.program->texts()[msg::WebAddress]}));

    QFile updater(rig.program.directory.filePath(QStringLiteral("updater")));
    // Opening for writing creates the file, which must exist before its permissions can be set. An
    // empty file is enough, as the shell here records the start.
    QVERIFY(updater.open(QIODevice::WriteOnly));
    updater.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    updater.close();
    QTest::mouseClick(options.PDJShape1, Qt::LeftButton);
    QCOMPARE(rig.program.shell.startedPrograms, QStringList{updater.fileName() + " /checknow"});
}

void OptionsTaskTest::listingFormat_data() {
    QTest::addColumn<int>("firmware");
    QTest::addColumn<int>("brand");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("1.03, Velmo") << 0x13 << int(BrandByteVelmo)
                                 << QStringList{"Serial-Number:", "0Ax01FF", "", "Firmware-Version",
                                                "1.03",           "Velmo",   ""};
    // The low four bits are 11, shown in decimal: 1.11 and not 1.0B.
    QTest::newRow("1.11, maker")
        << 0x1B << int(BrandByteKorvant)
        << QStringList{"Serial-Number:",          "0Ax01FF", "", "Firmware-Version", "1.11",
                       "Korvant Medical Devices", ""};
    // A brand code with no known name drops its line but not the closing empty one, so this
    // listing has six entries instead of seven.
    QTest::newRow("0.09, unknown brand: no line")
        << 0x09 << 0x40
        << QStringList{"Serial-Number:", "0Ax01FF", "", "Firmware-Version", "0.09", ""};
}

void OptionsTaskTest::listingFormat() {
    QFETCH(int, firmware);
    QFETCH(int, brand);
    QFETCH(QStringList, lines);
    DeviceIdentity identity;
    identity.SerialNumber = {0x0A, 0x01, 0xFF};
    identity.FirmwareVersion = quint8(firmware);
    identity.BrandCode = quint8(brand);
    // Called without a program or device: the listing depends on the identity and the two captions
    // alone.
    QCOMPARE(OptionsTask::deviceInformation(identity, QStringLiteral("Serial-Number:"),
                                            QStringLiteral("Firmware-Version")),
             lines);
}

QTEST_MAIN(OptionsTaskTest)
#include "test_options_task.moc"
