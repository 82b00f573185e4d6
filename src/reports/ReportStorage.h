#pragma once

#include <QByteArray>
#include <QString>

class QTextCursor;
class QTextDocument;

namespace myovera {

// The stored form of a report (field Bericht of Berichte): our own
// self-contained binary format. It holds the paragraphs with their formats
// and the text with its formats, the pictures (their SVG bytes are part of
// their formats) and the rules. Lists and tables pasted from elsewhere are
// kept as their paragraphs.
//
//   "MVREPORT", quint16 version (2), the body deflated as qCompress does
//   (a big-endian quint32 of the body's size, then zlib data).
// The body (version 1 stored it as it is, and is still read):
//   quint32 format count, the formats: qint32 type, quint32 property count,
//     properties (qint32 id, quint8 kind, value) in ascending id order,
//   quint32 paragraph count, the paragraphs: quint32 block format,
//     quint32 block char format, quint32 fragment count, the fragments:
//     quint32 char format, UTF-8 text.
//
// Numbers are big-endian, texts and byte strings a quint32 length and their
// bytes. Formats are numbered in the order of their first use, so that the
// same document always gives the same bytes.
QByteArray serializeReport(const QTextDocument& document);

// Replaces document's content with the stored report and makes it a report
// document (prepareReportDocument). A report that is empty, cut short,
// damaged or of a version this program does not know leaves document as it
// was: the function returns false and error says why.
bool deserializeReport(const QByteArray& stored, QTextDocument& document, QString& error);

// The report editor moves its selections through the clipboard in this form
// (the selection as a report of its own), so that pictures and rules survive
// copy and paste.
inline constexpr char ReportMimeType[] = "application/x-myovera-report";
QByteArray serializeSelection(const QTextCursor& selection);
// Inserts the stored report at the cursor; false when it cannot be read.
bool insertStoredReport(QTextCursor& cursor, const QByteArray& stored);

} // namespace myovera
