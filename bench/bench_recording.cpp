// Twelve hours of a live session written as EDF+ at the device's full live
// rate (100 dynamic samples a second, a figure update every second, a static
// sample every ten seconds), on virtual time, with an event every minute.
// Prints the CPU time the recording costs per second of session (on top of
// the live display, which bench_live measures), the file's size and the
// memory at the start, after an hour and at the end.
// Run (a Release build): build/bench/bench_recording [hours] [folder]
// Targets: under 1 % of one core; no growth of memory after the first hour.
#include "ProcessMemory.h"
#include "Targets.h"
#include "live/LiveState.h"
#include "recording/LiveRecording.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>

using namespace myovera;
using myovera::bench::noneTarget;
using myovera::bench::residentKb;
using myovera::bench::underTarget;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int hours = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 12;
    QTemporaryDir temporary;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.path();
    const QString file = QDir(folder).filePath(QStringLiteral("bench_session.edf"));

    const long startKb = residentKb();
    long afterAnHourKb = startKb;
    LiveRecording recording;
    const std::clock_t cpuStart = std::clock();
    if (!recording.start(file, 0, QDateTime::currentDateTime(), {})) {
        std::fprintf(stderr, "%s\n", qPrintable(recording.errorString()));
        return 1;
    }
    const qint64 sessionMs = qint64(hours) * 3600 * 1000;
    for (qint64 ms = 0; ms < sessionMs; ms += 10) {
        const quint16 wave = quint16((ms / 10) % 4000);
        bool written = recording.addDynamic(ms, DynamicSample{wave, quint16(wave / 2), 60});
        if (ms % 1000 == 0)
            written = written && recording.addTrend(ms, 45);
        if (ms % 10'000 == 0)
            written = written && recording.addStatic(ms, int((ms / 10'000) % 100));
        if (ms % 60'000 == 0)
            recording.annotate(ms, QStringLiteral("Display: dynamic page"));
        if (!written) {
            std::fprintf(stderr, "%s\n", qPrintable(recording.errorString()));
            return 1;
        }
        if (ms == 3'600'000)
            afterAnHourKb = residentKb();
    }
    recording.finish(sessionMs);
    const double cpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const double percent = 100.0 * cpuSeconds / (double(sessionMs) / 1000.0);
    std::printf("%d hours of session, %lld records, %.1f MB\n", hours, recording.recordsWritten(),
                QFileInfo(file).size() / 1e6);
    std::printf("CPU time: %.2f s, %.3f %% of one core %s\n", cpuSeconds, percent,
                underTarget(percent, 1, "%").c_str());
    const long endKb = residentKb();
    std::printf("memory: %ld kB at start, %ld kB after an hour, %ld kB at end, %+ld kB after the "
                "first hour %s\n",
                startKb, afterAnHourKb, endKb, endKb - afterAnHourKb,
                noneTarget(double(endKb - afterAnHourKb)).c_str());
    return 0;
}
