#pragma once

#include <QByteArray>
#include <QFuture>
#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTextFormat>
#include <QThreadPool>
#include <optional>
#include <utility>

class QTextDocument;

namespace myovera {

// RTF measures in twips: 1440 an inch, 15 to a pixel of the report's 96.
inline constexpr int TwipsPerPixel = 15;

// The pictures of document as RTF picture groups, in document order: PNG
// drawn at print resolution, shown at the pictures' size. They are drawn now,
// side by side on the worker threads, each a good part of a second's tenth.
QList<QByteArray> rtfPictures(const QTextDocument& document);

// The RTF picture groups of a report in its editor, drawn ahead of the
// export: a picture that enters the document is drawn on a worker thread (of
// low priority where the system grants one), one picture at a time, while
// the user goes on writing. Only
// the finished picture comes back to the GUI thread; nothing there waits for
// the drawing until the export asks. The export then takes what is ready,
// waits for the picture in progress and draws the rest side by side.
class RtfPictures final : public QObject {
    Q_OBJECT
public:
    // Follows document, which must outlive this, from its present pictures on.
    explicit RtfPictures(const QTextDocument& document, QObject* parent = nullptr);
    ~RtfPictures() override;

    const QTextDocument& document() const { return document_; }
    // Whether every picture of the document is drawn.
    bool isReady() const;
    // Waits until isReady(), drawing as before, one picture at a time.
    void waitUntilReady();
    // rtfPictures(document()), from the pictures drawn ahead where they are.
    QList<QByteArray> pictures();

private:
    // A picture is known by its SVG and its size in the report.
    using Key = std::pair<QByteArray, std::pair<qreal, qreal>>;

    static Key keyOf(const QTextFormat& picture);
    // Queues the document's pictures not drawn or queued yet and forgets
    // those it no longer holds.
    void follow();
    void startNext();
    void takeFinished();

    const QTextDocument& document_;
    QThreadPool worker_;
    QHash<Key, QByteArray> drawn_;
    QList<std::pair<Key, QTextFormat>> queued_;
    std::optional<Key> drawing_; // the picture in progress
    QFuture<QByteArray> inProgress_;
    QFutureWatcher<QByteArray> watcher_;
};

} // namespace myovera
