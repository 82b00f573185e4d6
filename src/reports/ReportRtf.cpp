/*
 * Turns a report into the bytes of an RTF file in one pass over its paragraphs. The pass writes
 * the body and fills the font and colour tables as formats turn up; the header, which lists those
 * tables ahead of the text, is put together only afterwards. Pictures come in as finished RTF
 * groups, drawn on the spot or ahead of time, and are used up in document order, so the list must
 * hold one group for each picture in that order.
 */
#include "ReportRtf.h"

#include "ReportObjects.h"
#include "ReportParagraphs.h"
#include "ReportStyle.h"
#include "RtfPictures.h"
#include "db/Windows1252.h"
#include "platform/WholeFiles.h"

#include <QTextBlock>
#include <QTextDocument>
#include <cmath>
#include <utility>

namespace myovera {

namespace {

// A4 with 20 mm margins, in twips.
const QByteArray PageSetup =
    QByteArrayLiteral("\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134");

// RTF's rule is a paragraph border; its width is given in twips.
constexpr int RuleTwips = int(RuleThickness) * TwipsPerPixel;

QByteArray number(qint64 value) {
    return QByteArray::number(value);
}

// Fonts and colours are numbered in the file's tables in the order of their
// first use.
template <typename T> class Table {
public:
    // Appends value when it is new. Numbers already written into the body stay right because
    // entries are neither removed nor moved.
    int index(const T& value) {
        const qsizetype found = values_.indexOf(value);
        if (found >= 0)
            return int(found);
        values_.append(value);
        return int(values_.size() - 1);
    }
    const QList<T>& values() const { return values_; }

private:
    QList<T> values_;
};

// A character beyond ASCII: its Unicode number, then for readers without
// Unicode its Windows-1252 code (or '?') as a hex escape; readers skip such
// an escape after the number more reliably than a plain character.
QByteArray unicodeEscape(QChar c) {
    const QByteArray fallback = toWindows1252(QStringView(&c, 1)).toHex();
    return "\\u" + number(qint16(c.unicode())) + "\\'" + fallback;
}

QByteArray escaped(const QString& text) {
    QByteArray rtf;
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
        case u'{':
        case u'}':
            rtf += '\\';
            rtf += char(c.unicode());
            break;
        case u'\t':
            rtf += "\\tab ";
            break;
        case QChar::LineSeparator:
            rtf += "\\line ";
            break;
        default:
            // Control characters below 0x20 without a case above pass neither test and are
            // dropped.
            if (c.unicode() >= 0x20 && c.unicode() < 0x80)
                rtf += char(c.unicode());
            else if (c.unicode() >= 0x80)
                rtf += unicodeEscape(c);
        }
    }
    return rtf;
}

class RtfWriter {
public:
    RtfWriter(const QTextDocument& document, QList<QByteArray> pictures)
        : defaultFont_(document.defaultFont()), pictures_(std::move(pictures)) {
        // The default font must be entered first: \deff0 in the header refers to font 0.
        fonts_.index(defaultFont_.family());
        colours_.index(QColor(Qt::black));
        ruleColour_ = colours_.index(RuleColour);
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            paragraph(block);
    }

    QByteArray file() const {
        QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
        for (int i = 0; i < fonts_.values().size(); ++i)
            rtf += "{\\f" + number(i) + "\\fnil " + escaped(fonts_.values()[i]) + ";}";
        rtf += "}\n{\\colortbl;"; // colour 0 is the reader's own
        for (const QColor& colour : colours_.values())
            rtf += "\\red" + number(colour.red()) + "\\green" + number(colour.green()) + "\\blue" +
                   number(colour.blue()) + ';';
        return rtf + "}\n" + PageSetup + '\n' + body_ + "}\n";
    }

private:
    void paragraph(const QTextBlock& block) {
        const QList<ParagraphPiece> pieces = paragraphPieces(block);
        QByteArray text;
        bool rule = false;
        // Each run of text gets a group of its own, so that its bold, italic or colour ends at the
        // closing brace. A rule adds no text; it only marks the paragraph for a border.
        for (const ParagraphPiece& piece : pieces) {
            if (!piece.isObject())
                text += '{' + characters(piece.format) + ' ' + escaped(piece.text) + '}';
            else if (isPicture(piece.format))
                text += pictures_[nextPicture_++];
            else
                rule = true;
        }
        // Without this reset the previous paragraph's alignment and border would carry over.
        body_ += "\\pard\\plain" + alignment(block.blockFormat().alignment());
        if (rule) {
            body_ +=
                "\\brdrb\\brdrs\\brdrw" + number(RuleTwips) + "\\brdrcf" + number(ruleColour_ + 1);
        }
        // The paragraph mark's own formatting sizes an empty paragraph.
        body_ += characters(block.charFormat()) + ' ' + text + "\\par\n";
    }

    static QByteArray alignment(Qt::Alignment alignment) {
        if (alignment & Qt::AlignHCenter)
            return "\\qc";
        if (alignment & Qt::AlignRight)
            return "\\qr";
        if (alignment & Qt::AlignJustify)
            return "\\qj";
        return "\\ql";
    }

    // The character formatting of format as control words.
    QByteArray characters(const QTextCharFormat& format) {
        const QStringList families = format.fontFamilies().toStringList();
        const QString family = families.isEmpty() ? defaultFont_.family() : families.first();
        const qreal points =
            format.fontPointSize() > 0 ? format.fontPointSize() : defaultFont_.pointSizeF();
        // \fs counts half points: 10.5 pt becomes \fs21.
        QByteArray rtf =
            "\\f" + number(fonts_.index(family)) + "\\fs" + number(std::lround(points * 2));
        if (format.fontWeight() >= QFont::DemiBold)
            rtf += "\\b";
        if (format.fontItalic())
            rtf += "\\i";
        if (format.fontUnderline())
            rtf += "\\ul";
        const QBrush foreground = format.foreground();
        const QColor colour =
            foreground.style() == Qt::NoBrush ? QColor(Qt::black) : foreground.color();
        // Table numbers start at 0 but the file's own colours at 1, after the empty first entry:
        // black, entered first, is \cf1. toRgb() lets one colour given in different colour models
        // share an entry.
        return rtf + "\\cf" + number(colours_.index(colour.toRgb()) + 1);
    }

    QFont defaultFont_;
    Table<QString> fonts_;
    Table<QColor> colours_;
    int ruleColour_ = 0;
    QList<QByteArray> pictures_;
    qsizetype nextPicture_ = 0;
    QByteArray body_;
};

} // namespace

QByteArray reportRtf(const QTextDocument& document) {
    return RtfWriter(document, rtfPictures(document)).file();
}

QByteArray reportRtf(RtfPictures& pictures) {
    // pictures() first catches up with the document, draws what is still queued and waits for the
    // picture in progress, so this call can block.
    return RtfWriter(pictures.document(), pictures.pictures()).file();
}

bool writeReportRtf(const QString& path, const QTextDocument& document, QString& error) {
    return writeWholeFile(path, reportRtf(document), error);
}

bool writeReportRtfDrawnAhead(const QString& path, RtfPictures& pictures, QString& error) {
    return writeWholeFile(path, reportRtf(pictures), error);
}

} // namespace myovera
