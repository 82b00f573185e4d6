#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QTextDocument;

namespace myovera {

// The report as a web page: UTF-8; the text with its fonts, sizes, bold,
// italic, underline and colours; aligned paragraphs; rules as blue lines 5
// pixels thick; pictures as separate SVG files img1.svg, img2.svg... in a
// folder beside the page, shown at their size in the report.
struct HtmlReport {
    QByteArray page;
    QList<QByteArray> pictures; // picture i is the file img<i + 1>.svg
};

// The page refers to its pictures in pictureFolder, relative to itself.
HtmlReport reportHtml(const QTextDocument& document, const QString& pictureFolder);

// The folder beside the page at path that holds its pictures: the page's
// name without its suffix and "_files" (report.html: report_files).
QString htmlPictureFolder(const QString& path);

// Writes the page to path and its pictures into htmlPictureFolder(path),
// created when needed. The page is written last and as a whole; on failure
// there is no new page, the pictures written for it are removed again, and
// error says why.
bool writeReportHtml(const QString& path, const QTextDocument& document, QString& error);

} // namespace myovera
