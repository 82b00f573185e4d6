// The tray icon in its colours, its menu, and the biofeedback window during
// quiet time. Under a desktop with a tray (for example Xvfb with stalonetray
// on the xcb platform) the whole screen is taken as well.
#include "ScreenshotSession.h"
#include "live/ui/BiofeedbackTray.h"
#include "live/ui/BiofeedbackWindow.h"
#include "live/ui/LiveDisplay.h"

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QThread>

namespace myovera::screenshots {

namespace {

void saveMenu(Shooter& shooter, QMenu& menu, QPoint at, const QString& name) {
    menu.popup(at);
    QApplication::processEvents();
    shooter.save(menu, name);
}

} // namespace

void shootTrayAndQuietTime(Shooter& shooter, int language) {
    const QString suffix = languageSuffix(language);
    Session session(Edition::Compact, language);
    Program& program = *session.program;
    DeviceSimulator* device = reachCompactLiveDisplay(session);

    if (language == 0) {
        for (const auto& [name, tension] : {std::pair{"green", 8}, {"yellow", 25}, {"red", 60}}) {
            shooter.saveImage(trayFaceIcon(tension).pixmap(64, 64).toImage(),
                              QStringLiteral("tray_icon_%1").arg(QLatin1String(name)));
        }
        shooter.saveImage(trayFaceIcon(std::nullopt).pixmap(64, 64).toImage(),
                          QStringLiteral("tray_icon_no_data"));
    }

    LiveDisplay& live = program.liveDisplay();
    BiofeedbackTray& tray = live.tray();
    live.quietTime().start(QuietTime::Length::HalfHour);
    device->setTension(30);
    session.clock.advance(20'000);
    BiofeedbackWindow& window = program.biofeedbackWindow();
    shooter.save(window, QStringLiteral("biofeedback_quiet_time") + suffix);

    const QPoint at = window.geometry().bottomLeft();
    saveMenu(shooter, tray.menu(), at, QStringLiteral("tray_menu") + suffix);
    QMenu& quietMenu = *tray.menu().findChild<QMenu*>(QStringLiteral("Menu_QuietTime"));
    saveMenu(shooter, quietMenu, at, QStringLiteral("tray_menu_quiet_time") + suffix);
    quietMenu.hide();
    tray.menu().hide();

    if (QSystemTrayIcon::isSystemTrayAvailable() && QGuiApplication::primaryScreen()) {
        // The tray host needs a moment to dock the icon.
        for (int i = 0; i < 20; ++i) {
            QApplication::processEvents();
            QThread::msleep(50);
        }
        shooter.saveImage(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                          QStringLiteral("desktop_tray") + suffix);
    }
    live.quietTime().end();
}

} // namespace myovera::screenshots
