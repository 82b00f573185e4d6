#include "PatientEditWindow.h"

#include "BirthdayEdit.h"
#include "db/FieldValues.h"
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

QLabel* makeLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QPlainTextEdit* makeMemo(QWidget* parent, const char* name) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setTabChangesFocus(true);
    memo->setFixedSize(240, 56);
    return memo;
}

} // namespace

PatientEditWindow::PatientEditWindow(Database& db, UserDialogs& dialogs, const WorkingTexts& texts,
                                     GreyOut& greyOut, QWidget* parent)
    : EditWindow(greyOut, DimHolder::PatientEdit, "TForm_PatEdit", parent),
      GroupBox_Pflichtfelder(new QGroupBox(this)),
      PDJLabel_Vorname(makeLabel(GroupBox_Pflichtfelder, "PDJLabel_Vorname")),
      PDJXPDBEdit_Vorname(new QLineEdit(GroupBox_Pflichtfelder)),
      PDJLabel_Nachname(makeLabel(GroupBox_Pflichtfelder, "PDJLabel_Nachname")),
      PDJXPDBEdit_Nachname(new QLineEdit(GroupBox_Pflichtfelder)),
      PDJLabel_Geburtstag(makeLabel(GroupBox_Pflichtfelder, "PDJLabel_Geburtstag")),
      PDJXPDBDateTimePicker_Geburtstag(new BirthdayEdit(GroupBox_Pflichtfelder)),
      PDJLabel_Geschlecht(makeLabel(GroupBox_Pflichtfelder, "PDJLabel_Geschlecht")),
      PDJXPDBComboBox_Geschlecht(new QComboBox(GroupBox_Pflichtfelder)),
      GroupBox_Wahlfelder(new QGroupBox(this)),
      PDJLabel_Betr_Abt_Taet(makeLabel(GroupBox_Wahlfelder, "PDJLabel_Betr_Abt_Taet")),
      PDJXPDBMemo_Betr_Abt_Taet(makeMemo(GroupBox_Wahlfelder, "PDJXPDBMemo_Betr_Abt_Taet")),
      PDJLabel_Bemerk(makeLabel(GroupBox_Wahlfelder, "PDJLabel_Bemerk")),
      PDJXPDBMemo_Memo(makeMemo(GroupBox_Wahlfelder, "PDJXPDBMemo_Memo")),
      PDJLabel_Betr_Anschrift(makeLabel(GroupBox_Wahlfelder, "PDJLabel_Betr_Anschrift")),
      PDJXPDBMemo_betr_Anschrift(makeMemo(GroupBox_Wahlfelder, "PDJXPDBMemo_betr_Anschrift")),
      PDJLabel_priv_Anschrift(makeLabel(GroupBox_Wahlfelder, "PDJLabel_priv_Anschrift")),
      PDJXPDBMemo_priv_Anschrift(makeMemo(GroupBox_Wahlfelder, "PDJXPDBMemo_priv_Anschrift")),
      PDJLabel_betr_Telefon(makeLabel(GroupBox_Wahlfelder, "PDJLabel_betr_Telefon")),
      PDJXPDBMemo_betr_Telefon(makeMemo(GroupBox_Wahlfelder, "PDJXPDBMemo_betr_Telefon")),
      PDJLabel_Priv_Telefon(makeLabel(GroupBox_Wahlfelder, "PDJLabel_Priv_Telefon")),
      PDJXPDBMemo_priv_Telefon(makeMemo(GroupBox_Wahlfelder, "PDJXPDBMemo_priv_Telefon")),
      PDJXPButt_Cancel(makeButton("PDJXPButt_Cancel")),
      PDJXPButt_Post(makeButton("PDJXPButt_Post")), patients_(db), dialogs_(dialogs),
      texts_(texts) {
    GroupBox_Pflichtfelder->setObjectName(QStringLiteral("GroupBox_Pflichtfelder"));
    GroupBox_Wahlfelder->setObjectName(QStringLiteral("GroupBox_Wahlfelder"));
    PDJXPDBEdit_Vorname->setObjectName(QStringLiteral("PDJXPDBEdit_Vorname"));
    PDJXPDBEdit_Nachname->setObjectName(QStringLiteral("PDJXPDBEdit_Nachname"));
    PDJXPDBDateTimePicker_Geburtstag->setObjectName(
        QStringLiteral("PDJXPDBDateTimePicker_Geburtstag"));
    PDJXPDBComboBox_Geschlecht->setObjectName(QStringLiteral("PDJXPDBComboBox_Geschlecht"));

    auto* mandatory = new QGridLayout(GroupBox_Pflichtfelder);
    const QList<QPair<QLabel*, QWidget*>> mandatoryRows{
        {PDJLabel_Vorname, PDJXPDBEdit_Vorname},
        {PDJLabel_Nachname, PDJXPDBEdit_Nachname},
        {PDJLabel_Geburtstag, PDJXPDBDateTimePicker_Geburtstag},
        {PDJLabel_Geschlecht, PDJXPDBComboBox_Geschlecht}};
    for (int i = 0; i < mandatoryRows.size(); ++i) {
        mandatory->addWidget(mandatoryRows[i].first, 0, i);
        mandatory->addWidget(mandatoryRows[i].second, 1, i);
        // The caption above a field names it for a screen reader.
        mandatoryRows[i].first->setBuddy(mandatoryRows[i].second);
    }
    PDJXPDBEdit_Vorname->setMinimumWidth(150);
    PDJXPDBEdit_Nachname->setMinimumWidth(150);

    auto* optional = new QGridLayout(GroupBox_Wahlfelder);
    const QList<Memo> optionalFields = memos();
    const QList<QLabel*> optionalLabels{PDJLabel_Betr_Abt_Taet,  PDJLabel_Bemerk,
                                        PDJLabel_Betr_Anschrift, PDJLabel_priv_Anschrift,
                                        PDJLabel_betr_Telefon,   PDJLabel_Priv_Telefon};
    for (int i = 0; i < optionalFields.size(); ++i) {
        optional->addWidget(optionalLabels[i], (i / 2) * 2, i % 2);
        optional->addWidget(optionalFields[i].edit, (i / 2) * 2 + 1, i % 2);
        optionalLabels[i]->setBuddy(optionalFields[i].edit);
    }

    layOut({GroupBox_Pflichtfelder, GroupBox_Wahlfelder}, PDJXPButt_Cancel, PDJXPButt_Post);

    connect(PDJXPButt_Post, &QPushButton::clicked, this, &PatientEditWindow::acceptClicked);
    connect(PDJXPButt_Cancel, &QPushButton::clicked, this, &PatientEditWindow::cancelClicked);
    retranslate(texts);
}

