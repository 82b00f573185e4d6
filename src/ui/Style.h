#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace myovera::style {

// The two editions' window colours.
inline const QColor WorkstationBackground{192, 220, 192};
inline const QColor CompactBackground{166, 202, 240};
inline const QColor Navy{0, 0, 128};
inline const QColor HighlightTask{255, 174, 94};

// Style sheet of a push button in the orange (current task) or the silver
// scheme, shared by task and bottom buttons so that the program looks alike.
QString buttonSheet(bool orange);

// A picture (SVG) at its own size, drawn for the screen's pixel ratio so that
// it stays sharp at a scale factor of 2.
QPixmap sharpPicture(const QString& path);

// An icon (SVG) drawn in the sizes desktops ask for.
QIcon drawnIcon(const QString& path);

} // namespace myovera::style
