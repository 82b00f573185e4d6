#include "ProgramMain.h"

#include "Program.h"
#include "platform/AudioTone.h"
#include "platform/Shell.h"
#include "platform/SystemClock.h"

#include <QApplication>
#include <QSettings>

namespace myovera {

int runProgram(Edition edition, int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velmo"));
    QApplication::setApplicationName(QStringLiteral("Myovera"));
    QApplication::setApplicationVersion(QStringLiteral("1.20"));

    SystemClock clock;
    AudioTone tone;
    DesktopShell shell;
    QSettings settings(QStringLiteral("Velmo"), QStringLiteral("Myovera"));
    const Platform platform{clock, tone, shell, settings, QApplication::applicationDirPath()};

    int result = 0;
    {
        Program program(edition, platform);
        program.show();
        result = QApplication::exec();
    }
    tone.drain(1500); // the closing tones
    return result;
}

} // namespace myovera
