// An hour of live data through the real windows on virtual time: about 137
// packets a second (100 dynamic samples, 36 spectra, a figure update, and a
// static sample every ten seconds) while the dynamic page, the spectrum and
// the biofeedback window are on display. Prints the CPU time per second of
// data, the time from a packet's last byte to the updated chart and face
// (the wait for the next frame on the virtual clock plus the measured
// processing and painting), and the memory at start and end.
// Run (a Release build): QT_QPA_PLATFORM=offscreen build/bench/bench_live [minutes]
// Each figure is printed with its target and the ratio figure / target:
// under 1 % of one core; packet to chart under half a frame on average and
// under a frame for 95 % of the packets; packet to face under 20 ms. The
// memory should not grow beyond the static chart's points.
#include "ProcessMemory.h"
#include "Targets.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "app/TaskBar.h"
#include "app/WorkstationDatabase.h"
#include "db/Database.h"
#include "db/SampleRows.h"
#include "device/DevicePacketBuilder.h"
#include "device/DeviceSimulator.h"
#include "device/SerialPort.h"
#include "device/SimulatedPortLister.h"
#include "device/SimulatedSerialPort.h"
#include "device/link/DeviceLink.h"
#include "live/ui/BiofeedbackWindow.h"
#include "live/ui/DiagramPages.h"
#include "live/ui/DynamicChart.h"
#include "live/ui/RedrawThrottle.h"
#include "live/ui/StaticChart.h"
#include "platform/Shell.h"
#include "platform/SilentTone.h"
#include "platform/VirtualClock.h"
#include "support/MainWindowDriver.h"
#include "support/QuietPlatformWarnings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <utility>
#include <vector>

using namespace myovera;
using namespace myovera::test;
using myovera::bench::residentKb;

namespace {

constexpr int DynamicPerSecond = 100;
constexpr int SpectraPerSecond = 36;
constexpr int FiguresPerSecond = 1;
// One second of the loop in main() has this many slots, so changing a rate changes the spacing of
// all packets.
constexpr int PacketsPerSecond = DynamicPerSecond + SpectraPerSecond + FiguresPerSecond;
constexpr int StaticEverySeconds = 10;

constexpr double CorePercentTarget = 1;
constexpr double FrameMs = RedrawThrottle::FrameMs;
constexpr double FaceMsTarget = 20;

// A figure with its target beside it.
void printFigure(const char* what, double value, const char* unit, double target) {
    std::printf("%-24s %8.2f %-2s  %s\n", what, value, unit,
                bench::underTarget(value, target, unit).c_str());
}

// Starts nothing outside the bench and reports fixed results to the caller.
class NoShell final : public Shell {
public:
    int openDocument(const QString&) override { return 0; }
    bool openUrl(const QString&) override { return true; }
    bool startProgram(const QString&, const QStringList&) override { return true; }
};

// Notes the virtual time of every paint of a widget.
class PaintWatch final : public QObject {
public:
    PaintWatch(VirtualClock& clock, QWidget* widget) : clock_(clock) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            lastPaintMs = clock_.tickMs();
        }
        return false;
    }
    int paints = 0;
    qint64 lastPaintMs = 0;

private:
    VirtualClock& clock_;
};

// Latencies in 0.1 ms steps up to a second: a fixed table, so the bench
// itself does not grow while it measures.
struct Latencies {
    static constexpr int Steps = 10'000;
    std::vector<long> counts = std::vector<long>(Steps + 1, 0);
    long total = 0;
    double sum = 0;
    double largest = 0;

