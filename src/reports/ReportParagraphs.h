#pragma once

#include <QList>
#include <QString>
#include <QTextCharFormat>

class QTextBlock;

namespace myovera {

// A paragraph as the file writers see it: pieces of text in one format, and
// objects (pictures, rules), each a piece of its own whose text is the one
// object replacement character.
struct ParagraphPiece {
    QTextCharFormat format;
    QString text;

    bool isObject() const { return text == QChar::ObjectReplacementCharacter; }
};

QList<ParagraphPiece> paragraphPieces(const QTextBlock& block);

} // namespace myovera
