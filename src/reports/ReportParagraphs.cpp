/*
 * Cuts a paragraph's fragments into runs of text and single objects in reading order, so that
 * callers need not search text for object characters.
 */
#include "ReportParagraphs.h"

#include "ReportObjects.h"

#include <QTextBlock>

namespace myovera {

QList<ParagraphPiece> paragraphPieces(const QTextBlock& block) {
    QList<ParagraphPiece> pieces;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        const bool object = isPicture(format) || isRule(format);
        QString text;
        for (QChar c : it.fragment().text()) {
            if (c != QChar::ObjectReplacementCharacter) {
                text += c;
                continue;
            }
            // An object character without an object of ours draws nothing.
            if (!text.isEmpty())
                pieces.append({format, text});
            // Text after the object starts afresh: "ab", object, "c" gives three pieces, or two
            // when the format names no object.
            text.clear();
            if (object)
                pieces.append({format, QString(c)});
        }
        if (!text.isEmpty())
            pieces.append({format, text});
    }
    return pieces;
}

} // namespace myovera
