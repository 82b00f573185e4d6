#include "ReportListPanel.h"

#include "db/FieldValues.h"
#include "db/GridSources.h"
#include "db/ReportRows.h"
#include "i18n/MessageCatalogue.h"
#include "ui/grids/DataGrid.h"
#include "ui/panels/PanelLook.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace myovera {

namespace {

// Surname, forename and date of birth; the gender takes the rest.
const QList<int> PatientColumnWidths{188, 143, 101};
constexpr int CreatedWidth = 127;
constexpr int ChangedWidth = 108;
constexpr int VisibleReports = 10;

// At least least pixels, and wide enough for any date and time as the grid
// shows them in this locale; the title takes what the dates leave.
int dateColumnWidth(const DataGrid& grid, int least) {
    const QFontMetrics metrics = grid.fontMetrics();
    QChar widestDigit = u'0';
    for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
        if (metrics.horizontalAdvance(digit) > metrics.horizontalAdvance(widestDigit))
            widestDigit = digit;
    }
    // Two-digit days, months and hours; in the 12-hour clock "AM", the wider.
    QString widest =
        fieldvalues::displayText(FieldKind::DateTime, QDateTime(QDate(2000, 12, 28), QTime(10, 0)));
    for (QChar& character : widest) {
        if (character.isDigit())
            character = widestDigit;
    }
    // The cell's text margins, its grid line, and a pixel that the text
    // layout may round up.
    const int margins =
        2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 2;
    return std::max(least, metrics.horizontalAdvance(widest) + margins);
}

} // namespace

ReportListPanel::ReportListPanel(Database& db, UserDialogs& dialogs, const WorkingTexts& texts,
                                 QWidget* parent)
    : SelectionPanel(reportRows(db), dialogs, texts, "Panel_ContainerChooseBerichte",
                     "PDJLabel_Berichte", parent),
      patientGrid(new DataGrid(patientRows(db), PatientColumnWidths, this)),
      titleLabel(panellook::makeLabel(this, "PDJLabel_Titel")),
      createdLabel(panellook::makeLabel(this, "PDJLabel_Erstellt")),
      changedLabel(panellook::makeLabel(this, "PDJLabel_Geaendert")),
      reportGrid(new DataGrid(reportRows(db), {}, this)),
      deleteButton(panellook::makeButton(this, "PDJXPButt_DeleteBerichte")), db_(db) {
    // The patient whose reports these are, in one row.
    patientGrid->setObjectName(QStringLiteral("PDJXPDBGrid_PatBericht"));
    patientGrid->showCurrentRowOnly();
    reportGrid->setObjectName(QStringLiteral("PDJXPDBGrid_Berichte"));
    reportGrid->setFixedHeight(VisibleReports * DataGrid::RowHeight + 2);
    QHeaderView* columns = reportGrid->horizontalHeader();
    columns->setStretchLastSection(false);
    columns->setSectionResizeMode(0, QHeaderView::Stretch);
    reportGrid->setColumnWidth(1, dateColumnWidth(*reportGrid, CreatedWidth));
    reportGrid->setColumnWidth(2, dateColumnWidth(*reportGrid, ChangedWidth));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(deleteButton);
    panelLayout()->addWidget(patientGrid);
    panelLayout()->addLayout(
        panellook::makeColumnTitles(*reportGrid, {titleLabel, createdLabel, changedLabel}));
    panelLayout()->addWidget(reportGrid);
    panelLayout()->addLayout(buttons);

    connect(deleteButton, &QPushButton::clicked, this, &ReportListPanel::deleteReportClicked);
    retranslate(texts);
    updateButtons();
}

void ReportListPanel::retranslate(const WorkingTexts& texts) {
    leadLabel()->setText(texts[msg::ChooseReportPrompt]);
    titleLabel->setText(texts[msg::ReportTitleColumnTitle]);
    createdLabel->setText(texts[msg::CreatedColumnTitle]);
    changedLabel->setText(texts[msg::LastChangedColumnTitle]);
    patientGrid->setAccessibleName(texts[msg::ShowReportsPatientPrompt]);
    reportGrid->setAccessibleName(texts[msg::ChooseReportPrompt]);
    deleteButton->setText(texts[msg::DeleteReportButton]);
}

void ReportListPanel::showReports() {
    rereadReports(db_);
}

void ReportListPanel::updateButtons() {
    deleteButton->setEnabled(hasRows());
}

// Errors are ignored: the grid goes on showing the table's rows.
void ReportListPanel::deleteReportClicked() {
    if (confirmDelete())
        deleteCurrentReport(db_);
}

} // namespace myovera
