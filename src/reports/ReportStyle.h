#pragma once

#include <QColor>
#include <QTextBlockFormat>
#include <QTextCharFormat>

class QTextDocument;

namespace myovera {

// The report's style sheet. Text styles and paragraph styles keep the
// numbers reports have always used for them.
enum class TextStyle {
    Normal = 0,     // "Normal text": Arial
    Heading = 1,    // Arial, bold, blue
    Subheading = 2, // Arial, bold, navy
    Keywords = 3,   // Arial, italic, maroon
    Jump1 = 4,      // hyperlinks: Arial, underlined, green
    Jump2 = 5,
};

enum class ParagraphStyle {
    Normal = 0,
    Centred = 1,
};

QTextCharFormat textStyle(TextStyle style);
QTextBlockFormat paragraphStyle(ParagraphStyle style);

// The colour of the rules that set off the report's head and the patient.
inline const QColor RuleColour{0, 0, 255};

// Gives document the report's default font and teaches its layout the
// report's objects (pictures and rules). Safe to call again.
void prepareReportDocument(QTextDocument& document);

} // namespace myovera
