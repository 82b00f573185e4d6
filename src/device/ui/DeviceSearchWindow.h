#pragma once

#include "workflow/ConnectionWindow.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace myovera {

class DeviceLink;
class WorkingTexts;

// The small window shown while the link searches the device: what it is
// doing, and a button to stop.
class DeviceSearchWindow final : public QWidget, public ConnectionWindow {
    Q_OBJECT
public:
    DeviceSearchWindow(DeviceLink& link, QWidget* mainWindow);

    // Shown on top of the disabled main window while a search runs.
    void showSearching() override;
    void retranslate(const WorkingTexts& texts);
    void setBackgroundColour(const QColor& colour);

    QLabel* statusLabel;
    QPushButton* cancelButton;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void finishSearching();

    DeviceLink& link_;
    QWidget* mainWindow_;
};

} // namespace myovera
