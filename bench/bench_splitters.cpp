// Throughput of the packet splitters and decoders on recorded device traffic:
// live data, spectra, information packets and stored-data transfers with line
// noise between packets, as the simulated device sends them. The link must
// keep up with at least 10,000 times the line's 1,920 bytes a second.
#include "Targets.h"
#include "device/CommandFrames.h"
#include "device/DeviceSimulator.h"
#include "device/InfoPacket.h"
#include "device/PacketSplitters.h"
#include "device/StoredDataPacket.h"
#include "platform/VirtualClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

using namespace myovera;
using myovera::bench::atLeastTarget;

namespace {

constexpr double LineBytesPerSecond = 1920;
constexpr double TargetFactor = 10000;

// Ten minutes of a measuring device in dynamic output, asked for its
// information every 10 s and for its stored data every minute.
QByteArrayList recordTraffic() {
    // The clock is declared before the device that is built on it, so it is destroyed after it.
    VirtualClock clock;
    DeviceSimulator device(clock);
    StoredDataImage image;
    // The cast keeps the low byte: i = 20 gives 260, stored as 4. As 13 is odd, 256 successive
    // bytes all differ before the pattern repeats.
    for (int i = 0; i < StoredDataImage::DataSize; ++i)
        image.Data[i] = quint8(i * 13);
    image.EndIndex[0] = 400;
    device.setStoredImage(image);
    device.setGarbageBetweenPackets(true);
    device.setMeasuring(true);
    device.receive(commandFrame(CmdLiveDynamic));

    QByteArrayList reads;
    // Connected only after the set-up commands, so output emitted during those calls is not part
    // of the recording.
    QObject::connect(&device, &DeviceSimulator::output,
                     [&](const QByteArray& read) { reads << read; });
    for (int second = 0; second < 600; second += 10) {
        // Sixty rounds of 10 s: seconds 0, 60, ... 540 ask for stored data (10 requests), the
        // other 50 for information.
        device.receive(commandFrame(second % 60 == 0 ? CmdReadStoredData : CmdRequestInfo));
        clock.advance(10000);
    }
    return reads;
}

// Totals over all passes; rejected counts packets that a splitter emitted but the decoding or
// checks below turned down.
struct Counts {
    qint64 info = 0, live = 0, spectrum = 0, stored = 0, rejected = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QByteArrayList reads = recordTraffic();
    qint64 bytesPerPass = 0;
    for (const QByteArray& read : reads)
        bytesPerPass += read.size();

    PacketSplitters splitters;
    Counts counts;
    DeviceIdentity identity;
    DeviceConfiguration configuration;
    AnswerFlags flags;
    StoredDataImage image;
    QObject::connect(&splitters, &PacketSplitters::infoPacket, [&](const QByteArray& packet) {
        if (const std::optional<InfoPacket> info = decodeInfoPacket(packet)) {
            applyInfoPacket(*info, identity, configuration, flags);
            ++counts.info;
        } else {
            ++counts.rejected;
        }
    });
    // Builds the slot for one packet kind. The counter is captured by reference and so must
    // outlive the connection; the format is copied, so the slot does not depend on the argument's
    // lifetime.
    auto measurement = [&](qint64& count, const PacketFormat& format) {
        return [&count, &counts, format](const QByteArray& packet) {
            if (hasPacketSize(packet, format) && hasValidLow7Checksum(packet))
                ++count;
            else
                ++counts.rejected;
        };
    };
    QObject::connect(&splitters, &PacketSplitters::livePacket,
                     measurement(counts.live, LivePacketFormat));
    QObject::connect(&splitters, &PacketSplitters::spectrumPacket,
                     measurement(counts.spectrum, SpectrumPacketFormat));
    QObject::connect(&splitters, &PacketSplitters::storedDataPacket, [&](const QByteArray& packet) {
        applyStoredDataPacket(packet, image, flags);
        // The verdict is read from the flags right after the call. Both counters are qint64, so
        // the conditional yields the chosen counter itself and the increment reaches it.
        ++(flags.StoredDataValid ? counts.stored : counts.rejected);
    });

    QElapsedTimer timer;
    timer.start();
    qint64 passes = 0;
    // Time is checked only between passes, so every pass is complete and bytesPerPass * passes is
    // exact. At least one pass runs, which keeps the divisions by passes below valid.
    while (passes == 0 || timer.elapsed() < 2000) {
        for (const QByteArray& read : reads)
            splitters.feed(read);
        ++passes;
    }
    // Read after the last pass, so its overrun beyond 2 s is included.
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const double bytesPerSecond = double(bytesPerPass * passes) / seconds;

    QTextStream out(stdout);
    // Per-pass counts are integer divisions: 7 rejected in 2 passes prints as 3.
    out << "traffic: " << bytesPerPass << " bytes in " << reads.size()
        << " reads per pass; per pass " << counts.info / passes << " information, "
        << counts.live / passes << " live, " << counts.spectrum / passes << " spectrum, "
        << counts.stored / passes << " stored-data packets, " << counts.rejected / passes
        << " rejected\n";
    const double factor = bytesPerSecond / LineBytesPerSecond;
    out << "splitters and decoders: " << qint64(bytesPerSecond) << " bytes/s = " << qint64(factor)
        << " x the line rate " << atLeastTarget(factor, TargetFactor, "x").c_str() << "\n";
    // The exit status carries the result: 0 from 10,000 x 1,920 = 19,200,000 bytes/s upwards,
    // otherwise 1.
    return bytesPerSecond >= TargetFactor * LineBytesPerSecond ? 0 : 1;
}
