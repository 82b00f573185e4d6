#include "ReportWindows.h"

#include "ReportEditor.h"
#include "ReportEditorPanel.h"
#include "ReportListPanel.h"
#include "ReportTitlePanel.h"
#include "db/Database.h"
#include "db/DbTable.h"
#include "db/ReportRows.h"
#include "evaluation/ui/EvaluationChart.h"
#include "evaluation/ui/EvaluationChartPanel.h"
#include "evaluation/ui/EvaluationPanels.h"
#include "i18n/MessageCatalogue.h"
#include "live/ui/DiagramPages.h"
#include "live/ui/DynamicChart.h"
#include "live/ui/StaticChart.h"
#include "platform/Clock.h"
#include "reports/ReportBuilder.h"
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
    editorPanel_->hide();
    titlePanel_->hide();
}

ReportWindows::~ReportWindows() = default;

void ReportWindows::setDatabase(Database& db, EvaluationPanels& evaluation) {
    db_ = &db;
    evaluation_ = &evaluation;
    listPanel_ = new ReportListPanel(db, context_.dialogs, context_.texts, context_.mainWindow);
    listPanel_->hide();
}

void ReportWindows::retranslate(const WorkingTexts& texts) {
    editorPanel_->retranslate(texts);
    titlePanel_->retranslate(texts);
    if (listPanel_)
        listPanel_->retranslate(texts);
}

QTextCursor ReportWindows::endOfReport() const {
    QTextCursor cursor(&editorPanel_->document());
    cursor.movePosition(QTextCursor::End);
    return cursor;
}

void ReportWindows::startNewReport() {
    const QString examiner = db_ ? currentExaminerName(*db_) : QString();
    myovera::startNewReport(editorPanel_->document(), context_.texts, context_.clock.now(),
                            examiner);
    storedReport_.reset();
}

void ReportWindows::appendPatientHeader() {
    const std::optional<Patient> patient = db_ ? currentPatient(*db_) : std::nullopt;
    if (!patient)
        return;
    QTextCursor cursor = endOfReport();
    myovera::appendPatientHeader(cursor, context_.texts, *patient);
}

void ReportWindows::appendEvaluationChart() {
    if (!evaluation_)
        return;
    EvaluationChartPanel& panel = evaluation_->chartPanel();
    const QList<EvaluationEntry> plotted = panel.chart().plottedEntries();
    const ChartBlock block{plotted.isEmpty() ? DeviceConfiguration()
                                             : plotted.first().configuration,
                           panel.chart().renderSvg(), panel.chartNotes()};
    QTextCursor cursor = endOfReport();
    appendChartBlock(cursor, context_.texts, block);
}

void ReportWindows::appendLiveDiagrams(bool dynamicDiagram, bool staticDiagram) {
    DiagramPages& diagrams = context_.liveDiagrams;
    if (dynamicDiagram) {
        QTextCursor cursor = endOfReport();
        appendLiveDiagram(cursor, diagrams.Chart_Dyn->renderSvg());
        context_.clock.waitMs(DiagramPauseMs, true);
    }
    if (staticDiagram) {
        QTextCursor cursor = endOfReport();
        appendLiveDiagram(cursor, diagrams.Chart_Stat->renderSvg());
    }
}

void ReportWindows::startQuickReport(bool dynamicDiagram, bool staticDiagram) {
    DiagramPages& diagrams = context_.liveDiagrams;
    myovera::startQuickReport(editorPanel_->document(), context_.texts, context_.clock.now(),
                              dynamicDiagram ? diagrams.Chart_Dyn->renderSvg() : QByteArray(),
                              staticDiagram ? diagrams.Chart_Stat->renderSvg() : QByteArray());
    storedReport_.reset();
}

void ReportWindows::prepareEditor(bool databaseButton) {
    editorPanel_->setDatabaseButtonVisible(databaseButton && db_);
    // The report is shown from its head.
    editorPanel_->RichViewEdit_Report->moveCursor(QTextCursor::Start);
}

void ReportWindows::showReportList() {
    if (listPanel_)
        listPanel_->showReports();
}

bool ReportWindows::hasReports() const {
    return listPanel_ && listPanel_->hasRows();
}

bool ReportWindows::openStoredReport() {
    const std::optional<StoredReport> stored =
        db_ ? loadCurrentReport(*db_->ADOTable_Berichte) : std::nullopt;
    QString error;
    if (!stored || !deserializeReport(stored->document, editorPanel_->document(), error)) {
        showDatabaseError();
        return false;
    }
    storedReport_ = stored->id;
    return true;
}

void ReportWindows::clearTitle() {
    titlePanel_->PDJXPEdit_BerichtTitel->clear();
}

QString ReportWindows::typedTitle() const {
    return titlePanel_->PDJXPEdit_BerichtTitel->text();
}

bool ReportWindows::saveReport(bool newReport, const QString& title) {
    if (!db_)
        return false;
    const QByteArray document = serializeReport(editorPanel_->document());
    const QDateTime now = context_.clock.now();
    bool saved = false;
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
