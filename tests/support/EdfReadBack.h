#pragma once

#include <QJsonObject>
#include <QString>

namespace myovera::test {

// What MNE-Python (a reader that shares no code with the program) reads from
// an EDF+ file: "sfreq", "names", "signals" (name to values in physical
// units on the highest rate's grid), "annotations" ([onset s, text]),
// "start" and "subject" (the patient field: "id", "sex", "birthday",
// "name"). Empty when it cannot read the file.
QJsonObject readEdfBack(const QString& fileName);

} // namespace myovera::test
