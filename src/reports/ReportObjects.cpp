#include "ReportObjects.h"

#include "ReportStyle.h"
#include "SvgPicture.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextObjectInterface>

namespace myovera {

namespace {

// Pixels of the report scale with the device the layout lays out for: a
// printer or PDF writer has many more dots per inch than the screen.
qreal deviceScale(const QTextDocument* document) {
    constexpr qreal ScreenDpi = 96;
    const QPaintDevice* device = document->documentLayout()->paintDevice();
    return device ? device->logicalDpiY() / ScreenDpi : 1.0;
}

// The width the rule's paragraph offers; a document without a text width
// (never laid out for a page or a widget) gets the width of a picture.
qreal availableWidth(const QTextDocument* document, int position) {
    const qreal pageWidth = document->pageSize().width();
    if (pageWidth <= 0)
        return ReportPictureSize.width() * deviceScale(document);
    const QTextFrameFormat frame = document->rootFrame()->frameFormat();
    const QTextBlockFormat block = document->findBlock(position).blockFormat();
    const qreal width = pageWidth - frame.leftMargin() - frame.rightMargin() -
                        2 * (frame.padding() + frame.border()) - block.leftMargin() -
                        block.rightMargin() - block.textIndent();
    // A hair less, so that rounding never wraps the rule onto a line of its own.
    return std::max<qreal>(0, width - 1);
}

class ReportObjectHandler final : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;

    QSizeF intrinsicSize(QTextDocument* document, int position,
                         const QTextFormat& format) override {
        const qreal scale = deviceScale(document);
        if (isRule(format))
            return {availableWidth(document, position), (RuleThickness + 2 * RuleSpacing) * scale};
        return pictureSize(format) * scale;
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                    const QTextFormat& format) override {
        if (isRule(format)) {
            const qreal spacing = rect.height() * RuleSpacing / (RuleThickness + 2 * RuleSpacing);
            painter->fillRect(rect.adjusted(0, spacing, 0, -spacing), RuleColour);
            return;
        }
        // A picture pushed onto the next page still belongs to a paragraph
        // that began on this one, and the layout draws it here too.
        if (painter->hasClipping() && !painter->clipBoundingRect().intersects(rect))
            return;
        SvgPicture::cached(pictureSvg(format)).render(*painter, rect);
    }
};

} // namespace

QTextCharFormat pictureFormat(const QByteArray& svg, QSizeF size) {
    QTextCharFormat format;
    format.setObjectType(PictureObject);
    format.setProperty(PictureSvgProperty, svg);
    format.setProperty(QTextFormat::ImageWidth, size.width());
    format.setProperty(QTextFormat::ImageHeight, size.height());
    return format;
}

QTextCharFormat ruleFormat() {
    QTextCharFormat format;
    format.setObjectType(RuleObject);
    return format;
}

bool isPicture(const QTextFormat& format) {
    return format.objectType() == PictureObject;
}

QByteArray pictureSvg(const QTextFormat& format) {
    return format.property(PictureSvgProperty).toByteArray();
}

QSizeF pictureSize(const QTextFormat& format) {
    return {format.doubleProperty(QTextFormat::ImageWidth),
            format.doubleProperty(QTextFormat::ImageHeight)};
}

bool isRule(const QTextFormat& format) {
    return format.objectType() == RuleObject;
}

namespace {

// The format text typed at the cursor gets: the cursor's, without the object
// of a picture or rule right before it.
QTextCharFormat textFormatAt(const QTextCursor& cursor) {
    QTextCharFormat text = cursor.charFormat();
    for (int property : {int(QTextFormat::ObjectType), PictureSvgProperty,
                         int(QTextFormat::ImageWidth), int(QTextFormat::ImageHeight)})
        text.clearProperty(property);
    return text;
}

const QString ObjectCharacter(QChar::ObjectReplacementCharacter);

} // namespace

void insertPicture(QTextCursor& cursor, const QByteArray& svg, QSizeF size) {
    const QTextCharFormat text = textFormatAt(cursor);
    cursor.insertText(ObjectCharacter, pictureFormat(svg, size));
    cursor.setCharFormat(text);
}

void insertRule(QTextCursor& cursor) {
    const QTextCharFormat text = textFormatAt(cursor);
    if (!cursor.atBlockStart())
        cursor.insertBlock(cursor.blockFormat(), text);
    cursor.insertText(ObjectCharacter, ruleFormat());
    cursor.insertBlock(cursor.blockFormat(), text);
}

void registerReportObjects(QTextDocument& document) {
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    if (layout->handlerForObject(PictureObject))
        return;
    auto* handler = new ReportObjectHandler(layout);
    layout->registerHandler(PictureObject, handler);
    layout->registerHandler(RuleObject, handler);
}

} // namespace myovera

#include "ReportObjects.moc"