QList<PatientEditWindow::Memo> PatientEditWindow::memos() const {
    return {{&Patient::companyDeptTask, PDJXPDBMemo_Betr_Abt_Taet},
            {&Patient::notes, PDJXPDBMemo_Memo},
            {&Patient::companyAddress, PDJXPDBMemo_betr_Anschrift},
            {&Patient::privateAddress, PDJXPDBMemo_priv_Anschrift},
            {&Patient::companyPhone, PDJXPDBMemo_betr_Telefon},
            {&Patient::privatePhone, PDJXPDBMemo_priv_Telefon}};
}

void PatientEditWindow::retranslate(const WorkingTexts& texts) {
    setWindowTitle(texts[msg::PatientWindowTitle]);
    GroupBox_Pflichtfelder->setTitle(texts[msg::MandatoryFieldsCaption]);
    GroupBox_Wahlfelder->setTitle(texts[msg::OptionalFieldsCaption]);
    PDJLabel_Nachname->setText(texts[msg::SurnameLabel]);
    PDJLabel_Vorname->setText(texts[msg::ForenameLabel]);
    PDJLabel_Geburtstag->setText(texts[msg::BirthdayLabel]);
    PDJXPDBDateTimePicker_Geburtstag->setFieldName(texts[msg::BirthdayLabel]);
    PDJLabel_Geschlecht->setText(texts[msg::GenderLabel]);
    PDJLabel_Betr_Abt_Taet->setText(texts[msg::CompanyDeptTaskLabel]);
    PDJLabel_Bemerk->setText(texts[msg::NotesLabel]);
    PDJLabel_Betr_Anschrift->setText(texts[msg::CompanyAddressLabel]);
    PDJLabel_priv_Anschrift->setText(texts[msg::PrivateAddressLabel]);
    PDJLabel_betr_Telefon->setText(texts[msg::CompanyPhoneLabel]);
    PDJLabel_Priv_Telefon->setText(texts[msg::PrivatePhoneLabel]);
    PDJXPButt_Cancel->setText(texts[msg::DiscardButton]);
    PDJXPButt_Post->setText(texts[msg::AcceptButton]);

    // The list offers this language's two texts; a stored text of another
    // language shows as no choice.
    const QString shown = gender();
    PDJXPDBComboBox_Geschlecht->clear();
    PDJXPDBComboBox_Geschlecht->addItems({texts[msg::GenderMale], texts[msg::GenderFemale]});
    PDJXPDBComboBox_Geschlecht->setCurrentIndex(PDJXPDBComboBox_Geschlecht->findText(shown));
}

