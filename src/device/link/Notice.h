#pragma once

#include "i18n/MessageKind.h"

#include <QString>

namespace myovera {

// A message the link wants the user to see; the program shows it in the
// message window.
struct Notice {
    QString text;
    int durationSeconds = 0;
    bool greyOut = false;
    MessageKind kind = MessageKind::Info;
    bool closeButton = false;

    // A wait message while a device exchange runs.
    static Notice waiting(const QString& text) { return {text, 0, true, MessageKind::Info, false}; }
    // A failure of a device exchange.
    static Notice failure(const QString& text, bool greyOut) {
        return {text, 10, greyOut, MessageKind::Alarm, true};
    }
    // A notice the user closes, over a greyed main window.
    static Notice blocking(const QString& text, MessageKind kind) {
        return {text, 0, true, kind, true};
    }
};

} // namespace myovera
