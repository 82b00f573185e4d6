// The options task against the simulated device: the device-information road,
// the port chooser's rules and the brand check.
#include "app/OptionsPanel.h"
#include "app/Program.h"
#include "app/Unit_Main.h"
#include "device/DeviceBrand.h"
#include "device/link/DeviceLink.h"
#include "device/ui/Unit_USB_Com.h"
#include "support/ModalAnswer.h"
#include "support/QuietPlatformWarnings.h"
#include "support/TestProgram.h"
#include "ui/windows/Unit_Message.h"
#include "workflow/OptionsTask.h"
#include "workflow/Unit_StateMachines.h"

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
        device->setSerialNumber({0x0A, 0x01, 0xFF});
        device->setFirmwareVersion(0x13);
        program.show();
        program->engineState().TaskSettled = true;
        program->engine().StartTask(OptionsTaskBase);
    }

    TForm_Main& main() { return program->mainWindow(); }
    QString memo() { return main().panels.Memo_MVInfo->toPlainText(); }

    void connectAutomatically() {
        clickIndicator(main().panels.PDJXPRadioButt_BTComAuto);
        QVERIFY(main().PDJXPButt_BottomRight->isEnabled());
        main().PDJXPButt_BottomRight->click();
    }

    // Closes the message window as soon as it shows text, and records it.
    void closeNextMessage(QString* shown) {
        auto* poll = new QTimer(&main());
        QObject::connect(poll, &QTimer::timeout, [this, poll, shown] {
            TForm_Message& message = program->messageWindow();
            if (!message.isVisible() || message.currentKind() != quint8(MessageKind::Alarm))
                return;
            *shown = message.Label_Message->text();
            poll->deleteLater();
            message.PDJXPButt_Close->click();
        });
        poll->start(1);
    }

    TestProgram program;
    DeviceSimulator* device;
};

} // namespace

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
    rig.main().Panel_Options->PDJXPButt_MV_Info->click();
    QCOMPARE(rig.program->engineState().CurrentState, 83);
    QVERIFY(rig.main().panels.Panel_BTComChooseType->isVisible());
    QCOMPARE(rig.main().panels.PDJXPComboBox_BTComPort->count(), 1);
    QCOMPARE(rig.main().panels.PDJXPComboBox_BTComPort->itemText(0),
             QStringLiteral("rfcomm0= /dev/rfcomm0"));
    QVERIFY(!rig.main().PDJXPButt_BottomRight->isEnabled());

    rig.connectAutomatically();
    QCOMPARE(rig.program->engineState().CurrentState, 82);
    QVERIFY(rig.main().panels.Panel_Container_MVInfo->isVisible());
    QVERIFY(rig.main().Panel_BottomButtons->isHidden());
    QVERIFY(rig.memo().contains(QStringLiteral("0Ax01FF")));
    QVERIFY(rig.memo().contains(QStringLiteral("1.03")));
    QVERIFY(rig.main().PDJLabel_VerbMV->text().contains(QStringLiteral("0Ax01FF - rfcomm0")));
    QVERIFY(rig.main().isEnabled());
    QVERIFY(!rig.program->connectionWindow().isVisible());
}

void OptionsTaskTest::deviceInformationOfAConnectedDeviceAsksItAgain() {
    OptionsRig rig;
    rig.main().Panel_Options->PDJXPButt_MV_Info->click();
    rig.connectAutomatically();
    rig.device->setFirmwareVersion(0x1B); // updated meanwhile
    rig.program->engine().StartTask(OptionsTaskBase);
    rig.main().Panel_Options->PDJXPButt_MV_Info->click();
    QCOMPARE(rig.program->engineState().CurrentState, 82);
    QVERIFY(rig.memo().contains(QStringLiteral("1.11")));
}

void OptionsTaskTest::silentDeviceLeadsBackToThePortChooser() {
    OptionsRig rig;
    rig.main().Panel_Options->PDJXPButt_MV_Info->click();
    rig.connectAutomatically();
    rig.program->engine().StartTask(OptionsTaskBase);
    rig.device->setSilent(true);
    rig.main().Panel_Options->PDJXPButt_MV_Info->click();
    QCOMPARE(rig.program->engineState().CurrentState, 83);
    // The failure message stays for its ten seconds, then closes itself.
    QVERIFY(rig.program->messageWindow().isVisible());
}

void OptionsTaskTest::otherBrandIsWarnedAndTheChooserWorksAgain() {
    OptionsRig rig;
    rig.device->setBrand(BrandByteKorvant);
    rig.main().Panel_Options->PDJXPButt_MV_Info->click();
    QString warning;
    rig.closeNextMessage(&warning);
    rig.connectAutomatically();
    QCOMPARE(warning, rig.program->texts()[35]);
    QCOMPARE(rig.program->engineState().CurrentState, 83);
    QVERIFY(!rig.main().PDJXPButt_BottomRight->isEnabled());

    rig.device->setBrand(BrandByteVelmo);
    rig.connectAutomatically();
    QCOMPARE(rig.program->engineState().CurrentState, 82);
}

void OptionsTaskTest::manualChoiceNeedsAPort() {
    OptionsRig rig;
    rig.program.ports.addPort(QStringLiteral("notaport"));
    rig.main().Panel_Options->PDJXPButt_MV_Info->click();
    clickIndicator(rig.main().panels.PDJXPRadioButt_BTComMan);
    QVERIFY(rig.main().panels.PDJXPComboBox_BTComPort->isEnabled());
    QVERIFY(!rig.main().PDJXPButt_BottomRight->isEnabled());

    const int beeps = int(rig.program.tone.requests.size());
    QComboBox* list = rig.main().panels.PDJXPComboBox_BTComPort;
    list->setCurrentIndex(1);
    Q_EMIT list->activated(1); // as a user's choice does
    QCOMPARE(rig.program.tone.requests.at(beeps).kind, RecordingTone::Request::Beep);
    QCOMPARE(rig.program->messageWindow().Label_Message->text(), rig.program->texts()[175]);
    rig.program->closeMessage(); // the notice greyed the main window
    QVERIFY(rig.main().PDJXPButt_BottomRight->isEnabled());

    list->setCurrentIndex(0);
    Q_EMIT list->activated(0);
    rig.main().PDJXPButt_BottomRight->click();
    QCOMPARE(rig.program->engineState().CurrentState, 82);
}

void OptionsTaskTest::linksOpenTheBrandsPages() {
    OptionsRig rig;
    OptionsPanel& options = *rig.main().Panel_Options;
    QTest::mouseClick(options.PDJLabel_Options_Adress_Velmo, Qt::LeftButton);
    QTest::mouseClick(options.PDJLabel_Options_UpdateLink, Qt::LeftButton); // no updater here
    QCOMPARE(rig.program.shell.openedUrls,
             QStringList({rig.program->texts()[196], rig.program->texts()[196]}));

    QFile updater(rig.program.directory.filePath(QStringLiteral("updater")));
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
                                                "1.03", "Velmo", ""};
    QTest::newRow("1.11, maker") << 0x1B << int(BrandByteKorvant)
                                 << QStringList{"Serial-Number:", "0Ax01FF", "", "Firmware-Version",
                                                "1.11", "Korvant Medical Devices", ""};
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
    QCOMPARE(OptionsTask::deviceInformation(identity, QStringLiteral("Serial-Number:"),
                                            QStringLiteral("Firmware-Version")),
             lines);
}

QTEST_MAIN(OptionsTaskTest)
#include "test_options_task.moc"
