// The window shown while the link searches the device: it holds the main
// window off while it is up, shows where the link searches, gives the main
// window back however the search ends, and every way of closing it stops the
// search.
#include "app/MainWindow.h"
#include "app/Program.h"
#include "device/DeviceSimulator.h"
#include "device/link/DeviceLink.h"
#include "device/ui/DeviceSearchWindow.h"
#include "i18n/MessageCatalogue.h"
#include "support/QuietPlatformWarnings.h"
#include "support/TestProgram.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>

using namespace myovera;
using namespace myovera::test;

namespace {

// The compact program's main window, its search window and its link to a
// simulated device on rfcomm0, on virtual time.
struct Rig {
    Rig() : device(program.addDevice(QStringLiteral("rfcomm0"))) { program.show(); }

    // Calls during on the link's second probe of the device.
    void onSecondProbe(const std::function<void()>& during) {
        QObject::connect(device, &DeviceSimulator::commandReceived, device,
                         [during, probes = 0](quint8 command) mutable {
                             if (command == CmdRequestInfo && ++probes == 2)
                                 during();
                         });
    }

    bool search() {
        window.showSearching();
        link.prepareSearch(true);
        return link.searchPortAutomatic();
    }

    static bool waitCursor(const QWidget& widget) {
        return widget.testAttribute(Qt::WA_SetCursor) && widget.cursor().shape() == Qt::WaitCursor;
    }

    TestProgram program{Edition::Compact};
    DeviceSimulator* device;
    DeviceLink& link = program->deviceLink();
    DeviceSearchWindow& window = program->connectionWindow();
    QWidget& main = program->mainWindow();
    const WorkingTexts& texts = program->texts();
};

enum class Stop { CancelButton, EscapeKey, WindowClosed };

} // namespace

Q_DECLARE_METATYPE(Stop)

class DeviceSearchWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    void searchHoldsTheMainWindowOffUntilTheDeviceIsFound();
    void everyWayOfClosingStopsTheSearch_data();
    void everyWayOfClosingStopsTheSearch();
};

void DeviceSearchWindowTest::searchHoldsTheMainWindowOffUntilTheDeviceIsFound() {
    Rig rig;
    rig.device->ignoreNextProbes(1); // found at the second probe
    bool mainOff = false;
    bool windowUp = false;
    bool waiting = false;
    QString status;
    rig.onSecondProbe([&] {
        mainOff = !rig.main.isEnabled();
        windowUp = rig.window.isVisible();
        waiting = Rig::waitCursor(rig.main) && Rig::waitCursor(rig.window);
        status = rig.window.statusLabel->text();
    });
    QVERIFY(rig.search());
    QVERIFY(mainOff);
    QVERIFY(windowUp);
    QVERIFY(waiting);
    QCOMPARE(status, rig.texts[msg::SearchingAtStatus] + QStringLiteral("rfcomm0"));

    QVERIFY(!rig.window.isVisible());
    QVERIFY(rig.main.isEnabled());
    QVERIFY(!Rig::waitCursor(rig.main));
    QVERIFY(!Rig::waitCursor(rig.window));
    // The next search starts without the last one's status.
    rig.window.showSearching();
    QCOMPARE(rig.window.statusLabel->text(), QString());
}

void DeviceSearchWindowTest::everyWayOfClosingStopsTheSearch_data() {
    QTest::addColumn<Stop>("stop");
    QTest::newRow("cancel button") << Stop::CancelButton;
    QTest::newRow("Escape") << Stop::EscapeKey;
    QTest::newRow("closed by the window manager") << Stop::WindowClosed;
}

void DeviceSearchWindowTest::everyWayOfClosingStopsTheSearch() {
    QFETCH(Stop, stop);
    Rig rig;
    rig.device->ignoreNextProbes(100); // hears the probes, never answers
    rig.onSecondProbe([&] {
        switch (stop) {
        case Stop::CancelButton:
            QTest::mouseClick(rig.window.cancelButton, Qt::LeftButton);
            break;
        case Stop::EscapeKey:
            QTest::keyClick(rig.window.cancelButton, Qt::Key_Escape);
            break;
        case Stop::WindowClosed:
            rig.window.close();
            break;
        }
    });
    QSignalSpy cancelled(&rig.link, &DeviceLink::searchCancelled);
    QVERIFY(!rig.search());
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(!rig.link.hasPort());
    QVERIFY(!rig.window.isVisible());
    QVERIFY(rig.main.isEnabled());
    QVERIFY(!Rig::waitCursor(rig.main));
}

QTEST_MAIN(DeviceSearchWindowTest)
#include "test_device_search_window.moc"
