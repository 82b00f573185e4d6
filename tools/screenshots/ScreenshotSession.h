#pragma once

// What the screenshot tool's shooting functions share: a fresh program of
// either edition on virtual time, and the folder the pictures go to.

#include "app/Program.h"
#include "db/Records.h"
#include "device/DeviceSimulator.h"
#include "device/SimulatedPortLister.h"
#include "device/SimulatedSerialPort.h"
#include "platform/Shell.h"
#include "platform/SilentTone.h"
#include "platform/VirtualClock.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <memory>

namespace myovera::screenshots {

class NoShell final : public Shell {
public:
    int openDocument(const QString&) override { return 0; }
    bool openUrl(const QString&) override { return true; }
    bool startProgram(const QString&, const QStringList&) override { return true; }
};

inline const char* const LanguageCodes[] = {"de", "en", "nl", "fr"};

// "_de", "_en"... for a picture's name.
inline QString languageSuffix(int language) {
    return QLatin1Char('_') + QLatin1String(LanguageCodes[language]);
}

class Shooter {
public:
    explicit Shooter(QString folder) : folder_(std::move(folder)) {}

    QString filePath(const QString& name) const { return QDir(folder_).filePath(name); }

    void save(QWidget& window, const QString& name) {
        QApplication::processEvents();
        saveImage(window.grab().toImage(), name);
    }

    void saveImage(const QImage& image, const QString& name) {
        const QString file = filePath(name + QStringLiteral(".png"));
        image.save(file);
        std::printf("%s\n", qPrintable(file));
    }

private:
    QString folder_;
};

struct Session {
    Session(Edition::Kind edition, int language)
        : settings(dir.filePath(QStringLiteral("Myovera.conf")), QSettings::IniFormat) {
        settings.setValue(QStringLiteral("Language"), language);
        program = std::make_unique<Program>(
            Edition(edition), Platform{clock, tone, shell, settings, ports, factory, dir.path(),
                                       dir.filePath(QStringLiteral("DB/Myovera_V_1_0.db"))});
        program->show();
        QApplication::processEvents();
    }

    // A device that is measuring already, on the port rfcomm0.
    DeviceSimulator* addMeasuringDevice() {
        auto* device = new DeviceSimulator(clock, &devices);
        device->setMeasuring(true);
        ports.addPort(QStringLiteral("rfcomm0"), device);
        return device;
    }

    QTemporaryDir dir;
    VirtualClock clock;
    SilentTone tone;
    NoShell shell;
    SimulatedPortLister ports;
    SimulatedPortFactory factory{ports};
    QSettings settings;
    QObject devices; // outlives the program, which talks to them until it ends
    std::unique_ptr<Program> program;
};

// An examiner and a patient in the workstation edition's database, both
// current; the patient.
Patient addExaminerAndPatient(Program& program);
// The examiner alone, current.
void addExaminer(Program& program);

// The compact edition's road to the live display, with a measuring device.
DeviceSimulator* reachCompactLiveDisplay(Session& session);

// The measurement list, the evaluation chart, the comparison and the
// reports (EvaluationShots.cpp).
void shootEvaluation(Shooter& shooter, int language);

// The tray icon, its menu and quiet time (TrayShots.cpp).
void shootTrayAndQuietTime(Shooter& shooter, int language);

// The port chooser with a paired Bluetooth device and the Bluetooth help
// (BluetoothShots.cpp).
void shootBluetooth(Shooter& shooter, int language);

// The restore window of the automatic backups, and the server window after
// tests of encrypted connections (BackupShots.cpp).
void shootBackupRestore(Shooter& shooter, int language);
void shootServerEncryption(Shooter& shooter, int language);

} // namespace myovera::screenshots
