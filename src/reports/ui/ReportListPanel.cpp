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
      PDJLabel_Berichte(leadLabel()),
      PDJXPDBGrid_PatBericht(new DataGrid(patientRows(db), PatientColumnWidths, this)),
      PDJLabel_Titel(panellook::makeLabel(this, "PDJLabel_Titel")),
      PDJLabel_Erstellt(panellook::makeLabel(this, "PDJLabel_Erstellt")),
      PDJLabel_Geaendert(panellook::makeLabel(this, "PDJLabel_Geaendert")),
      PDJXPDBGrid_Berichte(new DataGrid(reportRows(db), {}, this)),
      PDJXPButt_DeleteBerichte(panellook::makeButton(this, "PDJXPButt_DeleteBerichte")), db_(db) {
    // The patient whose reports these are, in one row.
    PDJXPDBGrid_PatBericht->setObjectName(QStringLiteral("PDJXPDBGrid_PatBericht"));
    PDJXPDBGrid_PatBericht->showCurrentRowOnly();
    PDJXPDBGrid_Berichte->setObjectName(QStringLiteral("PDJXPDBGrid_Berichte"));
    PDJXPDBGrid_Berichte->setFixedHeight(VisibleReports * DataGrid::RowHeight + 2);
    QHeaderView* columns = PDJXPDBGrid_Berichte->horizontalHeader();
    columns->setStretchLastSection(false);
    columns->setSectionResizeMode(0, QHeaderView::Stretch);
    PDJXPDBGrid_Berichte->setColumnWidth(1, dateColumnWidth(*PDJXPDBGrid_Berichte, CreatedWidth));
    PDJXPDBGrid_Berichte->setColumnWidth(2, dateColumnWidth(*PDJXPDBGrid_Berichte, ChangedWidth));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(PDJXPButt_DeleteBerichte);
    panelLayout()->addWidget(PDJXPDBGrid_PatBericht);
    panelLayout()->addLayout(panellook::makeColumnTitles(
        *PDJXPDBGrid_Berichte, {PDJLabel_Titel, PDJLabel_Erstellt, PDJLabel_Geaendert}));
    panelLayout()->addWidget(PDJXPDBGrid_Berichte);
    panelLayout()->addLayout(buttons);

    connect(PDJXPButt_DeleteBerichte, &QPushButton::clicked, this,
            &ReportListPanel::deleteReportClicked);
    retranslate(texts);
    updateButtons();
}

void ReportListPanel::retranslate(const WorkingTexts& texts) {
    PDJLabel_Berichte->setText(texts[msg::ChooseReportPrompt]);
    PDJLabel_Titel->setText(texts[msg::ReportTitleColumnTitle]);
    PDJLabel_Erstellt->setText(texts[msg::CreatedColumnTitle]);
    PDJLabel_Geaendert->setText(texts[msg::LastChangedColumnTitle]);
    PDJXPDBGrid_PatBericht->setAccessibleName(texts[msg::ShowReportsPatientPrompt]);
    PDJXPDBGrid_Berichte->setAccessibleName(texts[msg::ChooseReportPrompt]);
    PDJXPButt_DeleteBerichte->setText(texts[msg::DeleteReportButton]);
}

void ReportListPanel::showReports() {
    rereadReports(db_);
}

void ReportListPanel::updateButtons() {
    PDJXPButt_DeleteBerichte->setEnabled(hasRows());
}

// Errors are ignored: the grid goes on showing the table's rows.
void ReportListPanel::deleteReportClicked() {
    if (confirmDelete())
        deleteCurrentReport(db_);
}

} // namespace myovera
