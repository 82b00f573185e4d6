#include "ExaminerEditWindow.h"

#include "i18n/MessageCatalogue.h"
#include "workflow/UserDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace myovera {

ExaminerEditWindow::ExaminerEditWindow(Database& db, UserDialogs& dialogs,
                                       const WorkingTexts& texts, GreyOut& greyOut, QWidget* parent)
    : EditWindow(greyOut, DimHolder::ExaminerEdit, "TForm_UntersuchEdit", parent),
      PDJLabel_NameUntersuch(new QLabel(this)), PDJXPDBEdit_Name(new QLineEdit(this)),
      PDJXPButt_Cancel(makeButton("PDJXPButt_Cancel")),
      PDJXPButt_Post(makeButton("PDJXPButt_Post")), examiners_(db), dialogs_(dialogs),
      texts_(texts) {
    PDJLabel_NameUntersuch->setObjectName(QStringLiteral("PDJLabel_NameUntersuch"));
    PDJLabel_NameUntersuch->setWordWrap(true);
    PDJXPDBEdit_Name->setObjectName(QStringLiteral("PDJXPDBEdit_Name"));
    PDJXPDBEdit_Name->setMinimumWidth(300);

    layOut({PDJLabel_NameUntersuch, PDJXPDBEdit_Name}, PDJXPButt_Cancel, PDJXPButt_Post);

    connect(PDJXPDBEdit_Name, &QLineEdit::textEdited, this,
            [this] { PDJXPButt_Post->setEnabled(true); });
    connect(PDJXPButt_Post, &QPushButton::clicked, this, &ExaminerEditWindow::acceptClicked);
    connect(PDJXPButt_Cancel, &QPushButton::clicked, this, &ExaminerEditWindow::cancelClicked);
    retranslate(texts);
}

void ExaminerEditWindow::retranslate(const WorkingTexts& texts) {
    setWindowTitle(texts[msg::ExaminerWindowTitle]);
    PDJLabel_NameUntersuch->setText(texts[msg::NewExaminerPrompt]);
    PDJXPDBEdit_Name->setAccessibleName(texts[msg::NewExaminerPrompt].simplified());
    PDJXPButt_Cancel->setText(texts[msg::DiscardButton]);
    PDJXPButt_Post->setText(texts[msg::AcceptButton]);
}

void ExaminerEditWindow::openExaminerWindow(QWidget* owner) {
    PDJXPDBEdit_Name->setText(examiners_.pendingName());
    PDJXPButt_Post->setEnabled(false);
    showDimmed(owner);
}

void ExaminerEditWindow::showEvent(QShowEvent* event) {
    EditWindow::showEvent(event);
    PDJXPDBEdit_Name->setFocus();
}

void ExaminerEditWindow::acceptClicked() {
    if (examiners_.save(PDJXPDBEdit_Name->text()) != SaveResult::Saved) {
        dialogs_.showMessage(texts_[msg::DatabaseErrorAlarm], 10, false, MessageKind::Alarm, true);
        return;
    }
    accept();
}

void ExaminerEditWindow::cancelClicked() {
    examiners_.discard();
    done(QDialog::Rejected);
}

void ExaminerEditWindow::reject() {
    cancelClicked();
}

} // namespace myovera
