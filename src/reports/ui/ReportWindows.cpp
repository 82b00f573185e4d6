/*
 * Carries out the report tasks on one document, the one in the editor panel. A report is begun
 * anew, as a quick report or from a stored row, grown by append calls that write at its end, and
 * serialized when it is saved. storedReport_ ties the document to its row: starting afresh clears
 * it, opening or saving sets it, and saveReport reads it to choose between a new row and an
 * update. Until setDatabase is called, the tasks that need stored data do nothing or report
 * failure.
 */
#include "ReportWindows.h"

#include "ReportEditor.h"
#include "ReportEditorPanel.h"
#include "ReportListPanel.h"
#include "ReportTitlePanel.h"
#include "db/CurrentSelection.h"
#include "db/ReportRows.h"
#include "i18n/MessageCatalogue.h"
#include "platform/Clock.h"
#include "reports/ReportStorage.h"
#include "workflow/UserDialogs.h"

#include <QLineEdit>
#include <QTextDocument>

namespace myovera {

namespace {

constexpr int MessageSeconds = 10;
// Time for a diagram's picture to settle before the next is taken.
constexpr int DiagramPauseMs = 200;

} // namespace

ReportWindows::ReportWindows(const Context& context)
    : context_(context),
      editorPanel_(new ReportEditorPanel(context.texts, context.dialogs, context.clock,
                                         context.settings, context.mainWindow)),
      titlePanel_(new ReportTitlePanel(context.texts, context.mainWindow)) {
    // The main window is the panels' Qt parent and deletes them. Without hide() they would appear
    // together with it.
    editorPanel_->hide();
    titlePanel_->hide();
}

ReportWindows::~ReportWindows() = default;

void ReportWindows::setDatabase(Database& db, const CurrentSelection& selection,
                                std::function<ChartBlock()> evaluationChart) {
    // Only the addresses are kept, so the database and the selection must outlive their use here.
    db_ = &db;
    selection_ = &selection;
    evaluationChart_ = std::move(evaluationChart);
    listPanel_ = new ReportListPanel(db, context_.dialogs, context_.texts, context_.mainWindow);
    listPanel_->hide();
}

void ReportWindows::retranslate(const WorkingTexts& texts) {
    editorPanel_->retranslate(texts);
    titlePanel_->retranslate(texts);
    if (listPanel_)
        listPanel_->retranslate(texts);
}

// Made anew for each append, so that a block lands behind what the earlier ones wrote, wherever
// the user's caret stands.
QTextCursor ReportWindows::endOfReport() const {
    QTextCursor cursor(&editorPanel_->document());
    cursor.movePosition(QTextCursor::End);
    return cursor;
}

void ReportWindows::startNewReport() {
    const std::optional<Examiner> examiner =
        selection_ ? selection_->currentExaminer() : std::nullopt;
    // The qualifier is needed: inside the class the bare name finds this method, which takes no
    // arguments.
    myovera::startNewReport(editorPanel_->document(), context_.texts, context_.clock.now(),
                            examiner ? examiner->name : QString());
    // With the row id gone, the next save adds a row and does not overwrite the report that was
    // open before.
    storedReport_.reset();
}

void ReportWindows::appendPatientHeader() {
    const std::optional<Patient> patient = selection_ ? selection_->currentPatient() : std::nullopt;
    if (!patient)
        return;
    QTextCursor cursor = endOfReport();
    myovera::appendPatientHeader(cursor, context_.texts, *patient);
}

void ReportWindows::appendEvaluationChart() {
    if (!evaluationChart_)
        return;
    QTextCursor cursor = endOfReport();
    appendChartBlock(cursor, context_.texts, evaluationChart_());
}

void ReportWindows::appendLiveDiagrams(bool dynamicDiagram, bool staticDiagram) {
    if (dynamicDiagram) {
        QTextCursor cursor = endOfReport();
        appendLiveDiagram(cursor, context_.dynamicDiagram());
        context_.clock.waitMs(DiagramPauseMs, true);
    }
    if (staticDiagram) {
        QTextCursor cursor = endOfReport();
        appendLiveDiagram(cursor, context_.staticDiagram());
    }
}

void ReportWindows::startQuickReport(bool dynamicDiagram, bool staticDiagram) {
    // Both pictures are taken while the arguments are evaluated, before the report is begun, and
    // in no guaranteed order. An empty array stands for a diagram that was not asked for.
    myovera::startQuickReport(editorPanel_->document(), context_.texts, context_.clock.now(),
                              dynamicDiagram ? context_.dynamicDiagram() : QByteArray(),
                              staticDiagram ? context_.staticDiagram() : QByteArray());
    storedReport_.reset();
}

void ReportWindows::prepareEditor(bool databaseButton) {
    editorPanel_->setDatabaseButtonVisible(databaseButton && db_);
    // The report is shown from its head.
    editorPanel_->reportEditor->moveCursor(QTextCursor::Start);
}

void ReportWindows::showReportList() {
    if (listPanel_)
        listPanel_->showReports();
}

bool ReportWindows::hasReports() const {
    return listPanel_ && listPanel_->hasRows();
}

bool ReportWindows::openStoredReport() {
    // No database, no current report and a document that cannot be read all end in the same alarm
    // and false.
    const std::optional<StoredReport> stored = db_ ? loadCurrentReport(*db_) : std::nullopt;
    QString error;
    if (!stored || !deserializeReport(stored->document, editorPanel_->document(), error)) {
        showDatabaseError();
        return false;
    }
    // Taken over only once the document has been read, so that later saves go to the row it came
    // from.
    storedReport_ = stored->id;
    return true;
}

void ReportWindows::clearTitle() {
    titlePanel_->titleEdit->clear();
}

QString ReportWindows::typedTitle() const {
    return titlePanel_->titleEdit->text();
}

// The title is used only for a new row; saving again writes just the document and the time.
// Without a database the result is false with no message, while a failed write also shows the
// alarm.
bool ReportWindows::saveReport(bool newReport, const QString& title) {
    if (!db_)
        return false;
    const QByteArray document = serializeReport(editorPanel_->document());
    const QDateTime now = context_.clock.now();
    bool saved = false;
    // If a first save gives row 7, saving with newReport false updates row 7, and saving with
    // newReport true adds another row, which later saves then update. A failed insert leaves
    // storedReport_ empty, so the next try inserts again.
    if (newReport || !storedReport_) {
        storedReport_ = saveNewReport(*db_, title, document, now);
        saved = storedReport_.has_value();
    } else {
        saved = saveReportAgain(*db_, *storedReport_, document, now);
    }
    if (!saved) {
        showDatabaseError();
        return false;
    }
    context_.dialogs.showMessage(context_.texts[msg::ReportSavedMessage], MessageSeconds, false,
                                 MessageKind::Info, true);
    return true;
}

void ReportWindows::showDatabaseError() {
    context_.dialogs.showMessage(context_.texts[msg::DatabaseErrorAlarm], MessageSeconds, false,
                                 MessageKind::Alarm, true);
}

} // namespace myovera
