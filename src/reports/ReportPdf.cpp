#include "ReportPdf.h"

#include "ReportObjects.h"
#include "platform/WholeFiles.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <memory>

namespace myovera {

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
    for (int i = 0; i < copy->pageCount(); ++i) {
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
