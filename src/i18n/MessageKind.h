#pragma once

#include <QtGlobal>

namespace myovera {

// How serious a message is: it decides the message window's colour and beep.
enum class MessageKind : quint8 { Info = 0, Caution = 1, Alarm = 2 };

} // namespace myovera
