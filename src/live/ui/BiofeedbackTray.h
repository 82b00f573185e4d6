#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class QAction;
class QIcon;
class QMenu;
class QSystemTrayIcon;

namespace myovera {

class WorkingTexts;

// The tray icon while the biofeedback window is on the desktop: a face in
// the face's colour, the tension and trend in its tooltip, and the menu that
// the biofeedback window also opens on a right click. Where the desktop has
// no tray the icon never shows and the menu is still there.
class BiofeedbackTray final : public QObject {
    Q_OBJECT
public:
    BiofeedbackTray(bool compactEdition, QObject* parent = nullptr);
    ~BiofeedbackTray() override;

    void retranslate(const WorkingTexts& texts);

    // The tension risk in percent and the trend in words; none while no data
    // arrive (a grey face).
    void setReading(std::optional<int> tensionPercent, const QString& trend);
    // Quiet time and what it says (until when).
    void setQuietTime(bool on, const QString& note);
    void setBiofeedbackShowing(bool showing);

    void setVisible(bool visible);
    QSystemTrayIcon& icon() { return *icon_; }
    QMenu& menu() { return *menu_; }

    QAction* showBiofeedbackAction;
    QAction* quietHalfHourAction;
    QAction* quietHourAction;
    QAction* quietUntilEndedAction;
    QAction* endQuietTimeAction;
    QAction* openMainWindowAction; // the workstation edition only
    QAction* closeProgramAction;

private:
    void updateToolTip();

    std::unique_ptr<QMenu> menu_;
    QMenu* quietMenu_;
    QSystemTrayIcon* icon_;
    const WorkingTexts* texts_ = nullptr;
    std::optional<int> tension_;
    QString trend_;
    QString quietNote_;
    bool biofeedbackShowing_ = false;
    bool iconDrawn_ = false;
};

// The tray's picture: the face for the tension, grey without one.
QIcon trayFaceIcon(std::optional<int> tensionPercent);

} // namespace myovera
