/*
 * Edits one patient row through a group of mandatory and a group of optional fields. Opening the
 * window copies the row into the editors, and nothing returns to the table before Accept. Accept
 * checks the birthday, then the mandatory fields, then sets all values and posts; a failure at any
 * step shows a message and keeps the window open. Discard and Escape both cancel the row and
 * close. The optional fields run through one list of column names and editors, which layout,
 * loading and saving share.
 */
#include "PatientEditWindow.h"

#include "BirthdayEdit.h"
#include "db/DbTable.h"
#include "db/FieldValues.h"
#include "db/Patients.h"
#include "i18n/MessageCatalogue.h"
#include "workflow/UserDialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace myovera {

namespace {

constexpr int MessageSeconds = 10;

// The label gets no text here; retranslate sets it, at construction as well as on a change of
// language.
QLabel* makeLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QPlainTextEdit* makeMemo(QWidget* parent, const char* name) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    // Tab moves on to the next field instead of entering a tab character into the text.
    memo->setTabChangesFocus(true);
    memo->setFixedSize(240, 56);
    return memo;
}

} // namespace

// The groups are parents of the labels and editors, so they must exist first. Members are
// initialised in the order of their declaration in the class, not in the order written here, so
// the class has to declare each group before its fields.
PatientEditWindow::PatientEditWindow(DbTable& patients, UserDialogs& dialogs,
                                     const WorkingTexts& texts, GreyOut& greyOut, QWidget* parent)
    : EditWindow(greyOut, DimHolder::PatientEdit, "TForm_PatEdit", parent),
      mandatoryGroup(new QGroupBox(this)),
      forenameLabel(makeLabel(mandatoryGroup, "PDJLabel_Vorname")),
      forenameEdit(new QLineEdit(mandatoryGroup)),
      surnameLabel(makeLabel(mandatoryGroup, "PDJLabel_Nachname")),
      surnameEdit(new QLineEdit(mandatoryGroup)),
      birthdayLabel(makeLabel(mandatoryGroup, "PDJLabel_Geburtstag")),
      birthdayEdit(new BirthdayEdit(mandatoryGroup)),
      genderLabel(makeLabel(mandatoryGroup, "PDJLabel_Geschlecht")),
      genderBox(new QComboBox(mandatoryGroup)), optionalGroup(new QGroupBox(this)),
      companyDeptTaskLabel(makeLabel(optionalGroup, "PDJLabel_Betr_Abt_Taet")),
      companyDeptTaskEdit(makeMemo(optionalGroup, "PDJXPDBMemo_Betr_Abt_Taet")),
      notesLabel(makeLabel(optionalGroup, "PDJLabel_Bemerk")),
      notesEdit(makeMemo(optionalGroup, "PDJXPDBMemo_Memo")),
      companyAddressLabel(makeLabel(optionalGroup, "PDJLabel_Betr_Anschrift")),
      companyAddressEdit(makeMemo(optionalGroup, "PDJXPDBMemo_betr_Anschrift")),
      privateAddressLabel(makeLabel(optionalGroup, "PDJLabel_priv_Anschrift")),
      privateAddressEdit(makeMemo(optionalGroup, "PDJXPDBMemo_priv_Anschrift")),
      companyPhoneLabel(makeLabel(optionalGroup, "PDJLabel_betr_Telefon")),
      companyPhoneEdit(makeMemo(optionalGroup, "PDJXPDBMemo_betr_Telefon")),
      privatePhoneLabel(makeLabel(optionalGroup, "PDJLabel_Priv_Telefon")),
      privatePhoneEdit(makeMemo(optionalGroup, "PDJXPDBMemo_priv_Telefon")),
      cancelButton(makeButton("PDJXPButt_Cancel")), acceptButton(makeButton("PDJXPButt_Post")),
      patients_(patients), dialogs_(dialogs), texts_(texts) {
    mandatoryGroup->setObjectName(QStringLiteral("GroupBox_Pflichtfelder"));
    optionalGroup->setObjectName(QStringLiteral("GroupBox_Wahlfelder"));
    forenameEdit->setObjectName(QStringLiteral("PDJXPDBEdit_Vorname"));
    surnameEdit->setObjectName(QStringLiteral("PDJXPDBEdit_Nachname"));
    birthdayEdit->setObjectName(QStringLiteral("PDJXPDBDateTimePicker_Geburtstag"));
    genderBox->setObjectName(QStringLiteral("PDJXPDBComboBox_Geschlecht"));

    auto* mandatory = new QGridLayout(mandatoryGroup);
    const QList<QPair<QLabel*, QWidget*>> mandatoryRows{{forenameLabel, forenameEdit},
                                                        {surnameLabel, surnameEdit},
                                                        {birthdayLabel, birthdayEdit},
                                                        {genderLabel, genderBox}};
    // One column for each field, with the caption in row 0 and the editor in row 1: the gender, i
    // = 3, stands in column 3.
    for (int i = 0; i < mandatoryRows.size(); ++i) {
        mandatory->addWidget(mandatoryRows[i].first, 0, i);
        mandatory->addWidget(mandatoryRows[i].second, 1, i);
        // The caption above a field names it for a screen reader.
        mandatoryRows[i].first->setBuddy(mandatoryRows[i].second);
    }
    forenameEdit->setMinimumWidth(150);
    surnameEdit->setMinimumWidth(150);

    auto* optional = new QGridLayout(optionalGroup);
    const QList<Memo> optionalFields = memos();
    // The labels must keep the order and number of memos(), because the loop below pairs the two
    // lists by index. A field added to only one of them would shift the captions or run past the
    // end.
    const QList<QLabel*> optionalLabels{companyDeptTaskLabel, notesLabel,
                                        companyAddressLabel,  privateAddressLabel,
                                        companyPhoneLabel,    privatePhoneLabel};
    // Two fields stand side by side, each caption above its editor. For i = 3, (3 / 2) * 2 is 2 in
    // whole numbers, so the caption goes to row 2 and the editor to row 3, both in column 1.
    for (int i = 0; i < optionalFields.size(); ++i) {
        optional->addWidget(optionalLabels[i], (i / 2) * 2, i % 2);
        optional->addWidget(optionalFields[i].edit, (i / 2) * 2 + 1, i % 2);
        optionalLabels[i]->setBuddy(optionalFields[i].edit);
    }

    layOut({mandatoryGroup, optionalGroup}, cancelButton, acceptButton);

    connect(acceptButton, &QPushButton::clicked, this, &PatientEditWindow::acceptClicked);
    connect(cancelButton, &QPushButton::clicked, this, &PatientEditWindow::cancelClicked);
    retranslate(texts);
}

