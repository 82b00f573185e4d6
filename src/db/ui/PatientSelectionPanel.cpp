/*
 * Lists the patients in a grid, previews two longer texts of the current one and offers to delete,
 * edit or create. The patient table is the shared state: its currentChanged signal refreshes the
 * previews, and the buttons act on it. Editing and creating first switch the table into the
 * matching state and only then open the edit window, which posts or cancels the row.
 */
#include "PatientSelectionPanel.h"

#include "PatientEditWindow.h"
#include "db/Database.h"
#include "db/GridSources.h"
#include "db/Patients.h"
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

// One width per column, in the same order as the four title labels passed to makeColumnTitles:
// surname, forename, birthday, gender.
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

// The base class takes the table by reference, so db.ADOTable_Pat must already exist. Members are
// initialised in declaration order, which puts db_ near the end; the grid therefore gets its rows
// from the parameter db, not from the member.
PatientSelectionPanel::PatientSelectionPanel(Database& db, PatientEditWindow& editor,
                                             UserDialogs& dialogs, const WorkingTexts& texts,
                                             QWidget* parent)
    : SelectionPanel(*db.ADOTable_Pat, dialogs, texts, "Panel_ContainerPatAuswahl",
                     "PDJLabel_PatAuswahl", parent),
      surnameLabel(panellook::makeLabel(this, "PDJLabel_Nachname")),
      forenameLabel(panellook::makeLabel(this, "PDJLabel_Vorname")),
      birthdayLabel(panellook::makeLabel(this, "PDJLabel_Geburtstag")),
      genderLabel(panellook::makeLabel(this, "PDJLabel_Geschlecht")),
      patientGrid(
          new DataGrid(patientRows(db), {std::begin(ColumnWidths), std::end(ColumnWidths)}, this)),
      companyDeptTaskLabel(panellook::makeLabel(this, "PDJLabel_Betr_Abt_Taet")),
      companyDeptTaskEdit(makeNotesView(this, "PDJXPDBMemo_Betr_Abt_Taet")),
      notesLabel(panellook::makeLabel(this, "PDJLabel_Bemerk")),
      notesEdit(makeNotesView(this, "PDJXPDBMemo_Memo")),
      deleteButton(panellook::makeButton(this, "PDJXPButt_PatAuswahlDelete")),
      editButton(panellook::makeButton(this, "PDJXPButt_PatAuswahlEdit")),
      newButton(panellook::makeButton(this, "PDJXPButt_PatAuswahlNeu")), db_(db), editor_(editor) {
    patientGrid->setObjectName(QStringLiteral("PDJXPDBGrid_PatAuswahl"));
    // The height is fixed for ten rows, however many patients there are; rows of 20 pixels would
    // give 10 * 20 + 2 = 202.
    patientGrid->setFixedHeight(VisibleRows * DataGrid::RowHeight + 2);

    QHBoxLayout* titles = panellook::makeColumnTitles(
        *patientGrid, {surnameLabel, forenameLabel, birthdayLabel, genderLabel});

    auto* notes = new QGridLayout;
    notes->addWidget(companyDeptTaskLabel, 0, 0);
    notes->addWidget(notesLabel, 0, 1);
    notes->addWidget(companyDeptTaskEdit, 1, 0);
    notes->addWidget(notesEdit, 1, 1);
    // Each caption names its field for a screen reader.
    companyDeptTaskLabel->setBuddy(companyDeptTaskEdit);
    notesLabel->setBuddy(notesEdit);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(deleteButton);
    buttons->addWidget(editButton);
    buttons->addStretch();
    buttons->addWidget(newButton);

    panelLayout()->addLayout(titles);
    panelLayout()->addWidget(patientGrid);
    panelLayout()->addLayout(notes);
    panelLayout()->addLayout(buttons);

    connect(deleteButton, &QPushButton::clicked, this,
            &PatientSelectionPanel::deletePatientClicked);
    connect(editButton, &QPushButton::clicked, this, &PatientSelectionPanel::editPatientClicked);
    connect(newButton, &QPushButton::clicked, this, &PatientSelectionPanel::newPatientClicked);
    connect(db.ADOTable_Pat, &DbTable::currentChanged, this,
            &PatientSelectionPanel::showCurrentNotes);

    // The signal connected above reports only later changes, so the first state is set by hand. In
    // a constructor the virtual updateButtons() resolves to this class's version.
    retranslate(texts);
    updateButtons();
    showCurrentNotes();
}

void PatientSelectionPanel::retranslate(const WorkingTexts& texts) {
    surnameLabel->setText(texts[msg::SurnameLabel]);
    forenameLabel->setText(texts[msg::ForenameLabel]);
    birthdayLabel->setText(texts[msg::BirthdayLabel]);
    genderLabel->setText(texts[msg::GenderLabel]);
    companyDeptTaskLabel->setText(texts[msg::CompanyDeptTaskLabel]);
    notesLabel->setText(texts[msg::NotesLabel]);
    patientGrid->setAccessibleName(texts[msg::PatientListName]);
    deleteButton->setText(texts[msg::DeleteButton]);
    editButton->setText(texts[msg::EditButton]);
    newButton->setText(texts[msg::CreateNewButton]);
}

// Deleting and editing need a row, creating does not, so newButton stays out of this.
void PatientSelectionPanel::updateButtons() {
    deleteButton->setEnabled(hasRows());
    editButton->setEnabled(hasRows());
}

void PatientSelectionPanel::showCurrentNotes() {
    const DbTable& patients = *db_.ADOTable_Pat;
    // While a row is being edited or appended, or when the table is at its end, both previews are
    // emptied instead of keeping the former patient's texts.
    const bool shown = patients.state() == DbTable::State::Browse && !patients.atEnd();
    companyDeptTaskEdit->setPlainText(shown ? patients.text(QStringLiteral("Betr_Abt_Taet"))
                                            : QString());
    notesEdit->setPlainText(shown ? patients.text(QStringLiteral("Memo")) : QString());
}

// Errors of the panel's own database steps are ignored: the grid goes on
// showing the table's rows.

void PatientSelectionPanel::deletePatientClicked() {
    if (confirmDelete())
        deleteCurrentPatient(db_);
}

void PatientSelectionPanel::editPatientClicked() {
    // The window works on a row already in edit state, so it opens only if edit() succeeds.
    // window() passes the top-level window, not this panel, as the owner to be greyed.
    if (db_.ADOTable_Pat->edit())
        editor_.openPatientWindow(window());
}

void PatientSelectionPanel::newPatientClicked() {
    // The new row exists only as a pending one until the window posts it; discarding there cancels
    // it.
    if (db_.ADOTable_Pat->append())
        editor_.openPatientWindow(window());
}

} // namespace myovera
