/*
 * A text edit that adds the report's own binary form to what it copies and prefers that form when
 * it inserts.
 */
#include "ReportEditor.h"

#include "reports/ReportStorage.h"
#include "reports/ReportStyle.h"

#include <QMimeData>

namespace myovera {

ReportEditor::ReportEditor(QWidget* parent) : QTextEdit(parent) {
    setObjectName(QStringLiteral("RichViewEdit_Report"));
    setAcceptRichText(true);
    prepareReportDocument(*document());
}

QMimeData* ReportEditor::createMimeDataFromSelection() const {
    // The base class's formats stay in the data, so other programs can still paste the selection.
    QMimeData* mime = QTextEdit::createMimeDataFromSelection();
    mime->setData(QLatin1String(ReportMimeType), serializeSelection(textCursor()));
    return mime;
}

bool ReportEditor::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasFormat(QLatin1String(ReportMimeType)) ||
           QTextEdit::canInsertFromMimeData(source);
}

void ReportEditor::insertFromMimeData(const QMimeData* source) {
    QTextCursor cursor = textCursor();
    // A stored report that cannot be read falls through to the ordinary formats below.
    if (source->hasFormat(QLatin1String(ReportMimeType)) &&
        insertStoredReport(cursor, source->data(QLatin1String(ReportMimeType)))) {
        // textCursor() returned a copy, so the editor's own cursor has to be set.
        setTextCursor(cursor);
        return;
    }
    QTextEdit::insertFromMimeData(source);
}

} // namespace myovera
