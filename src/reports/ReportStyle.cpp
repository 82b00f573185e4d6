/*
 * Builds the character and block formats of the report's styles and sets a document up for them.
 * Each format is made from scratch and returned by value; the text styles and the document's
 * default font take family and size from the same two constants, so unstyled text matches Normal.
 */
#include "ReportStyle.h"

#include "ReportObjects.h"

#include <QTextDocument>

namespace myovera {

namespace {

const QString ReportFont = QStringLiteral("Arial");
constexpr qreal ReportFontPoints = 10;

} // namespace

QTextCharFormat textStyle(TextStyle style) {
    QTextCharFormat format;
    format.setFontFamilies({ReportFont});
    format.setFontPointSize(ReportFontPoints);
    format.setFontWeight(QFont::Normal);
    format.setFontItalic(false);
    format.setFontUnderline(false);
    format.setForeground(QColor(Qt::black));
    // Weight, italics, underline and colour were set above even where plain, so merging Normal
    // over a heading takes its bold and blue away.
    switch (style) {
    case TextStyle::Normal:
        break;
    case TextStyle::Heading:
        format.setFontWeight(QFont::Bold);
        format.setForeground(QColor(0, 0, 255));
        break;
    case TextStyle::Subheading:
        format.setFontWeight(QFont::Bold);
        format.setForeground(QColor(0, 0, 128));
        break;
    case TextStyle::Keywords:
        format.setFontItalic(true);
        format.setForeground(QColor(128, 0, 0));
        break;
    case TextStyle::Jump1:
    case TextStyle::Jump2:
        format.setFontUnderline(true);
        format.setForeground(QColor(0, 128, 0));
        // Marks the text as an anchor only; the link's target is not set here.
        format.setAnchor(true);
        break;
    }
    return format;
}

QTextBlockFormat paragraphStyle(ParagraphStyle style) {
    QTextBlockFormat format;
    format.setAlignment(style == ParagraphStyle::Centred ? Qt::AlignHCenter : Qt::AlignLeft);
    return format;
}

void prepareReportDocument(QTextDocument& document) {
    QFont font(ReportFont);
    font.setPointSizeF(ReportFontPoints);
    document.setDefaultFont(font);
    registerReportObjects(document);
}

} // namespace myovera
