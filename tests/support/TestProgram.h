#pragma once

#include "RecordingShell.h"
#include "RecordingTone.h"
#include "app/Program.h"
#include "device/DeviceSimulator.h"
#include "device/SimulatedPortLister.h"
#include "device/SimulatedSerialPort.h"
#include "platform/VirtualClock.h"

#include <QSettings>
#include <QTemporaryDir>
#include <memory>

namespace myovera::test {

// A fresh program of either edition on virtual time, with recorded tones and
// shell requests and its own settings file. The stored language is English
// unless the test asks for another value (an invalid QVariant: nothing
// stored, so start-up shows the language chooser).
class TestProgram {
public:
    explicit TestProgram(Edition::Kind edition, const QVariant& storedLanguage = 1);
    ~TestProgram();

    Program& operator*() { return *program; }
    Program* operator->() { return program.get(); }

    // Shows the main window and processes the resulting events.
    void show();
    // A new examiner in the workstation edition's database.
    void addExaminer(const QString& name);
    // A simulated device behind a new port of the simulated system.
    DeviceSimulator* addDevice(const QString& port);
    QString settingsFile() const;

    QTemporaryDir directory;
    VirtualClock clock;
    RecordingTone tone;
    RecordingShell shell;
    SimulatedPortLister ports;
    SimulatedPortFactory portFactory{ports};
    QObject devices; // owns the simulated devices
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<Program> program;
};

} // namespace myovera::test
