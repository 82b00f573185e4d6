#include "NoteEditWindow.h"

#include "i18n/MessageCatalogue.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace myovera {

NoteEditWindow::NoteEditWindow(const WorkingTexts& texts, GreyOut& greyOut, QWidget* parent)
    : EditWindow(greyOut, DimHolder::MemoEdit, "TForm_EditMemo", parent),
      PDJXPDBMemo_EditMemo(new QPlainTextEdit(this)),
      PDJXPButt_Cancel(makeButton("PDJXPButt_Cancel")),
      PDJXPButt_Post(makeButton("PDJXPButt_Post")) {
    PDJXPDBMemo_EditMemo->setObjectName(QStringLiteral("PDJXPDBMemo_EditMemo"));
    PDJXPDBMemo_EditMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PDJXPDBMemo_EditMemo->setTabChangesFocus(true);
    PDJXPDBMemo_EditMemo->setFixedSize(420, 160);

    layOut({PDJXPDBMemo_EditMemo}, PDJXPButt_Cancel, PDJXPButt_Post);

    connect(PDJXPButt_Post, &QPushButton::clicked, this, &QDialog::accept);
    connect(PDJXPButt_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    retranslate(texts);
}

void NoteEditWindow::retranslate(const WorkingTexts& texts) {
    setWindowTitle(texts[msg::NotesWindowTitle]);
    PDJXPDBMemo_EditMemo->setAccessibleName(texts[msg::NotesLabel]);
    PDJXPButt_Cancel->setText(texts[msg::DiscardButton]);
    PDJXPButt_Post->setText(texts[msg::AcceptButton]);
}

std::optional<QString> NoteEditWindow::editNote(const QString& note, QWidget* owner) {
    PDJXPDBMemo_EditMemo->setPlainText(note);
    if (showDimmed(owner) != QDialog::Accepted)
        return std::nullopt;
    return PDJXPDBMemo_EditMemo->toPlainText();
}

void NoteEditWindow::showEvent(QShowEvent* event) {
    EditWindow::showEvent(event);
    PDJXPDBMemo_EditMemo->setFocus();
}

} // namespace myovera
