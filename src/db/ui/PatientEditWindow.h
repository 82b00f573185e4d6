#pragma once

#include "db/PatientStore.h"
#include "i18n/MessageId.h"
#include "ui/windows/EditWindow.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace myovera {

class BirthdayEdit;
class Database;
class UserDialogs;
class WorkingTexts;

// The patient window: edits the patient that is being created or edited in
// the patient store. Accept saves it (the store checks the mandatory fields);
// Discard drops it.
class PatientEditWindow : public EditWindow {
    Q_OBJECT
public:
    PatientEditWindow(Database& db, UserDialogs& dialogs, const WorkingTexts& texts,
                      GreyOut& greyOut, QWidget* parent = nullptr);

    // Shows the window over the greyed owner for the patient being created
    // or edited; returns when it has closed.
    void openPatientWindow(QWidget* owner);
    void retranslate(const WorkingTexts& texts);

    QGroupBox* GroupBox_Pflichtfelder;
    QLabel* PDJLabel_Vorname;
    QLineEdit* PDJXPDBEdit_Vorname;
    QLabel* PDJLabel_Nachname;
    QLineEdit* PDJXPDBEdit_Nachname;
    QLabel* PDJLabel_Geburtstag;
    BirthdayEdit* PDJXPDBDateTimePicker_Geburtstag;
    QLabel* PDJLabel_Geschlecht;
    QComboBox* PDJXPDBComboBox_Geschlecht;

    QGroupBox* GroupBox_Wahlfelder;
    QLabel* PDJLabel_Betr_Abt_Taet;
    QPlainTextEdit* PDJXPDBMemo_Betr_Abt_Taet;
    QLabel* PDJLabel_Bemerk;
    QPlainTextEdit* PDJXPDBMemo_Memo;
    QLabel* PDJLabel_Betr_Anschrift;
    QPlainTextEdit* PDJXPDBMemo_betr_Anschrift;
    QLabel* PDJLabel_priv_Anschrift;
    QPlainTextEdit* PDJXPDBMemo_priv_Anschrift;
    QLabel* PDJLabel_betr_Telefon;
    QPlainTextEdit* PDJXPDBMemo_betr_Telefon;
    QLabel* PDJLabel_Priv_Telefon;
    QPlainTextEdit* PDJXPDBMemo_priv_Telefon;

    QPushButton* PDJXPButt_Cancel;
    QPushButton* PDJXPButt_Post;

public Q_SLOTS:
    void reject() override; // Escape discards, like the Discard button

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Memo {
        QString Patient::*member;
        QPlainTextEdit* edit;
    };
    QList<Memo> memos() const;
    void loadRow();
    QString gender() const;
    void acceptClicked();
    void cancelClicked();
    // Why storing failed: another workstation's change, or a database error.
    static msg::Id failureMessage(SaveResult result);

    PatientStore patients_;
    UserDialogs& dialogs_;
    const WorkingTexts& texts_;
    QString storedGender_;
};

} // namespace myovera
