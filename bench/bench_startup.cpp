// Start-up to the first shown state, for both editions; the workstation
// edition creates its empty database on every run (the first-start road).
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_startup [runs]
// Target: under 300 ms on the development machine.
#include "Targets.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "device/SimulatedPortLister.h"
#include "device/SimulatedSerialPort.h"
#include "platform/Shell.h"
#include "platform/SilentTone.h"
#include "platform/SystemClock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace myovera;
using myovera::bench::underTarget;

namespace {

constexpr double TargetMs = 300;

// Every run is a first start: fresh settings (English chosen, no database
// path remembered from an earlier run's folder) and a new database folder.
double startOnce(Edition edition) {
    QTemporaryDir settingsDir;
    const QString settingsFile = settingsDir.filePath(QStringLiteral("Myovera.conf"));
    QSettings(settingsFile, QSettings::IniFormat).setValue(QStringLiteral("Language"), 1);

    QElapsedTimer timer;
    timer.start();
    SystemClock clock;
    SilentTone tone;
    DesktopShell shell;
    QSettings settings(settingsFile, QSettings::IniFormat);
    SimulatedPortLister ports;
    SimulatedPortFactory factory(ports);
    QTemporaryDir databaseDir;
    Program program(edition,
                    Platform{clock, tone, shell, settings, ports, factory, QDir::tempPath(),
                             databaseDir.filePath(QStringLiteral("Myovera_V_1_0.db"))});
    program.show();
    QApplication::processEvents();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    program.mainWindow().hide();
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer total;
    total.start();
    QApplication app(argc, argv);
    const double applicationMs = double(total.nsecsElapsed()) / 1e6;
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    std::printf("QApplication construction: %.1f ms (before the program: no target)\n",
                applicationMs);
    for (const auto& [name, edition] : {std::pair{"workstation", Edition(Edition::Workstation)},
                                        std::pair{"compact", Edition(Edition::Compact)}}) {
        std::vector<double> times;
        for (int i = 0; i < runs; ++i)
            times.push_back(startOnce(edition));
        const double first = times.front();
        std::sort(times.begin(), times.end());
        const double median = times[times.size() / 2];
        std::printf("%-12s first start %7.1f ms  %s\n", name, first,
                    underTarget(first, TargetMs, "ms").c_str());
        std::printf("%-12s median      %7.1f ms  worst %.1f ms of %d runs  %s\n", name, median,
                    times.back(), runs, underTarget(median, TargetMs, "ms").c_str());
    }
    return 0;
}