// Pairs each optional column with its editor. The text is the column name handed to the table, so
// it must match the table and is not for display. The list holds pointers to the editors, so they
// must exist before it is called.
QList<PatientEditWindow::Memo> PatientEditWindow::memos() const {
    return {{"Betr_Abt_Taet", companyDeptTaskEdit}, {"Memo", notesEdit},
            {"betr_Anschrift", companyAddressEdit}, {"priv_Anschrift", privateAddressEdit},
            {"betr_Telefon", companyPhoneEdit},     {"priv_Telefon", privatePhoneEdit}};
}

void PatientEditWindow::retranslate(const WorkingTexts& texts) {
    setWindowTitle(texts[msg::PatientWindowTitle]);
    mandatoryGroup->setTitle(texts[msg::MandatoryFieldsCaption]);
    optionalGroup->setTitle(texts[msg::OptionalFieldsCaption]);
    surnameLabel->setText(texts[msg::SurnameLabel]);
    forenameLabel->setText(texts[msg::ForenameLabel]);
    birthdayLabel->setText(texts[msg::BirthdayLabel]);
    birthdayEdit->setFieldName(texts[msg::BirthdayLabel]);
    genderLabel->setText(texts[msg::GenderLabel]);
    companyDeptTaskLabel->setText(texts[msg::CompanyDeptTaskLabel]);
    notesLabel->setText(texts[msg::NotesLabel]);
    companyAddressLabel->setText(texts[msg::CompanyAddressLabel]);
    privateAddressLabel->setText(texts[msg::PrivateAddressLabel]);
    companyPhoneLabel->setText(texts[msg::CompanyPhoneLabel]);
    privatePhoneLabel->setText(texts[msg::PrivatePhoneLabel]);
    cancelButton->setText(texts[msg::DiscardButton]);
    acceptButton->setText(texts[msg::AcceptButton]);

    // The list offers this language's two texts; a stored text of another
    // language shows as no choice.
    const QString shown = gender();
    // The gender had to be read before this line, since clear() also drops the current choice.
    genderBox->clear();
    genderBox->addItems({texts[msg::GenderMale], texts[msg::GenderFemale]});
    // findText gives -1 for a text that is not in the list, which leaves the box without a choice;
    // gender() then answers with storedGender_.
    genderBox->setCurrentIndex(genderBox->findText(shown));
}

void PatientEditWindow::openPatientWindow(QWidget* owner) {
    // Loading comes first because showDimmed returns only after the window has closed.
    loadRow();
    showDimmed(owner);
}