    void add(double ms) {
        ++counts[std::clamp(int(ms * 10), 0, Steps)];
        ++total;
        sum += ms;
        largest = std::max(largest, ms);
    }
    double percentile(int percent) const {
        long seen = 0;
        for (int step = 0; step <= Steps; ++step) {
            seen += counts[step];
            if (seen * 100 >= total * percent)
                return step / 10.0;
        }
        return largest;
    }
    // The mean, the 95th percentile and the largest against their targets;
    // a target of 0 is none.
    void print(const char* what, double meanTarget, double percentileTarget,
               double largestTarget) const {
        if (total == 0) {
            std::printf("%s: no updates seen\n", what);
            return;
        }
        std::printf("%s (%ld packets):\n", what, total);
        const std::pair<const char*, std::pair<double, double>> figures[] = {
            {"  mean", {sum / double(total), meanTarget}},
            {"  95 %", {percentile(95), percentileTarget}},
            {"  max", {largest, largestTarget}}};
        for (const auto& [name, figure] : figures) {
            if (figure.second > 0)
                printFigure(name, figure.first, "ms", figure.second);
            else
                std::printf("%-24s %8.2f ms\n", name, figure.first);
        }
    }
};

// Packets of one kind waiting for their widget to be painted.
struct Waiting {
    struct Packet {
        qint64 arrivalMs;
        double processingMs;
    };
    std::vector<Packet> packets;
    int paintsSeen = 0;

