/*
 * Splits an SVG into plain texts, painted here through QPainter, and the remaining shapes, left to
 * QSvgRenderer. The constructor does the whole split: it walks the XML once with a stack of
 * inherited styles, notes the texts it can draw with their ranges in the source, cuts those ranges
 * out and gives the rest to the renderer. A text that is stroked or marked as not understood stays
 * in the source. Painting draws the shapes first and the texts over them, both fitted from the
 * same view box into the target.
 */
#include "SvgPicture.h"

#include <QCache>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <optional>

namespace myovera {

namespace {

// Texts are laid out at this size and scaled to theirs, so that small and
// fractional sizes keep their proportions.
constexpr int TextPixelSize = 100;

// One bad part fails the whole list: "10, 20" gives 10 and 20, "10px" gives nullopt. An empty text
// gives an empty list rather than nullopt, so callers must check the count.
std::optional<QList<qreal>> numbers(QStringView text) {
    static const QRegularExpression separator(QStringLiteral("[\\s,]+"));
    QList<qreal> values;
    for (const QString& part : text.toString().split(separator, Qt::SkipEmptyParts)) {
        bool ok = false;
        values.append(part.toDouble(&ok));
        if (!ok)
            return std::nullopt;
    }
    return values;
}

std::optional<qreal> number(QStringView text) {
    const std::optional<QList<qreal>> values = numbers(text);
    if (!values || values->size() != 1)
        return std::nullopt;
    return values->front();
}

// The SVG transform list: matrix, translate, scale and rotate.
std::optional<QTransform> parseTransform(QStringView text) {
    // Captures the function's name and the text between its brackets, and swallows a comma that
    // separates it from the next function.
    static const QRegularExpression function(QStringLiteral("\\s*(\\w+)\\s*\\(([^)]*)\\)\\s*,?"));
    QTransform transform;
    qsizetype at = 0;
    const QString source = text.toString();
    while (at < source.size()) {
        const QRegularExpressionMatch match =
            function.match(source, at, QRegularExpression::NormalMatch,
                           QRegularExpression::AnchorAtOffsetMatchOption);
        // The match is anchored at the offset, so no match means that something other than a
        // function stands here. Trailing blanks end the list; anything else makes all of it
        // unreadable.
        if (!match.hasMatch())
            return source.mid(at).trimmed().isEmpty() ? std::optional(transform) : std::nullopt;
        at = match.capturedEnd();
        const std::optional<QList<qreal>> v = numbers(match.capturedView(2));
        if (!v)
            return std::nullopt;
        const QString name = match.captured(1);
        // Qt applies the left factor of a product first. "translate(10) scale(2)" therefore ends
        // as scale * translate, which takes x = 3 to 6 and then to 16.
        QTransform step;
        if (name == u"matrix" && v->size() == 6)
            step = QTransform((*v)[0], (*v)[1], (*v)[2], (*v)[3], (*v)[4], (*v)[5]);
        else if (name == u"translate" && (v->size() == 1 || v->size() == 2))
            step = QTransform::fromTranslate((*v)[0], v->size() == 2 ? (*v)[1] : 0);
        else if (name == u"scale" && (v->size() == 1 || v->size() == 2))
            step = QTransform::fromScale((*v)[0], v->size() == 2 ? (*v)[1] : (*v)[0]);
        else if (name == u"rotate" && v->size() == 1)
            step.rotate((*v)[0]);
        else
            return std::nullopt;
        // Each function applies inside the ones before it.
        transform = step * transform;
    }
    return transform;
}

// What a text takes from itself and the elements around it.
struct TextStyle {
    // Maps the element's own coordinates outwards through all enclosing transforms.
    QTransform transform;
    QString family = QStringLiteral("Sans Serif");
    qreal size = 12;
    int weight = QFont::Normal;
    bool italic = false;
    // An invalid colour stands for fill "none".
    QColor fill = Qt::black;
    qreal fillOpacity = 1;
    Qt::Alignment anchor = Qt::AlignLeft;
    bool preserveSpace = false;
    bool stroked = false;   // an outlined text stays with the renderer
    bool understood = true; // false when an attribute is beyond what we draw
};

// "12" and "12px" both give 12; another unit, as in "9pt", fails in number() and leaves the text
// to the renderer.
std::optional<qreal> fontSize(QStringView value) {
    if (value.endsWith(u"px"))
        value.chop(2);
    return number(value);
}

// Relative weights such as "bolder" are not worked out and give nullopt, as do numbers outside 1
// to 1000.
std::optional<int> fontWeight(QStringView value) {
    if (value == u"normal")
        return QFont::Normal;
    if (value == u"bold")
        return QFont::Bold;
    const std::optional<qreal> numeric = number(value);
    if (!numeric || *numeric < 1 || *numeric > 1000)
        return std::nullopt;
    return int(*numeric);
}

std::optional<Qt::Alignment> textAnchor(QStringView value) {
    if (value == u"start")
        return Qt::AlignLeft;
    if (value == u"middle")
        return Qt::AlignHCenter;
    if (value == u"end")
        return Qt::AlignRight;
    return std::nullopt;
}

// On failure the inherited value stays and understood is cleared. It is never set back to true, so
// a later good attribute cannot hide an earlier bad one.
template <typename T> void take(std::optional<T> value, T& into, bool& understood) {
    if (value)
        into = *value;
    else
        understood = false;
}

// Starts from a copy of the parent, so whatever the element does not set carries over, including
// understood = false and stroked.
TextStyle inherit(const TextStyle& parent, const QXmlStreamAttributes& attributes) {
    TextStyle style = parent;
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QStringView name = attribute.qualifiedName();
        const QStringView value = attribute.value();
        if (name == u"transform") {
            std::optional<QTransform> own = parseTransform(value);
            if (own)
                style.transform = *own * parent.transform;
            else
                style.understood = false;
        } else if (name == u"font-family") {
            style.family = value.toString().remove(u'\'').remove(u'"');
        } else if (name == u"font-size") {
            take(fontSize(value), style.size, style.understood);
        } else if (name == u"font-weight") {
            take(fontWeight(value), style.weight, style.understood);
        } else if (name == u"font-style") {
            style.italic = value == u"italic" || value == u"oblique";
        } else if (name == u"fill") {
            // Both "none" and an unreadable colour give an invalid QColor. Only the second, for
            // example "url(#a)", counts as not understood.
            style.fill = value == u"none" ? QColor() : QColor(value.toString());
            if (value != u"none" && !style.fill.isValid())
                style.understood = false;
        } else if (name == u"fill-opacity") {
            take(number(value), style.fillOpacity, style.understood);
        } else if (name == u"text-anchor") {
            take(textAnchor(value), style.anchor, style.understood);
        } else if (name == u"xml:space") {
            style.preserveSpace = value == u"preserve";
        } else if (name == u"stroke") {
            style.stroked = value != u"none";
        } else if (name == u"dx" || name == u"dy" || name == u"rotate" || name == u"textLength" ||
                   name == u"lengthAdjust" || name == u"style") {
            // Per-glyph placement and style sheets stay with the renderer.
            style.understood = false;
        }
    }
    return style;
}

} // namespace