void PatientEditWindow::loadRow() {
    forenameEdit->setText(patients_.text(QStringLiteral("Vorname")));
    surnameEdit->setText(patients_.text(QStringLiteral("Nachname")));
    birthdayEdit->setBirthday(patients_.date(QStringLiteral("Geburtstag")));
    // Kept beside the box because a text the box does not list cannot be selected there. Without
    // this copy, accepting the window would lose the stored gender.
    storedGender_ = patients_.text(QStringLiteral("Geschlecht"));
    genderBox->setCurrentIndex(genderBox->findText(storedGender_));
    for (const Memo& memo : memos())
        memo.edit->setPlainText(patients_.text(QLatin1String(memo.field)));
}

// The chosen item, or the stored text while none of this language's items
// is chosen.
QString PatientEditWindow::gender() const {
    return genderBox->currentIndex() >= 0 ? genderBox->currentText() : storedGender_;
}

void PatientEditWindow::showEvent(QShowEvent* event) {
    EditWindow::showEvent(event);
    // The focus is set at each showing, so a reopened window starts at the first field and not
    // where it was left.
    forenameEdit->setFocus();
}

void PatientEditWindow::acceptClicked() {
    BirthdayEdit& birthday = *birthdayEdit;
    // This check comes before the one for mandatory fields, so that an entry that is no date gets
    // a message quoting it, with an example, instead of the one about missing fields.
    if (birthday.holdsNoDate()) {
        // A day above 12 cannot be taken for a month, so 15 March shows the order of day and month
        // in the field's own locale.
        const QString example = fieldvalues::shortDate(QDate(1970, 3, 15), birthday.locale());
        dialogs_.showMessage(
            texts_[msg::BirthdayNotADateMessage].arg(birthday.text().trimmed(), example),
            MessageSeconds, false, MessageKind::Caution, true);
        birthday.setFocus();
        return;
    }
    // The gender comes from gender() and not from the box, so a stored text in another language is
    // checked and written back unchanged.
    const MandatoryPatientFields fields{surnameEdit->text(), forenameEdit->text(),
                                        birthdayEdit->birthday(), gender()};
    if (!mandatoryFieldsFilled(fields)) {
        dialogs_.showMessage(texts_[msg::MandatoryFieldsMissingMessage], MessageSeconds, false,
                             MessageKind::Caution, true);
        return;
    }
    // The chain stops at the first column that cannot be set, and written then stays false through
    // the loop below, which skips the remaining columns.
    bool written = patients_.setValue(QStringLiteral("Nachname"), fields.nachname) &&
                   patients_.setValue(QStringLiteral("Vorname"), fields.vorname) &&
                   patients_.setValue(QStringLiteral("Geburtstag"), fields.geburtstag) &&
                   patients_.setValue(QStringLiteral("Geschlecht"), fields.geschlecht);
    for (const Memo& memo : memos())
        written =
            written && patients_.setValue(QLatin1String(memo.field), memo.edit->toPlainText());
    // post() runs only when every value was set, so a partly filled row is not posted.
    if (!written || !patients_.post()) {
        // The entries stay in the window, whatever went wrong.
        dialogs_.showMessage(texts_[failureMessage()], MessageSeconds, false, MessageKind::Alarm,
                             true);
        return;
    }
    accept();
}

// Chooses the message by the conflict the table last reported: the row was changed or deleted
// elsewhere. Without a conflict it falls back to the general database alarm, which also serves
// when setting a value failed. The switch has no default, so a compiler can warn about a conflict
// added later.
msg::Id PatientEditWindow::failureMessage() const {
    switch (patients_.lastConflict()) {
    case DbTable::Conflict::Changed:
        return msg::PatientChangedElsewhereMessage;
    case DbTable::Conflict::Deleted:
        return msg::PatientDeletedElsewhereMessage;
    case DbTable::Conflict::None:
        break;
    }
    return msg::DatabaseErrorAlarm;
}

void PatientEditWindow::cancelClicked() {
    // A failed cancel is reported but does not keep the window open.
    if (!patients_.cancel())
        dialogs_.showMessage(texts_[msg::DatabaseErrorAlarm], MessageSeconds, false,
                             MessageKind::Alarm, true);
    // done closes the dialog without passing through reject, which would call this method again.
    done(QDialog::Rejected);
}

// QDialog calls reject for Escape and for closing by the title bar; its own version would close
// without cancelling the row.
void PatientEditWindow::reject() {
    cancelClicked();
}

} // namespace myovera
