// Hours of virtual time through the real windows of both editions while the
// simulated device cycles through every fault it offers: corrupt checksums,
// split reads, noise between packets, silence and return, a port that
// disappears and comes back, the device stopping and starting its
// measurement, overload, and a battery running down. Every fault lasts two
// minutes of a ten-minute cycle; at the end of the cycle the link must be
// connected again and packets coming in, by itself. Prints, per edition, the
// faults the program did not recover from, the memory after the first hour
// and at the end, and the open files at both times. A crash ends the bench.
// Run (a Release build): QT_QPA_PLATFORM=offscreen build/bench/bench_soak [hours]
// Targets: no crash, every fault recovered, memory growth under 1 MB per
// hour after the first, no growth in open files.
#include "ProcessMemory.h"
#include "Targets.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "device/DeviceSimulator.h"
#include "device/LinkState.h"
#include "device/link/DeviceLink.h"
#include "support/MainWindowDriver.h"
#include "support/QuestionAnswering.h"
#include "support/QuietPlatformWarnings.h"
#include "support/TestProgram.h"
#include "workflow/WorkflowEngine.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRadioButton>
#include <cstdio>
#include <functional>

using namespace myovera;
using namespace myovera::test;
using myovera::bench::noneTarget;
using myovera::bench::residentKb;
using myovera::bench::underTarget;

