#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QTextCharFormat>

class QTextCursor;
class QTextDocument;

namespace myovera {

// Besides text a report holds pictures (SVG, drawn as vectors on screen, on
// paper and in PDF) and blue rules. Each is one object replacement character
// whose char format names the object and carries all of its data, so that a
// copy, a clone or the stored report alone can draw it.
enum ReportObjectType : int {
    PictureObject = QTextFormat::UserObject + 1,
    RuleObject = QTextFormat::UserObject + 2,
};

// The property of a picture's format that holds its SVG bytes; its size is
// in QTextFormat::ImageWidth and ImageHeight.
inline constexpr int PictureSvgProperty = QTextFormat::UserProperty + 1;

// Charts enter reports at this size, in pixels of the screen (96 per inch);
// paper and PDF scale pixels alike.
inline constexpr QSizeF ReportPictureSize{550, 250};
// How thick a rule is, in the same pixels, and the space it keeps above and
// below itself.
inline constexpr qreal RuleThickness = 5;
inline constexpr qreal RuleSpacing = 3;

QTextCharFormat pictureFormat(const QByteArray& svg, QSizeF size = ReportPictureSize);
QTextCharFormat ruleFormat();

bool isPicture(const QTextFormat& format);
QByteArray pictureSvg(const QTextFormat& format);
QSizeF pictureSize(const QTextFormat& format);
bool isRule(const QTextFormat& format);

// Inserts the picture at the cursor.
void insertPicture(QTextCursor& cursor, const QByteArray& svg, QSizeF size = ReportPictureSize);
// Inserts a rule across the page in a paragraph of its own; the cursor ends
// at the start of the paragraph after it.
void insertRule(QTextCursor& cursor);

// Lets the document's layout size and draw pictures and rules; an editor
// calls it (or prepareReportDocument) on its document before showing it.
// Safe to call again.
void registerReportObjects(QTextDocument& document);

} // namespace myovera
