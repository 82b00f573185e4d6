#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;
class QTextDocument;

namespace myovera {

// Reports go on A4 portrait with 20 mm margins on all four sides.
QPageLayout reportPageLayout();

// Draws the report onto device page by page within the device's page
// margins, pictures as vectors; for PDF writers and printers alike.
void printReport(const QTextDocument& document, QPagedPaintDevice& device);

// The report as a PDF document on reportPageLayout().
QByteArray reportPdf(const QTextDocument& document);

// Writes reportPdf(document) to path as a whole; on failure error says why.
bool writeReportPdf(const QString& path, const QTextDocument& document, QString& error);

} // namespace myovera