SvgPicture::SvgPicture(const QByteArray& svg) {
    takeTexts(svg);
}

void SvgPicture::takeTexts(const QByteArray& svg) {
    const QString source = QString::fromUtf8(svg);
    // The reader's offsets serve as indexes into source, so it must read this same string.
    QXmlStreamReader reader(source);
    // One style for each open element above a default that is never popped; back() belongs to the
    // innermost open element.
    QList<TextStyle> styles{TextStyle()};
    // The plain texts this picture draws itself, as ranges of the source.
    QList<std::pair<qint64, qint64>> taken;
    // Index of the open text's '<' in source, or -1 outside a text.
    qint64 textStart = -1;
    Text text;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const bool insideText = textStart >= 0;
            TextStyle style = inherit(styles.back(), reader.attributes());
            // The child's style is not pushed yet, so back() is still the enclosing element, and
            // the mark reaches the text itself when its end tag pops it.
            if (insideText)
                styles.back().understood = false; // a text with parts of its own
            if (reader.name() == u"text" && !insideText) {
                // The reader is past the start tag; no '<' can stand inside it.
                textStart = source.lastIndexOf(u'<', reader.characterOffset() - 1);
                const QStringView xValue = reader.attributes().value(QStringLiteral("x"));
                const QStringView yValue = reader.attributes().value(QStringLiteral("y"));
                // A missing x or y counts as 0. A list such as "10 20", which places glyphs one by
                // one, is not a single number and leaves the text to the renderer.
                const std::optional<qreal> x = xValue.isEmpty() ? 0 : number(xValue);
                const std::optional<qreal> y = yValue.isEmpty() ? 0 : number(yValue);
                text = Text();
                text.baseline = QPointF(x.value_or(0), y.value_or(0));
                style.understood = style.understood && x && y;
            }
            styles.append(style);
        } else if (reader.isCharacters() && textStart >= 0) {
            // A comment or CDATA section splits the content into several tokens, so they are
            // joined here.
            text.text += reader.text();
        } else if (reader.isEndElement()) {
            const TextStyle style = styles.takeLast();
            if (reader.name() == u"text" && textStart >= 0) {
                if (style.understood && !style.stroked) {
                    text.transform = style.transform;
                    text.font = QFont(style.family);
                    text.font.setPixelSize(TextPixelSize);
                    text.font.setWeight(QFont::Weight(style.weight));
                    text.font.setItalic(style.italic);
                    // A font size of 12 gives 0.12.
                    text.scale = style.size / TextPixelSize;
                    text.colour = style.fill;
                    if (text.colour.isValid())
                        text.colour.setAlphaF(float(text.colour.alphaF() * style.fillOpacity));
                    text.anchor = style.anchor;
                    // With preserve, "a  b" keeps both blanks and only line ends and tabs become
                    // spaces; otherwise runs collapse to one blank and the ends are trimmed.
                    if (style.preserveSpace)
                        text.text.replace(QRegularExpression(QStringLiteral("[\\r\\n\\t]")),
                                          QStringLiteral(" "));
                    else
                        text.text = text.text.simplified();
                    // The range is cut out even when the text turns out empty or invisible; only
                    // the drawing below is skipped.
                    taken.append({textStart, reader.characterOffset()});
                    if (text.colour.isValid() && text.colour.alpha() > 0 && !text.text.isEmpty())
                        texts_.append(text);
                }
                textStart = -1;
            }
        }
    }
    // The renderer gets the uncut SVG here, so texts collected before the error must go or they
    // would be drawn twice.
    if (reader.hasError()) {
        // Let the renderer judge a picture we cannot read.
        texts_.clear();
        shapes_ = std::make_unique<QSvgRenderer>(svg);
        return;
    }
    // The ranges are in ascending order and are removed from the back, which keeps the earlier
    // ones valid. With 10-20 and 40-50, removing the first one first would shift the second to
    // 30-40.
    QString shapes = source;
    for (auto range = taken.crbegin(); range != taken.crend(); ++range)
        shapes.remove(range->first, range->second - range->first);
    shapes_ = std::make_unique<QSvgRenderer>(shapes.toUtf8());
}

