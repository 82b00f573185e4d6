#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace myovera {

class RtfPictures;

// The report as a Rich Text Format file for word processors: A4 with 20 mm
// margins; fonts, sizes, bold, italic, underline and colours of the text;
// left, centred and right paragraphs; rules as a blue bottom border 5 pixels
// thick; pictures as PNG drawn at 300 dots per inch, shown at their size in
// the report. Characters beyond ASCII are escaped, so the file is ASCII.
QByteArray reportRtf(const QTextDocument& document);
// reportRtf(pictures.document()), with the pictures drawn ahead where they are.
QByteArray reportRtf(RtfPictures& pictures);

// Writes reportRtf(document) to path as a whole; on failure error says why.
bool writeReportRtf(const QString& path, const QTextDocument& document, QString& error);
// Writes reportRtf(pictures) to path as a whole; on failure error says why.
bool writeReportRtfDrawnAhead(const QString& path, RtfPictures& pictures, QString& error);

} // namespace myovera
