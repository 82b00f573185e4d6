#pragma once

#include <QString>

namespace myovera {

// A message the link wants the user to see; the program shows it in the
// message window (the kinds are the message window's kinds).
struct Notice {
    enum Kind : quint8 { Info = 0, Caution = 1, Alarm = 2 };

    QString text;
    int durationSeconds = 0;
    bool greyOut = false;
    Kind kind = Info;
    bool closeButton = false;

    // A wait message while a device exchange runs.
    static Notice waiting(const QString& text) { return {text, 0, true, Info, false}; }
    // A failure of a device exchange.
    static Notice failure(const QString& text, bool greyOut) {
        return {text, 10, greyOut, Alarm, true};
    }
    // A notice the user closes, over a greyed main window.
    static Notice blocking(const QString& text, Kind kind) { return {text, 0, true, kind, true}; }
};

} // namespace myovera
