#pragma once

#include <QPixmap>

namespace myovera {

enum class InstructionStep {
    Placement, // where the electrode pad goes
    Posture,   // how to sit during the calibration
};

// The picture of a step for an application (1 shoulder, 2 forearm); a null
// pixmap for any other application.
QPixmap instructionPicture(InstructionStep step, quint8 application);

} // namespace myovera
