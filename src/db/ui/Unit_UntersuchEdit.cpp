/*
 * Edits the name of one examiner row in a dimming dialog. OpenExaminerWindow copies the name from
 * the table into a plain line edit, and nothing goes back until Post writes and posts it; Cancel
 * and Escape both cancel the row. The table must already be in edit or append state, since this
 * code never starts one.
 */
#include "Unit_UntersuchEdit.h"

#include "db/DbTable.h"
#include "i18n/MessageCatalogue.h"
#include "workflow/UserDialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace myovera {

TForm_UntersuchEdit::TForm_UntersuchEdit(DbTable& examiners, UserDialogs& dialogs,
                                         const WorkingTexts& texts, GreyOut& greyOut,
                                         QWidget* parent)
    : EditWindow(greyOut, DimHolder::ExaminerEdit, "TForm_UntersuchEdit", parent),
      PDJLabel_NameUntersuch(new QLabel(this)), PDJXPDBEdit_Name(new QLineEdit(this)),
      PDJXPButt_Cancel(makeButton("PDJXPButt_Cancel")),
      PDJXPButt_Post(makeButton("PDJXPButt_Post")), examiners_(examiners), dialogs_(dialogs),
      texts_(texts) {
    PDJLabel_NameUntersuch->setObjectName(QStringLiteral("PDJLabel_NameUntersuch"));
    PDJLabel_NameUntersuch->setWordWrap(true);
    PDJXPDBEdit_Name->setObjectName(QStringLiteral("PDJXPDBEdit_Name"));
    PDJXPDBEdit_Name->setMinimumWidth(300);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PDJXPButt_Cancel);
    buttons->addStretch();
    buttons->addWidget(PDJXPButt_Post);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(PDJLabel_NameUntersuch);
    layout->addWidget(PDJXPDBEdit_Name);
    layout->addLayout(buttons);

    // textEdited reports only the user's typing, not setText(), so loading a name does not enable
    // Post. Once enabled it stays so, even if the old name is typed again.
    connect(PDJXPDBEdit_Name, &QLineEdit::textEdited, this,
            [this] { PDJXPButt_Post->setEnabled(true); });
    connect(PDJXPButt_Post, &QPushButton::clicked, this, &TForm_UntersuchEdit::PDJXPButt_PostClick);
    connect(PDJXPButt_Cancel, &QPushButton::clicked, this,
            &TForm_UntersuchEdit::PDJXPButt_CancelClick);
    retranslate(texts);
}

void TForm_UntersuchEdit::retranslate(const WorkingTexts& texts) {
    setWindowTitle(texts[273]);
    PDJLabel_NameUntersuch->setText(texts[276]);
    PDJXPButt_Cancel->setText(texts[274]);
    PDJXPButt_Post->setText(texts[275]);
}

// Post is disabled on every opening, because the same window object may still have it enabled from
// an earlier use.
void TForm_UntersuchEdit::OpenExaminerWindow(QWidget* owner) {
    PDJXPDBEdit_Name->setText(examiners_.text(QStringLiteral("Name")));
    PDJXPButt_Post->setEnabled(false);
    showDimmed(owner);
}

void TForm_UntersuchEdit::showEvent(QShowEvent* event) {
    EditWindow::showEvent(event);
    PDJXPDBEdit_Name->setFocus();
}

void TForm_UntersuchEdit::PDJXPButt_PostClick() {
    // If setValue() fails, post() is not tried. Either failure leaves the window open with the
    // typed name, so the user can try again or cancel.
    if (!examiners_.setValue(QStringLiteral("Name"), PDJXPDBEdit_Name->text()) ||
        !examiners_.post()) {
        dialogs_.showMessage(texts_[100], 10, false, MessageKind::Alarm, true);
        return;
    }
    accept();
}

void TForm_UntersuchEdit::PDJXPButt_CancelClick() {
    examiners_.cancel();
    // Calls done() and not reject(), because reject() is overridden to call this method and the
    // two would recurse endlessly.
    done(QDialog::Rejected);
}

void TForm_UntersuchEdit::reject() {
    PDJXPButt_CancelClick();
}

} // namespace myovera
