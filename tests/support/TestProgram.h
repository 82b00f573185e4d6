#pragma once

#include "RecordingShell.h"
#include "RecordingTone.h"
#include "TestServer.h"
#include "app/Program.h"
#include "db/MeasurementRecord.h"
#include "device/DeviceRecords.h"
#include "device/DeviceSimulator.h"
#include "device/SimulatedPortLister.h"
#include "device/SimulatedSerialPort.h"
#include "platform/VirtualClock.h"

#include <QSettings>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace myovera::test {

// A fresh program of either edition on virtual time, with recorded tones and
// shell requests and its own settings file. When the tests run on the server
// (testsUseServer), the workstation's database is a schema of its own there. The stored language is
// English unless the test asks for another value (an invalid QVariant: nothing stored, so start-up
// shows the language chooser).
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
    // Stores a measurement of the current patient by the current examiner in
    // the workstation edition's database, with the device's records as given;
    // false when the database refused it.
    bool storeMeasurement(const MeasurementRecord& record, const QString& note,
                          const DeviceConfiguration& configuration, const DeviceIdentity& identity);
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
    // The workstation's database when the tests run on the server.
    std::optional<ServerTestSchema> server;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<Program> program;
};

} // namespace myovera::test
