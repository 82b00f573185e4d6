// The settings file as it may be found (edited by hand, cut short, written by
// another version): every value the program reads back from it.
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

using namespace myovera;

namespace {
QTemporaryDir* folder = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = folder->filePath(QStringLiteral("Myovera.conf"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    QSettings settings(path, QSettings::IniFormat);
    const SettingsStore store(settings);
    store.readLanguage();
    store.readDatabasePath();
    store.readLastUser();
    store.readMiniWindowPos().fittedTo(QSize(1920, 1080));
    for (int n = 0; n <= 4; ++n)
        store.readLastWorkingPort(n);
    return 0;
}