void PatientEditWindow::openPatientWindow(QWidget* owner) {
    loadRow();
    showDimmed(owner);
}

void PatientEditWindow::loadRow() {
    const Patient patient = patients_.pending();
    PDJXPDBEdit_Vorname->setText(patient.forename);
    PDJXPDBEdit_Nachname->setText(patient.surname);
    PDJXPDBDateTimePicker_Geburtstag->setBirthday(patient.birthday);
    storedGender_ = patient.gender;
    PDJXPDBComboBox_Geschlecht->setCurrentIndex(
        PDJXPDBComboBox_Geschlecht->findText(storedGender_));
    for (const Memo& memo : memos())
        memo.edit->setPlainText(patient.*memo.member);
}

// The chosen item, or the stored text while none of this language's items
// is chosen.
QString PatientEditWindow::gender() const {
    return PDJXPDBComboBox_Geschlecht->currentIndex() >= 0
               ? PDJXPDBComboBox_Geschlecht->currentText()
               : storedGender_;
}

void PatientEditWindow::showEvent(QShowEvent* event) {
    EditWindow::showEvent(event);
    PDJXPDBEdit_Vorname->setFocus();
}

void PatientEditWindow::acceptClicked() {
    BirthdayEdit& birthday = *PDJXPDBDateTimePicker_Geburtstag;
    if (birthday.holdsNoDate()) {
        const QString example = fieldvalues::shortDate(QDate(1970, 3, 15), birthday.locale());
        dialogs_.showMessage(
            texts_[msg::BirthdayNotADateMessage].arg(birthday.text().trimmed(), example),
            MessageSeconds, false, MessageKind::Caution, true);
        birthday.setFocus();
        return;
    }
    Patient patient;
    patient.surname = PDJXPDBEdit_Nachname->text();
    patient.forename = PDJXPDBEdit_Vorname->text();
    patient.birthday = birthday.birthday();
    patient.gender = gender();
    for (const Memo& memo : memos())
        patient.*memo.member = memo.edit->toPlainText();
    const SaveResult result = patients_.save(patient);
    if (result == SaveResult::MandatoryFieldsMissing) {
        dialogs_.showMessage(texts_[msg::MandatoryFieldsMissingMessage], MessageSeconds, false,
                             MessageKind::Caution, true);
        return;
    }
    if (result != SaveResult::Saved) {
        // The entries stay in the window, whatever went wrong.
        dialogs_.showMessage(texts_[failureMessage(result)], MessageSeconds, false,
                             MessageKind::Alarm, true);
        return;
    }
    accept();
}

msg::Id PatientEditWindow::failureMessage(SaveResult result) {
    switch (result) {
    case SaveResult::ChangedElsewhere:
        return msg::PatientChangedElsewhereMessage;
    case SaveResult::DeletedElsewhere:
        return msg::PatientDeletedElsewhereMessage;
    case SaveResult::Saved:
    case SaveResult::MandatoryFieldsMissing:
    case SaveResult::Failed:
        break;
    }
    return msg::DatabaseErrorAlarm;
}

void PatientEditWindow::cancelClicked() {
    if (!patients_.discard())
        dialogs_.showMessage(texts_[msg::DatabaseErrorAlarm], MessageSeconds, false,
                             MessageKind::Alarm, true);
    done(QDialog::Rejected);
}

void PatientEditWindow::reject() {
    cancelClicked();
}

} // namespace myovera