    // Without a new paint the packets go on waiting. A paint settles all that wait, since one
    // frame shows them together. A packet that arrived at 1007 and was painted at 1024, with 0.3
    // ms of processing and 2 ms of painting, counts 17 + 0.3 + 2 = 19.3 ms.
    void settle(const PaintWatch& watch, double paintingMs, Latencies& latencies) {
        if (watch.paints == paintsSeen)
            return;
        paintsSeen = watch.paints;
        for (const Packet& packet : packets)
            latencies.add(double(watch.lastPaintMs - packet.arrivalMs) + packet.processingMs +
                          paintingMs);
        packets.clear();
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    test::quietPlatformWarnings();
    const int minutes = argc > 1 ? std::max(1, atoi(argv[1])) : 60;

    QTemporaryDir dir;
    VirtualClock clock;
    SilentTone tone;
    NoShell shell;
    SimulatedPortLister ports;
    SimulatedPortFactory factory(ports);
    QSettings settings(dir.filePath(QStringLiteral("Myovera.conf")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Language"), 1);
    Program program(Edition(Edition::Workstation),
                    Platform{clock, tone, shell, settings, ports, factory, dir.path(),
                             dir.filePath(QStringLiteral("DB/Myovera_V_1_0.db"))});
    program.show();
    QObject devices;
    auto* device = new DeviceSimulator(clock, &devices);
    device->setMeasuring(true);
    ports.addPort(QStringLiteral("rfcomm0"), device);

    // Examiner, live task, automatic search, the device's configuration,
    // live display, dynamic page.
    MainWindow& main = program.mainWindow();
    samplerows::addExaminer(program.database()->tables(), QStringLiteral("Bench"));
    MainWindowDriver(main).next();
    MainWindowDriver(main).taskButton(2);
    child<QRadioButton>(main, "PDJXPRadioButt_BTComAuto")->click();
    MainWindowDriver(main).next();
    MainWindowDriver(main).next();
    DiagramPages& pages = *child<DiagramPages>(main, "PDJXPPageControl_Diag");
    pages.setCurrentIndex(1);
    clock.advance(1000);
    auto* port = program.deviceLink().findChild<SerialPort*>();
    if (program.engineState().CurrentState != 43 || !pages.dynamicDisplayChecked() || !port) {
        std::fprintf(stderr, "the live display did not come up\n");
        return 1;
    }
    // From here the bench plays the device.
    device->setSilent(true);

    devicepackets::LiveContent dynamicSample;
    dynamicSample.status = 0x02 | 0x08;
    dynamicSample.battery = 80;
    devicepackets::LiveContent figureUpdate = dynamicSample;
    figureUpdate.status = 0x03 | 0x08;
    devicepackets::LiveContent staticSample = dynamicSample;
    staticSample.status = 0x01 | 0x08;
    std::array<quint8, devicepackets::SpectrumBinCount> bins{};

    PaintWatch chartPaints(clock, pages.dynamicChart);
    PaintWatch facePaints(clock, &program.biofeedbackWindow());
    Waiting chartWaiting;
    Waiting faceWaiting;
    Latencies chartLatency;
    Latencies faceLatency;

    // A full trace first, so that the memory at start holds it.
    for (int i = 0; i < 1200; ++i)
        Q_EMIT port->bytesReceived(devicepackets::live(dynamicSample));
    clock.advance(100);
    const long startKb = residentKb();
    const int startStaticPoints = pages.staticChart->pointCount();

    const qint64 begin = clock.tickMs();
    const std::clock_t cpuBegin = std::clock();
    QElapsedTimer wall;
    wall.start();
    const qint64 packets = qint64(minutes) * 60 * PacketsPerSecond;
    long tenthKb = startKb;
    for (qint64 i = 0; i < packets; ++i) {
        if (i == packets / 10)
            tenthKb = residentKb();
        const qint64 due = begin + i * 1000 / PacketsPerSecond;
        QElapsedTimer painting;
        painting.start();
        clock.advance(due - clock.tickMs());
        const double paintingMs = double(painting.nsecsElapsed()) / 1e6;
        chartWaiting.settle(chartPaints, paintingMs, chartLatency);
        faceWaiting.settle(facePaints, paintingMs, faceLatency);

        const int slot = int(i % PacketsPerSecond);
        const qint64 second = (due - begin) / 1000;
        const double phase = double(due) / 997.0;
        QByteArray packet;
        Waiting* waiting = nullptr;
        if (slot < DynamicPerSecond) {
            dynamicSample.eaRel = quint16(100 + 60 * std::sin(phase * 7));
            dynamicSample.eaRms = quint16(400 + dynamicSample.eaRel);
            dynamicSample.medianFrequency = 60;
            packet = devicepackets::live(dynamicSample);
            waiting = &chartWaiting;
        } else if (slot < DynamicPerSecond + SpectraPerSecond) {
            for (int j = 0; j < devicepackets::SpectrumBinCount; ++j)
                bins[j] = quint8(40 + 30 * std::sin(phase + j));
            packet = devicepackets::spectrum(bins);
        } else if (second % StaticEverySeconds == 0) {
            staticSample.staticValue = quint16(35 + 25 * std::sin(phase / 60));
            packet = devicepackets::live(staticSample);
            waiting = &faceWaiting;
        } else {
            figureUpdate.trend = quint8(45 + 20 * std::sin(phase / 5));
            packet = devicepackets::live(figureUpdate);
            waiting = &faceWaiting;
        }
        QElapsedTimer processing;
        processing.start();
        Q_EMIT port->bytesReceived(packet);
        if (waiting)
            waiting->packets.push_back({clock.tickMs(), double(processing.nsecsElapsed()) / 1e6});
    }
    clock.advance(100);
    const double cpuSeconds = double(std::clock() - cpuBegin) / CLOCKS_PER_SEC;
    const long endKb = residentKb();
    const int endStaticPoints = pages.staticChart->pointCount();
    const double dataSeconds = minutes * 60.0;

    std::printf("%d minutes of data, %lld packets, %.1f s on the wall clock\n", minutes,
                static_cast<long long>(packets), double(wall.elapsed()) / 1000);
    std::printf("CPU time per second of data: %.2f ms\n", cpuSeconds * 1000 / dataSeconds);
    printFigure("share of one core", cpuSeconds * 100 / dataSeconds, "%", CorePercentTarget);
    chartLatency.print("packet to chart", FrameMs / 2, FrameMs, 0);
    faceLatency.print("packet to face", FaceMsTarget, FaceMsTarget, FaceMsTarget);
    std::printf("chart paints %d, face paints %d\n", chartPaints.paints, facePaints.paints);
    std::printf("memory: %ld kB at start, %ld kB after a tenth, %ld kB at end; static chart %d -> "
                "%d points\n",
                startKb, tenthKb, endKb, startStaticPoints, endStaticPoints);
    return 0;
}
