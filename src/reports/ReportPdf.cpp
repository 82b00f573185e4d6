#include "ReportPdf.h"

#include "ReportObjects.h"
#include "platform/WholeFiles.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <memory>

namespace myovera {

namespace {

// The pages up to the last one that shows something: empty lines at the end
// of a report that ran on past a page's end earn no page of their own.
int shownPageCount(const QTextDocument& document, qreal pageHeight) {
    const int laidOut = document.pageCount(); // lays the whole document out
    const QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.lastBlock(); block.isValid(); block = block.previous()) {
        const QTextLayout* lines = block.layout();
        for (int i = lines->lineCount() - 1; i >= 0; --i) {
            const QTextLine line = lines->lineAt(i);
            if (block.text().mid(line.textStart(), line.textLength()).trimmed().isEmpty())
                continue;
            const qreal top = layout->blockBoundingRect(block).top() + line.y();
            return std::min(int(top / pageHeight) + 1, laidOut);
        }
    }
    return 1;
}

} // namespace

QPageLayout reportPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                       QPageLayout::Millimeter);
}

void printReport(const QTextDocument& document, QPagedPaintDevice& device) {
    // A copy is laid out for the device's resolution and page, so that the
    // editor's document stays as it is.
    const std::unique_ptr<QTextDocument> copy(document.clone());
    registerReportObjects(*copy);
    QAbstractTextDocumentLayout* layout = copy->documentLayout();
    layout->setPaintDevice(&device);
    copy->setDocumentMargin(0); // the device's margins are the page's
    const QRectF page(0, 0, device.width(), device.height());
    copy->setPageSize(page.size());

    QPainter painter(&device);
    const int pages = shownPageCount(*copy, page.height());
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            device.newPage();
        painter.save();
        painter.translate(0, -i * page.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = page.translated(0, i * page.height());
        context.palette.setColor(QPalette::Text, Qt::black);
        // A paragraph that begins on this page draws lines that went on to
        // the next one; they stay off this page's bottom margin.
        painter.setClipRect(context.clip);
        layout->draw(&painter, context);
        painter.restore();
    }
}

QByteArray reportPdf(const QTextDocument& document) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageLayout(reportPageLayout());
        writer.setCreator(QStringLiteral("Myovera"));
        printReport(document, writer);
    }
    return pdf.data();
}

bool writeReportPdf(const QString& path, const QTextDocument& document, QString& error) {
    return writeWholeFile(path, reportPdf(document), error);
}

} // namespace myovera
