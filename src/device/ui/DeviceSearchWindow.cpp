/*
 * Shows the progress of a device search and lets the user stop it. showSearching disables the main
 * window and brings this one up; from then on the link's signals drive it, filling the status line
 * and finally running finishSearching, which gives the main window back. The button, Escape and a
 * close by the window manager all end in DeviceLink::cancelSearch. The constructor sets no title
 * or button text, so retranslate has to run before the window is shown.
 */
#include "DeviceSearchWindow.h"

#include "device/link/DeviceLink.h"
#include "i18n/MessageCatalogue.h"
#include "ui/Style.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace myovera {

DeviceSearchWindow::DeviceSearchWindow(DeviceLink& link, QWidget* mainWindow)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowStaysOnTopHint),
      link_(link), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("TForm_USB_COM"));
    setAutoFillBackground(true);
    setFixedSize(289, 91);

    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("PDJLabel_ConnectionStatus"));
    statusLabel->setWordWrap(true);
    statusLabel->setAlignment(Qt::AlignCenter);
    statusLabel->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px;"));
    cancelButton = new QPushButton(this);
    cancelButton->setObjectName(QStringLiteral("PDJXPButt_Cancel"));
    cancelButton->setStyleSheet(style::buttonSheet(false));
    cancelButton->setMinimumWidth(110);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addWidget(statusLabel, 1);
    layout->addWidget(cancelButton, 0, Qt::AlignHCenter);

    connect(&link_, &DeviceLink::searchStatusChanged, statusLabel, &QLabel::setText);
    connect(&link_, &DeviceLink::searchWindowClosed, this, &DeviceSearchWindow::finishSearching);
    // A reconnection also reports busy while this window may be hidden, so the main window gets
    // the wait cursor too. The cast gives both list elements the same type, which the braced list
    // needs.
    connect(&link_, &DeviceLink::busyChanged, this, [this](bool busy) {
        for (QWidget* window : {static_cast<QWidget*>(this), mainWindow_}) {
            if (busy)
                window->setCursor(Qt::WaitCursor);
            else
                window->unsetCursor();
        }
    });
    connect(cancelButton, &QPushButton::clicked, &link_, &DeviceLink::cancelSearch);
}

void DeviceSearchWindow::retranslate(const WorkingTexts& texts) {
    setWindowTitle(texts[msg::ConnectionWindowTitle]);
    cancelButton->setText(texts[msg::ConnectionCancelButton]);
}

void DeviceSearchWindow::setBackgroundColour(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
}

void DeviceSearchWindow::showSearching() {
    statusLabel->clear();
    mainWindow_->setEnabled(false);
    // Subtracting the window's own centre turns the screen centre into a top-left corner: on a
    // free area of 1920 x 1040 at the origin, (959, 519) - (144, 45) gives (815, 474). Without a
    // screen the position stays as it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
    cancelButton->setFocus();
}

// May run twice for one search, from closeEvent and from the link's signal; repeating it changes
// nothing.
void DeviceSearchWindow::finishSearching() {
    hide();
    mainWindow_->setEnabled(true);
    // The keyboard goes on where it was before the search.
    if (mainWindow_->isVisible())
        mainWindow_->activateWindow();
}

// Qt can deliver a close event to a hidden window as well; the visibility test keeps that from
// cancelling anything.
void DeviceSearchWindow::closeEvent(QCloseEvent* event) {
    // Closing by the window manager stops the search like the cancel button.
    if (isVisible())
        link_.cancelSearch();
    finishSearching();
    event->accept();
}

void DeviceSearchWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        link_.cancelSearch();
    else
        QWidget::keyPressEvent(event);
}

} // namespace myovera
