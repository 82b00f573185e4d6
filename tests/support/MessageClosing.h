#pragma once

#include "app/MainWindow.h"
#include "app/Program.h"
#include "ui/windows/MessageWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace myovera::test {

// Closes the next alarm the message window shows, as the user would with
// its button, and keeps its text in shown.
inline void closeNextAlarm(Program& program, QString* shown) {
    auto* poll = new QTimer(&program.mainWindow());
    QObject::connect(poll, &QTimer::timeout, [&program, poll, shown] {
        MessageWindow& message = program.messageWindow();
        if (!message.isVisible() || message.currentKind() != quint8(MessageKind::Alarm))
            return;
        *shown = message.messageLabel->text();
        poll->deleteLater();
        message.closeButton->click();
    });
    poll->start(1);
}

} // namespace myovera::test
