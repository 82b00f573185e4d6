// The device link once it is connected: whatever the device sends, in any
// split and with any pauses (so the watch over a silent link and its
// reconnections run too), reaches the link as the serial port delivers it.
#include "FuzzInput.h"
#include "device/DeviceSimulator.h"
#include "device/LinkState.h"
#include "device/SerialPort.h"
#include "device/SimulatedPortLister.h"
#include "device/SimulatedSerialPort.h"
#include "device/link/DeviceLink.h"
#include "i18n/MessageCatalogue.h"
#include "platform/VirtualClock.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

using namespace myovera;

namespace {

struct Shared {
    QTemporaryDir dir;
    QSettings settings{dir.filePath(QStringLiteral("fuzz.conf")), QSettings::IniFormat};
    SettingsStore store{settings};
    MessageCatalogue catalogue{MessageCatalogue::Edition::Workstation};
    WorkingTexts texts;
    Shared() { texts.fill(catalogue, LanguageIndex::English); }
};
Shared* shared = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    shared = new Shared;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    VirtualClock clock;
    QObject owner;
    SimulatedPortLister ports;
    SimulatedPortFactory factory{ports};
    auto* device = new DeviceSimulator(clock, &owner);
    ports.addPort(QStringLiteral("rfcomm0"), device);
    LinkState state;
    DeviceIdentity identity;
    DeviceConfiguration configuration;
    DeviceLink link(clock, shared->store, ports, factory, shared->texts,
                    DeviceLink::Records{state, identity, configuration});
    link.prepareSearch(true);
    if (!link.searchPortAutomatic())
        return 0;
    device->setSilent(true); // from now on the fuzzer speaks for the device

    for (const fuzz::Read& read : fuzz::asReads(data, size)) {
        if (auto* port = link.findChild<SerialPort*>(); port && port->isOpen())
            Q_EMIT port->bytesReceived(read.bytes);
        clock.advance(read.pauseMs);
    }
    clock.advance(40'000); // silence: the link greys and tries again
    return 0;
}
