/*
 * Edits the name in the table's current row, which the caller has put into edit or insert state
 * beforehand. Opening the window copies the name into the line edit; Accept writes it back and
 * posts the row, while Discard and Escape both cancel the row. A failed write shows an alarm and
 * leaves the window open with the typed text.
 */
#include "ExaminerEditWindow.h"

#include "db/DbTable.h"
#include "i18n/MessageCatalogue.h"
#include "workflow/UserDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace myovera {

ExaminerEditWindow::ExaminerEditWindow(DbTable& examiners, UserDialogs& dialogs,
                                       const WorkingTexts& texts, GreyOut& greyOut, QWidget* parent)
    : EditWindow(greyOut, DimHolder::ExaminerEdit, "TForm_UntersuchEdit", parent),
      nameLabel(new QLabel(this)), nameEdit(new QLineEdit(this)),
      cancelButton(makeButton("PDJXPButt_Cancel")), acceptButton(makeButton("PDJXPButt_Post")),
      examiners_(examiners), dialogs_(dialogs), texts_(texts) {
    nameLabel->setObjectName(QStringLiteral("PDJLabel_NameUntersuch"));
    nameLabel->setWordWrap(true);
    nameEdit->setObjectName(QStringLiteral("PDJXPDBEdit_Name"));
    nameEdit->setMinimumWidth(300);

    layOut({nameLabel, nameEdit}, cancelButton, acceptButton);

    // textEdited reports only changes made by the user, not setText, so loading the name leaves
    // Accept disabled.
    connect(nameEdit, &QLineEdit::textEdited, this, [this] { acceptButton->setEnabled(true); });
    connect(acceptButton, &QPushButton::clicked, this, &ExaminerEditWindow::acceptClicked);
    connect(cancelButton, &QPushButton::clicked, this, &ExaminerEditWindow::cancelClicked);
    retranslate(texts);
}

void ExaminerEditWindow::retranslate(const WorkingTexts& texts) {
    setWindowTitle(texts[msg::ExaminerWindowTitle]);
    nameLabel->setText(texts[msg::NewExaminerPrompt]);
    nameEdit->setAccessibleName(texts[msg::NewExaminerPrompt].simplified());
    cancelButton->setText(texts[msg::DiscardButton]);
    acceptButton->setText(texts[msg::AcceptButton]);
}

void ExaminerEditWindow::openExaminerWindow(QWidget* owner) {
    nameEdit->setText(examiners_.text(QStringLiteral("Name")));
    acceptButton->setEnabled(false);
    showDimmed(owner);
}

void ExaminerEditWindow::showEvent(QShowEvent* event) {
    EditWindow::showEvent(event);
    nameEdit->setFocus();
}

void ExaminerEditWindow::acceptClicked() {
    // The first failure ends the condition: a name that could not be set is not posted.
    if (!examiners_.setValue(QStringLiteral("Name"), nameEdit->text()) || !examiners_.post()) {
        dialogs_.showMessage(texts_[msg::DatabaseErrorAlarm], 10, false, MessageKind::Alarm, true);
        return;
    }
    accept();
}

void ExaminerEditWindow::cancelClicked() {
    examiners_.cancel();
    // done closes the dialog directly; reject would come back to this method without end.
    done(QDialog::Rejected);
}

// QDialog's own reject would close the window without cancelling the row.
void ExaminerEditWindow::reject() {
    cancelClicked();
}

} // namespace myovera
