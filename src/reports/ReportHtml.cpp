/*
 * Converts a report document into an HTML page with its pictures as separate SVG files, and saves
 * both. reportHtml() builds everything in memory, walking the paragraphs and their pieces;
 * writeReportHtml() then writes the pictures and, last, the page. The two are tied by the folder
 * name and by pictureName(): a picture's place in the list determines both its link and its file
 * name, so the list must keep its order.
 */
#include "ReportHtml.h"

#include "ReportObjects.h"
#include "ReportParagraphs.h"
#include "ReportStyle.h"
#include "platform/WholeFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

namespace myovera {

namespace {

QString pictureName(qsizetype index) {
    return QStringLiteral("img%1.svg").arg(index + 1);
}

QString escaped(const QString& text) {
    // Escaping comes first, or the tags put in for the line separators would be escaped too.
    QString html = text.toHtmlEscaped();
    html.replace(QChar::LineSeparator, QStringLiteral("<br>"));
    return html;
}

QString cssColour(const QColor& colour) {
    return colour.name(QColor::HexRgb);
}

QString alignment(Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral("center");
    if (alignment & Qt::AlignRight)
        return QStringLiteral("right");
    if (alignment & Qt::AlignJustify)
        return QStringLiteral("justify");
    return QStringLiteral("left");
}

// The result stands in a style attribute in double quotes, so the font family has single quotes
// and is escaped. Properties the format does not set are left out, and the page's body rule or the
// browser's default then applies.
QString textStyle(const QTextCharFormat& format) {
    QStringList style;
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty())
        style << QStringLiteral("font-family:'%1'").arg(escaped(families.first()));
    if (format.fontPointSize() > 0)
        style << QStringLiteral("font-size:%1pt").arg(format.fontPointSize());
    if (format.fontWeight() >= QFont::DemiBold)
        style << QStringLiteral("font-weight:bold");
    if (format.fontItalic())
        style << QStringLiteral("font-style:italic");
    if (format.fontUnderline())
        style << QStringLiteral("text-decoration:underline");
    if (format.foreground().style() != Qt::NoBrush)
        style << QStringLiteral("color:") + cssColour(format.foreground().color());
    return style.join(u';');
}

} // namespace

HtmlReport reportHtml(const QTextDocument& document, const QString& pictureFolder) {
    // Percent encoding gives pure ASCII, so Latin-1 loses nothing: "my report_files" becomes
    // "my%20report_files".
    const QString folder = QString::fromLatin1(QUrl::toPercentEncoding(pictureFolder));
    const QFont font = document.defaultFont();
    HtmlReport report;
    QString body;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString paragraph;
        for (const ParagraphPiece& piece : paragraphPieces(block)) {
            if (!piece.isObject()) {
                paragraph += QStringLiteral("<span style=\"%1\">%2</span>")
                                 .arg(textStyle(piece.format), escaped(piece.text));
            } else if (isRule(piece.format)) {
                // Goes straight into the body, since an hr element cannot stand inside a p
                // element.
                body += QStringLiteral("<hr>\n");
            } else {
                const QSize size = pictureSize(piece.format).toSize();
                // All values go in through one arg() call; with chained calls, the %20 of an
                // encoded folder name would be taken for a place marker. The name uses the list's
                // size before the append, so the first picture is img1.svg.
                paragraph +=
                    QStringLiteral("<img src=\"%1/%2\" width=\"%3\" height=\"%4\" alt=\"\">")
                        .arg(folder, pictureName(report.pictures.size()),
                             QString::number(size.width()), QString::number(size.height()));
                report.pictures.append(pictureSvg(piece.format));
            }
        }
        // An empty p element would collapse to no height. A paragraph holding only a rule has an
        // object character in its text, so it gets neither the br nor a p element.
        if (paragraph.isEmpty() && block.text().isEmpty())
            paragraph = QStringLiteral("<br>");
        if (!paragraph.isEmpty()) {
            body += QStringLiteral("<p style=\"text-align:%1\">%2</p>\n")
                        .arg(alignment(block.blockFormat().alignment()), paragraph);
        }
    }
    const QString page =
        QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>Myovera</title>\n<style>\n"
                       "body { font-family: '%1', sans-serif; font-size: %2pt; }\n"
                       "p { margin: 0; white-space: pre-wrap; }\n"
                       "hr { height: %3px; border: none; margin: 0; background-color: %4; }\n"
                       "</style>\n</head>\n<body>\n%5</body>\n</html>\n")
            .arg(escaped(font.family()), QString::number(font.pointSizeF()),
                 QString::number(RuleThickness), cssColour(RuleColour), body);
    report.page = page.toUtf8();
    return report;
}

QString htmlPictureFolder(const QString& path) {
    const QFileInfo page(path);
    // Only the last suffix is cut off, which matters for names with dates: Myovera_24.02.2008.html
    // gives Myovera_24.02.2008_files.
    return page.dir().filePath(page.completeBaseName() + QStringLiteral("_files"));
}

bool writeReportHtml(const QString& path, const QTextDocument& document, QString& error) {
    if (!isWritableFileName(path, error))
        return false;
    const QString folderPath = htmlPictureFolder(path);
    const HtmlReport report = reportHtml(document, QFileInfo(folderPath).fileName());
    QDir folder(folderPath);
    // Remembers whether the folder is made here, as only then may a failure remove it. A report
    // without pictures gets no folder.
    const bool created = !report.pictures.isEmpty() && !folder.exists();
    if (created && !QDir().mkdir(folderPath)) {
        error = QStringLiteral("The folder %1 could not be created.")
                    .arg(QDir::toNativeSeparators(folderPath));
        return false;
    }
    QStringList added; // pictures that were not there before
    bool ok = true;
    for (qsizetype i = 0; ok && i < report.pictures.size(); ++i) {
        const QString picture = folder.filePath(pictureName(i));
        // Has to be checked before the write, which creates the file. Pictures that already
        // existed are overwritten and stay in place after a failure.
        if (!QFile::exists(picture))
            added << picture;
        ok = writeWholeFile(picture, report.pictures[i], error);
    }
    // The page comes last, so it is written only once all the pictures it links to are there.
    if (ok && writeWholeFile(path, report.page, error))
        return true;
    for (const QString& picture : added)
        QFile::remove(picture);
    // Follows the removal of the pictures, because rmdir() removes only an empty folder.
    if (created)
        QDir().rmdir(folderPath);
    return false;
}

} // namespace myovera