bool SvgPicture::isValid() const {
    return shapes_->isValid();
}

void SvgPicture::render(QPainter& painter, const QRectF& target) const {
    if (!isValid())
        return;
    // Clip, font, pen and transform are the caller's again after restore(); the clip is
    // intersected, so a narrower one already set still holds.
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    shapes_->render(&painter, target);
    drawTexts(painter, target);
    painter.restore();
}

void SvgPicture::drawTexts(QPainter& painter, const QRectF& target) const {
    const QRectF box = shapes_->viewBoxF();
    if (texts_.isEmpty() || box.isEmpty())
        return;
    // Moves the view box to the origin, scales each axis on its own and moves it to the target.
    // With a box 0 0 200 100 and a target of 400 x 200 at (50, 50), x = 100 becomes 200 and then
    // 250.
    const QTransform viewBox =
        QTransform::fromTranslate(-box.x(), -box.y()) *
        QTransform::fromScale(target.width() / box.width(), target.height() / box.height()) *
        QTransform::fromTranslate(target.x(), target.y());
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    // setWorldTransform replaces the painter's transform, so the caller's is kept and multiplied
    // in for each text.
    const QTransform device = painter.worldTransform();
    for (const Text& text : texts_) {
        painter.setWorldTransform(QTransform::fromScale(text.scale, text.scale) * text.transform *
                                  viewBox * device);
        painter.setFont(text.font);
        painter.setPen(text.colour);
        // The painter now works in font pixels, so the baseline is converted: at size 12, x = 60
        // becomes 500, and the scale of 0.12 brings it back to 60.
        QPointF at = text.baseline / text.scale;
        // The advance is measured in the same font pixels as the position. A text 300 wide moves
        // left by 300 for "end" and by 150 for "middle".
        if (text.anchor != Qt::AlignLeft) {
            const qreal advance = QFontMetricsF(text.font).horizontalAdvance(text.text);
            at.rx() -= text.anchor == Qt::AlignRight ? advance : advance / 2;
        }
        painter.drawText(at, text.text);
    }
    painter.restore();
}

// The key is the SVG's full content, so equal pictures share one entry.
const SvgPicture& SvgPicture::cached(const QByteArray& svg) {
    static QCache<QByteArray, SvgPicture> pictures(16);
    if (SvgPicture* known = pictures.object(svg))
        return *known;
    auto* picture = new SvgPicture(svg);
    // The cache takes ownership. Each entry costs 1 of the 16 allowed, so an insert may delete an
    // older picture but not the one returned below.
    pictures.insert(svg, picture);
    return *picture;
}

} // namespace myovera