namespace {

constexpr qint64 Minute = 60'000;
constexpr qint64 CycleMs = 10 * Minute;
constexpr qint64 FaultMs = 2 * Minute;
const QString Port = QStringLiteral("rfcomm0");

qsizetype openFiles() {
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
        .size();
}

struct Fault {
    const char* name;
    std::function<void(TestProgram&, DeviceSimulator&, qint64 sinceStartMs)> during;
    std::function<void(TestProgram&, DeviceSimulator&)> end;
};

QList<Fault> faults() {
    return {
        {"corrupt checksums",
         [](TestProgram&, DeviceSimulator& d, qint64) { d.setBadChecksums(true); },
         [](TestProgram&, DeviceSimulator& d) { d.setBadChecksums(false); }},
        {"split reads", [](TestProgram&, DeviceSimulator& d, qint64) { d.setSplitReads(true); },
         [](TestProgram&, DeviceSimulator& d) { d.setSplitReads(false); }},
        {"noise between packets",
         [](TestProgram&, DeviceSimulator& d, qint64) { d.setGarbageBetweenPackets(true); },
         [](TestProgram&, DeviceSimulator& d) { d.setGarbageBetweenPackets(false); }},
        {"silence and return", [](TestProgram&, DeviceSimulator& d, qint64) { d.setSilent(true); },
         [](TestProgram&, DeviceSimulator& d) { d.setSilent(false); }},
        {"port gone and back",
         [](TestProgram& p, DeviceSimulator& d, qint64) {
             d.setSilent(true);
             p.ports.removePort(Port);
         },
         [](TestProgram& p, DeviceSimulator& d) {
             p.ports.addPort(Port, &d);
             d.setSilent(false);
         }},
        {"measurement stopped and started",
         [](TestProgram&, DeviceSimulator& d, qint64) { d.setMeasuring(false); },
         [](TestProgram&, DeviceSimulator& d) { d.setMeasuring(true); }},
        {"overload", [](TestProgram&, DeviceSimulator& d, qint64) { d.setTension(100); },
         [](TestProgram&, DeviceSimulator& d) { d.setTension(std::nullopt); }},
        {"battery running down",
         [](TestProgram&, DeviceSimulator& d, qint64 since) {
             d.setBatteryReading(quint8(std::max<qint64>(0, 200 - since * 200 / FaultMs)));
         },
         [](TestProgram&, DeviceSimulator& d) { d.setBatteryReading(200); }},
    };
}

bool figuresReady = false;

struct Figures {
    QMap<QString, int> notRecovered;
    QMap<QString, int> linkLost; // the fault took the link down for a while
    long packets = 0;
    int cycles = 0;
    long startKb = 0;
    long firstHourKb = 0;
    long endKb = 0;
    qsizetype firstHourFiles = 0;
    qsizetype endFiles = 0;
};

Figures soak(Edition::Kind edition, int hours) {
    TestProgram program(edition);
    DeviceSimulator& device = *program.addDevice(Port);
    device.setMeasuring(true);
    program.show();
    MainWindow& main = program->mainWindow();
    if (edition == Edition::Workstation) {
        program.addExaminer(QStringLiteral("Soak"));
        MainWindowDriver(main).next();
    } else {
        MainWindowDriver(main).answer(2); // to the options, then the live task
        MainWindowDriver(main).next();
    }
    MainWindowDriver(main).taskButton(2);
    MainWindowDriver(main).automaticSearch();
    MainWindowDriver(main).next();
    MainWindowDriver(main).next();
    const Answering anyQuestion(true); // questions on the way get their first answer
    program.clock.advance(1000);
    figuresReady = program->engineState().CurrentState == 43;

    int validPackets = 0;
    QObject::connect(&program->deviceLink(), &DeviceLink::validPacketReceived,
                     [&validPackets] { ++validPackets; });

    Figures figures;
    figures.startKb = residentKb();
    const QList<Fault> all = faults();
    const qint64 end = qint64(hours) * 60 * Minute;
    for (qint64 cycleStart = 0; cycleStart < end; cycleStart += CycleMs) {
        const Fault& fault = all[figures.cycles % all.size()];
        bool lost = false;
        for (qint64 t = 0; t < FaultMs; t += 1000) {
            fault.during(program, device, t);
            program.clock.advance(1000);
            lost = lost || !program->link().DeviceConnected;
        }
        if (lost)
            ++figures.linkLost[QString::fromLatin1(fault.name)];
        fault.end(program, device);
        program.clock.advance(CycleMs - FaultMs - Minute);
        const int before = validPackets;
        program.clock.advance(Minute);
        if (!program->link().DeviceConnected || validPackets == before)
            ++figures.notRecovered[QString::fromLatin1(fault.name)];
        ++figures.cycles;
        if (cycleStart + CycleMs == 60 * Minute) {
            figures.firstHourKb = residentKb();
            figures.firstHourFiles = openFiles();
        }
    }
    figures.packets = validPackets;
    figures.endKb = residentKb();
    figures.endFiles = openFiles();
    return figures;
}

void print(const char* edition, const Figures& figures, int hours) {
    if (!figuresReady) {
        std::printf("%s: the live display did not come up\n", edition);
        return;
    }
    std::printf("%s: %d cycles of %d faults in %d h of virtual time, %ld valid packets\n", edition,
                figures.cycles, int(faults().size()), hours, figures.packets);
    for (auto it = figures.linkLost.cbegin(); it != figures.linkLost.cend(); ++it)
        std::printf("  link lost during: %s (%d times)\n", qPrintable(it.key()), it.value());
    int notRecovered = 0;
    for (int times : figures.notRecovered)
        notRecovered += times;
    std::printf("  faults not recovered by themselves: %d %s\n", notRecovered,
                noneTarget(notRecovered).c_str());
    for (auto it = figures.notRecovered.cbegin(); it != figures.notRecovered.cend(); ++it)
        std::printf("    %s (%d times)\n", qPrintable(it.key()), it.value());
    const double perHour =
        hours > 1 ? double(figures.endKb - figures.firstHourKb) / (hours - 1) : 0;
    std::printf("  memory at the start %ld KB, after the first hour %ld KB, at the end %ld KB,"
                " %+.0f KB per hour after the first %s\n",
                figures.startKb, figures.firstHourKb, figures.endKb, perHour,
                underTarget(perHour, 1024, "KB").c_str());
    const qsizetype moreFiles = figures.endFiles - figures.firstHourFiles;
    std::printf(
        "  open files after the first hour %lld, at the end %lld, %+lld after the first %s\n",
        qlonglong(figures.firstHourFiles), qlonglong(figures.endFiles), qlonglong(moreFiles),
        noneTarget(double(moreFiles)).c_str());
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quietPlatformWarnings();
    const int hours = argc > 1 ? std::max(2, atoi(argv[1])) : 10;
    print("workstation", soak(Edition::Workstation, hours), hours);
    print("compact", soak(Edition::Compact, hours), hours);
    return 0;
}
