// The window shown while the link searches the device: it holds the main
// window off while it is up, shows where the link searches, gives the main
// window back however the search ends, and every way of closing it stops the
// search.
#include "device/DeviceSimulator.h"
#include "device/LinkState.h"
#include "device/SimulatedPortLister.h"
#include "device/SimulatedSerialPort.h"
#include "device/link/DeviceLink.h"
#include "device/ui/DeviceSearchWindow.h"
#include "i18n/MessageCatalogue.h"
#include "platform/VirtualClock.h"
#include "settings/SettingsStore.h"
#include "support/QuietPlatformWarnings.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

using namespace myovera;
using namespace myovera::test;

namespace {

// A main window, the search window over it and a link to a simulated device
// on rfcomm0, on virtual time.
struct Rig {
    Rig()
        : settings(dir.filePath(QStringLiteral("s.conf")), QSettings::IniFormat), store(settings) {
        texts.fill(catalogue, LanguageIndex::English);
        link = std::make_unique<DeviceLink>(clock, store, ports, factory, texts,
                                            DeviceLink::Records{state, identity, configuration});
        device = new DeviceSimulator(clock, &owner);
        ports.addPort(QStringLiteral("rfcomm0"), device);
        window = std::make_unique<DeviceSearchWindow>(*link, &main);
        window->retranslate(texts);
        main.show();
    }

    // Calls during on the link's second probe of the device.
    void onSecondProbe(const std::function<void()>& during) {
        QObject::connect(device, &DeviceSimulator::commandReceived, &owner,
                         [this, during, probes = 0](quint8 command) mutable {
                             if (command == CmdRequestInfo && ++probes == 2)
                                 during();
                         });
    }

    bool search() {
        window->showSearching();
        link->prepareSearch(true);
        return link->searchPortAutomatic();
    }

    static bool waitCursor(const QWidget& widget) {
        return widget.testAttribute(Qt::WA_SetCursor) && widget.cursor().shape() == Qt::WaitCursor;
    }

    QTemporaryDir dir;
    QSettings settings;
    SettingsStore store;
    VirtualClock clock;
    QObject owner;
    SimulatedPortLister ports;
    SimulatedPortFactory factory{ports};
    MessageCatalogue catalogue{MessageCatalogue::Edition::Workstation};
    WorkingTexts texts;
    LinkState state;
    DeviceIdentity identity;
    DeviceConfiguration configuration;
    std::unique_ptr<DeviceLink> link;
    DeviceSimulator* device = nullptr;
    QWidget main;
    std::unique_ptr<DeviceSearchWindow> window;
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
        windowUp = rig.window->isVisible();
        waiting = Rig::waitCursor(rig.main) && Rig::waitCursor(*rig.window);
        status = rig.window->PDJLabel_ConnectionStatus->text();
    });
    QVERIFY(rig.search());
    QVERIFY(mainOff);
    QVERIFY(windowUp);
    QVERIFY(waiting);
    QCOMPARE(status, rig.texts[msg::SearchingAtStatus] + QStringLiteral("rfcomm0"));

    QVERIFY(!rig.window->isVisible());
    QVERIFY(rig.main.isEnabled());
    QVERIFY(!Rig::waitCursor(rig.main));
    QVERIFY(!Rig::waitCursor(*rig.window));
    // The next search starts without the last one's status.
    rig.window->showSearching();
    QCOMPARE(rig.window->PDJLabel_ConnectionStatus->text(), QString());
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
            QTest::mouseClick(rig.window->PDJXPButt_Cancel, Qt::LeftButton);
            break;
        case Stop::EscapeKey:
            QTest::keyClick(rig.window->PDJXPButt_Cancel, Qt::Key_Escape);
            break;
        case Stop::WindowClosed:
            rig.window->close();
            break;
        }
    });
    QSignalSpy cancelled(rig.link.get(), &DeviceLink::searchCancelled);
    QVERIFY(!rig.search());
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(!rig.link->hasPort());
    QVERIFY(!rig.window->isVisible());
    QVERIFY(rig.main.isEnabled());
    QVERIFY(!Rig::waitCursor(rig.main));
}

QTEST_MAIN(DeviceSearchWindowTest)
#include "test_device_search_window.moc"
