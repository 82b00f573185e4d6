#pragma once

#include "i18n/MessageId.h"
#include "ui/windows/EditWindow.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace myovera {

class BirthdayEdit;
class DbTable;
class UserDialogs;
class WorkingTexts;

// The patient window: edits the patient row that is being appended or
// edited in TabPatient. Accept checks the mandatory fields and posts the
// row; Discard cancels it.
class PatientEditWindow : public EditWindow {
    Q_OBJECT
public:
    PatientEditWindow(DbTable& patients, UserDialogs& dialogs, const WorkingTexts& texts,
                      GreyOut& greyOut, QWidget* parent = nullptr);

    // Shows the window over the greyed owner for the row in edit or insert
    // state; returns when it has closed.
    void openPatientWindow(QWidget* owner);
    void retranslate(const WorkingTexts& texts);

    QGroupBox* mandatoryGroup;
    QLabel* forenameLabel;
    QLineEdit* forenameEdit;
    QLabel* surnameLabel;
    QLineEdit* surnameEdit;
    QLabel* birthdayLabel;
    BirthdayEdit* birthdayEdit;
    QLabel* genderLabel;
    QComboBox* genderBox;

    QGroupBox* optionalGroup;
    QLabel* companyDeptTaskLabel;
    QPlainTextEdit* companyDeptTaskEdit;
    QLabel* notesLabel;
    QPlainTextEdit* notesEdit;
    QLabel* companyAddressLabel;
    QPlainTextEdit* companyAddressEdit;
    QLabel* privateAddressLabel;
    QPlainTextEdit* privateAddressEdit;
    QLabel* companyPhoneLabel;
    QPlainTextEdit* companyPhoneEdit;
    QLabel* privatePhoneLabel;
    QPlainTextEdit* privatePhoneEdit;

    QPushButton* cancelButton;
    QPushButton* acceptButton;

public Q_SLOTS:
    void reject() override; // Escape discards, like the Discard button

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Memo {
        const char* field;
        QPlainTextEdit* edit;
    };
    QList<Memo> memos() const;
    void loadRow();
    QString gender() const;
    void acceptClicked();
    void cancelClicked();
    // Why storing failed: another workstation's change, or a database error.
    msg::Id failureMessage() const;

    DbTable& patients_;
    UserDialogs& dialogs_;
    const WorkingTexts& texts_;
    QString storedGender_;
};

} // namespace myovera
