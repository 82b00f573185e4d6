#include "PatientSelectionPanel.h"

#include "PatientEditWindow.h"
#include "db/DbTable.h"
#include "db/GridSources.h"
#include "i18n/MessageCatalogue.h"
#include "ui/grids/DataGrid.h"
#include "ui/panels/PanelLook.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace myovera {

namespace {

constexpr int ColumnWidths[] = {188, 143, 101, 87};
constexpr int VisibleRows = 10;

QPlainTextEdit* makeNotesView(QWidget* parent, const char* name) {
    auto* view = new QPlainTextEdit(parent);
    view->setObjectName(QLatin1String(name));
    view->setReadOnly(true);
    view->setFixedHeight(52);
    return view;
}

} // namespace

PatientSelectionPanel::PatientSelectionPanel(Database& db, PatientEditWindow& editor,
                                             UserDialogs& dialogs, const WorkingTexts& texts,
                                             QWidget* parent)
    : SelectionPanel(patientRows(db).table, dialogs, texts, "Panel_ContainerPatAuswahl",
                     "PDJLabel_PatAuswahl", parent),
      PDJLabel_PatAuswahl(leadLabel()),
      PDJLabel_Nachname(panellook::makeLabel(this, "PDJLabel_Nachname")),
      PDJLabel_Vorname(panellook::makeLabel(this, "PDJLabel_Vorname")),
      PDJLabel_Geburtstag(panellook::makeLabel(this, "PDJLabel_Geburtstag")),
      PDJLabel_Geschlecht(panellook::makeLabel(this, "PDJLabel_Geschlecht")),
      PDJXPDBGrid_PatAuswahl(
          new DataGrid(patientRows(db), {std::begin(ColumnWidths), std::end(ColumnWidths)}, this)),
      PDJLabel_Betr_Abt_Taet(panellook::makeLabel(this, "PDJLabel_Betr_Abt_Taet")),
      PDJXPDBMemo_Betr_Abt_Taet(makeNotesView(this, "PDJXPDBMemo_Betr_Abt_Taet")),
      PDJLabel_Bemerk(panellook::makeLabel(this, "PDJLabel_Bemerk")),
      PDJXPDBMemo_Memo(makeNotesView(this, "PDJXPDBMemo_Memo")),
      PDJXPButt_PatAuswahlDelete(panellook::makeButton(this, "PDJXPButt_PatAuswahlDelete")),
      PDJXPButt_PatAuswahlEdit(panellook::makeButton(this, "PDJXPButt_PatAuswahlEdit")),
      PDJXPButt_PatAuswahlNeu(panellook::makeButton(this, "PDJXPButt_PatAuswahlNeu")),
      patients_(db), editor_(editor) {
    PDJXPDBGrid_PatAuswahl->setObjectName(QStringLiteral("PDJXPDBGrid_PatAuswahl"));
    PDJXPDBGrid_PatAuswahl->setFixedHeight(VisibleRows * DataGrid::RowHeight + 2);

    QHBoxLayout* titles = panellook::makeColumnTitles(
        *PDJXPDBGrid_PatAuswahl,
        {PDJLabel_Nachname, PDJLabel_Vorname, PDJLabel_Geburtstag, PDJLabel_Geschlecht});

    auto* notes = new QGridLayout;
    notes->addWidget(PDJLabel_Betr_Abt_Taet, 0, 0);
    notes->addWidget(PDJLabel_Bemerk, 0, 1);
    notes->addWidget(PDJXPDBMemo_Betr_Abt_Taet, 1, 0);
    notes->addWidget(PDJXPDBMemo_Memo, 1, 1);
    // Each caption names its field for a screen reader.
    PDJLabel_Betr_Abt_Taet->setBuddy(PDJXPDBMemo_Betr_Abt_Taet);
    PDJLabel_Bemerk->setBuddy(PDJXPDBMemo_Memo);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PDJXPButt_PatAuswahlDelete);
    buttons->addWidget(PDJXPButt_PatAuswahlEdit);
    buttons->addStretch();
    buttons->addWidget(PDJXPButt_PatAuswahlNeu);

    panelLayout()->addLayout(titles);
    panelLayout()->addWidget(PDJXPDBGrid_PatAuswahl);
    panelLayout()->addLayout(notes);
    panelLayout()->addLayout(buttons);

    connect(PDJXPButt_PatAuswahlDelete, &QPushButton::clicked, this,
            &PatientSelectionPanel::deletePatientClicked);
    connect(PDJXPButt_PatAuswahlEdit, &QPushButton::clicked, this,
            &PatientSelectionPanel::editPatientClicked);
    connect(PDJXPButt_PatAuswahlNeu, &QPushButton::clicked, this,
            &PatientSelectionPanel::newPatientClicked);
    connect(&patientRows(db).table, &DbTable::currentChanged, this,
            &PatientSelectionPanel::showCurrentNotes);

    retranslate(texts);
    updateButtons();
    showCurrentNotes();
}

void PatientSelectionPanel::retranslate(const WorkingTexts& texts) {
    PDJLabel_Nachname->setText(texts[msg::SurnameLabel]);
    PDJLabel_Vorname->setText(texts[msg::ForenameLabel]);
    PDJLabel_Geburtstag->setText(texts[msg::BirthdayLabel]);
    PDJLabel_Geschlecht->setText(texts[msg::GenderLabel]);
    PDJLabel_Betr_Abt_Taet->setText(texts[msg::CompanyDeptTaskLabel]);
    PDJLabel_Bemerk->setText(texts[msg::NotesLabel]);
    PDJXPDBGrid_PatAuswahl->setAccessibleName(texts[msg::PatientListName]);
    PDJXPButt_PatAuswahlDelete->setText(texts[msg::DeleteButton]);
    PDJXPButt_PatAuswahlEdit->setText(texts[msg::EditButton]);
    PDJXPButt_PatAuswahlNeu->setText(texts[msg::CreateNewButton]);
}

void PatientSelectionPanel::updateButtons() {
    PDJXPButt_PatAuswahlDelete->setEnabled(hasRows());
    PDJXPButt_PatAuswahlEdit->setEnabled(hasRows());
}

void PatientSelectionPanel::showCurrentNotes() {
    const std::optional<Patient> patient = patients_.current();
    PDJXPDBMemo_Betr_Abt_Taet->setPlainText(patient ? patient->companyDeptTask : QString());
    PDJXPDBMemo_Memo->setPlainText(patient ? patient->notes : QString());
}

// Errors of the panel's own database steps are ignored: the grid goes on
// showing the table's rows.

void PatientSelectionPanel::deletePatientClicked() {
    if (confirmDelete())
        patients_.removeCurrent();
}

void PatientSelectionPanel::editPatientClicked() {
    if (patients_.beginEdit())
        editor_.openPatientWindow(window());
}

void PatientSelectionPanel::newPatientClicked() {
    if (patients_.beginNew())
        editor_.openPatientWindow(window());
}

} // namespace myovera
