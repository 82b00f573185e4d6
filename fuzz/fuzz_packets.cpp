// Bytes from the serial line, in any split, through the packet splitters and
// every packet decoder into the device records, the live state and the
// stored-data image.
#include "FuzzInput.h"
#include "db/StoredMeasurements.h"
#include "device/InfoPacket.h"
#include "device/PacketSplitters.h"
#include "device/StoredDataPacket.h"
#include "live/LiveChartFlags.h"
#include "live/LiveDataProcessor.h"
#include "live/LivePacket.h"
#include "live/LiveState.h"
#include "live/Spectrum.h"
#include "live/WarningFlags.h"
#include "platform/SilentTone.h"

using namespace myovera;

// Identity, flags, image and live state are built anew for each input, so a result depends on that
// input's bytes alone. The handlers below capture these locals by reference and are called
// directly while feed() runs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DeviceIdentity identity;
    DeviceConfiguration configuration;
    AnswerFlags flags;
    StoredDataImage image;
    LiveState live;
    WarningFlags warnings;
    LiveChartFlags charts{true, true};
    SilentTone tone;
    LiveDataProcessor processor(live, warnings, charts, tone);
    SpectrumProcessor spectrum(charts);

    PacketSplitters splitters;
    QObject::connect(&splitters, &PacketSplitters::infoPacket, [&](const QByteArray& packet) {
        if (const auto info = decodeInfoPacket(packet))
            applyInfoPacket(*info, identity, configuration, flags);
    });
    QObject::connect(&splitters, &PacketSplitters::livePacket, [&](const QByteArray& packet) {
        // The context varies with the packet length, so the input itself picks the case: 12 bytes
        // would give 0, true, true, true and 13 bytes 1, false, true, false.
        if (const auto decoded = decodeLivePacket(packet))
            processor.process(*decoded, LiveContext{int(packet.size() % 4), packet.size() % 2 == 0,
                                                    true, packet.size() % 3 == 0});
    });
    QObject::connect(&splitters, &PacketSplitters::spectrumPacket, [&](const QByteArray& packet) {
        if (const auto bins = decodeSpectrumPacket(packet)) {
            smoothSpectrum(*bins);
            spectrum.process(*bins, SpectrumContext{false, true, true, true});
        }
    });
    QObject::connect(&splitters, &PacketSplitters::storedDataPacket, [&](const QByteArray& packet) {
        // The result is dropped: this call only runs the decoder, and the next one fills the
        // image.
        decodeStoredDataPacket(packet);
        applyStoredDataPacket(packet, image, flags);
    });
    for (const fuzz::Read& read : fuzz::asReads(data, size))
        splitters.feed(read.bytes);
    // The image gathers over all reads and is split once after the last. The fixed date keeps a
    // run repeatable on another day.
    splitStoredImage(image, QDate(2026, 12, 14));
    return 0;
}
