#include "RtfPictures.h"

#include "PngEncoding.h"
#include "ReportObjects.h"
#include "ReportParagraphs.h"
#include "SvgPicture.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace myovera {

namespace {

constexpr double PictureDpi = 300;
constexpr double ScreenDpi = 96;
// Pictures larger than the report's own are drawn with fewer dots.
constexpr double LargestPictureSide = 4000;
// Pictures are written as hex digits, this many bytes to a line.
constexpr qsizetype HexLineBytes = 64;

QByteArray number(qint64 value) {
    return QByteArray::number(value);
}

// Appends bytes as lines of hex digits, each after a line break.
void appendHexLines(QByteArray& rtf, const QByteArray& bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    const qsizetype lines = (bytes.size() + HexLineBytes - 1) / HexLineBytes;
    qsizetype at = rtf.size();
    rtf.resize(at + 2 * bytes.size() + lines);
    char* out = rtf.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i % HexLineBytes == 0)
            out[at++] = '\n';
        const auto byte = quint8(bytes[i]);
        out[at++] = Digits[byte >> 4];
        out[at++] = Digits[byte & 0xf];
    }
}

// A picture (its SVG, shown at its size in the report) as an RTF picture
// group. Safe to call from several threads at once.
QByteArray pngPicture(const QByteArray& svg, QSizeF shown) {
    const double dpi = std::min(PictureDpi, LargestPictureSide * ScreenDpi /
                                                std::max({shown.width(), shown.height(), 1.0}));
    const QSize pixels = (shown * dpi / ScreenDpi).toSize().expandedTo(QSize(1, 1));
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        SvgPicture(svg).render(painter, QRectF(QPointF(), pixels));
    }
    QByteArray rtf = "{\\pict\\pngblip\\picw" + number(pixels.width()) + "\\pich" +
                     number(pixels.height()) + "\\picwgoal" +
                     number(qRound(shown.width() * TwipsPerPixel)) + "\\pichgoal" +
                     number(qRound(shown.height() * TwipsPerPixel));
    appendHexLines(rtf, encodePng(image));
    return rtf + "}";
}

QByteArray pngPictureOf(const QTextFormat& picture) {
    return pngPicture(pictureSvg(picture), pictureSize(picture));
}

QList<QTextFormat> picturesOf(const QTextDocument& document) {
    QList<QTextFormat> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (const ParagraphPiece& piece : paragraphPieces(block)) {
            if (piece.isObject() && isPicture(piece.format))
                pictures.append(piece.format);
        }
    }
    return pictures;
}

bool holdsObject(const QTextDocument& document, int position, int length) {
    for (int at = position; at < position + length; ++at) {
        if (document.characterAt(at) == QChar::ObjectReplacementCharacter)
            return true;
    }
    return false;
}

} // namespace

QList<QByteArray> rtfPictures(const QTextDocument& document) {
    return QtConcurrent::blockingMapped(picturesOf(document), pngPictureOf);
}

RtfPictures::RtfPictures(const QTextDocument& document, QObject* parent)
    : QObject(parent), document_(document) {
    worker_.setMaxThreadCount(1);
    worker_.setThreadPriority(QThread::LowPriority);
    connect(&watcher_, &QFutureWatcherBase::finished, this, [this] {
        takeFinished();
        startNext();
    });
    connect(&document_, &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        if (added > 0 && holdsObject(document_, position, added))
            follow();
    });
    follow();
}

// The picture in progress draws on into copies of its own; it is waited for
// before the watcher goes.
RtfPictures::~RtfPictures() {
    worker_.waitForDone();
}

bool RtfPictures::isReady() const {
    return queued_.isEmpty() && !drawing_;
}

void RtfPictures::waitUntilReady() {
    while (!isReady()) {
        inProgress_.waitForFinished();
        takeFinished();
        startNext();
    }
}

QList<QByteArray> RtfPictures::pictures() {
    follow();
    // The queued pictures are drawn here, beside the one in progress.
    QList<QTextFormat> rest;
    for (const auto& queued : std::as_const(queued_))
        rest.append(queued.second);
    const QList<QByteArray> drawnNow = QtConcurrent::blockingMapped(rest, pngPictureOf);
    for (qsizetype i = 0; i < queued_.size(); ++i)
        drawn_.insert(queued_[i].first, drawnNow[i]);
    queued_.clear();
    if (drawing_) {
        inProgress_.waitForFinished();
        takeFinished();
    }
    QList<QByteArray> groups;
    for (const QTextFormat& picture : picturesOf(document_))
        groups.append(drawn_.value(keyOf(picture)));
    return groups;
}

RtfPictures::Key RtfPictures::keyOf(const QTextFormat& picture) {
    const QSizeF size = pictureSize(picture);
    return {pictureSvg(picture), {size.width(), size.height()}};
}

void RtfPictures::follow() {
    QSet<Key> present;
    for (const QTextFormat& picture : picturesOf(document_)) {
        const Key key = keyOf(picture);
        const bool known = present.contains(key) || drawn_.contains(key) || drawing_ == key ||
                           std::any_of(queued_.cbegin(), queued_.cend(),
                                       [&key](const auto& queued) { return queued.first == key; });
        present.insert(key);
        if (!known)
            queued_.append({key, picture});
    }
    drawn_.removeIf([&present](const auto& entry) { return !present.contains(entry.key()); });
    queued_.removeIf([&present](const auto& queued) { return !present.contains(queued.first); });
    startNext();
}

void RtfPictures::startNext() {
    if (drawing_ || queued_.isEmpty())
        return;
    // The worker draws from copies of the picture's SVG and size alone.
    drawing_ = queued_.takeFirst().first;
    const auto& [svg, size] = *drawing_;
    inProgress_ = QtConcurrent::run(&worker_, pngPicture, svg, QSizeF(size.first, size.second));
    watcher_.setFuture(inProgress_);
}

// Keeps the picture in progress once it is drawn; the next follow() forgets
// it should the document have lost it meanwhile.
void RtfPictures::takeFinished() {
    if (!drawing_ || !inProgress_.isFinished())
        return;
    drawn_.insert(*drawing_, inProgress_.result());
    drawing_.reset();
}

} // namespace myovera
