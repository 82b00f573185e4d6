/*
 * Lets the user edit a note in a modal window and hands the text back only if it was accepted.
 * editNote() fills the field, blocks in showDimmed() until a button or a close request ends the
 * dialog, then reads the field.
 */
#include "NoteEditWindow.h"

#include "i18n/MessageCatalogue.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace myovera {

NoteEditWindow::NoteEditWindow(const WorkingTexts& texts, GreyOut& greyOut, QWidget* parent)
    : EditWindow(greyOut, DimHolder::MemoEdit, "TForm_EditMemo", parent),
      noteEdit(new QPlainTextEdit(this)), cancelButton(makeButton("PDJXPButt_Cancel")),
      acceptButton(makeButton("PDJXPButt_Post")) {
    noteEdit->setObjectName(QStringLiteral("PDJXPDBMemo_EditMemo"));
    noteEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the buttons instead of entering a tab character.
    noteEdit->setTabChangesFocus(true);
    noteEdit->setFixedSize(420, 160);

    layOut({noteEdit}, cancelButton, acceptButton);

    connect(acceptButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    retranslate(texts);
}

void NoteEditWindow::retranslate(const WorkingTexts& texts) {
    setWindowTitle(texts[msg::NotesWindowTitle]);
    noteEdit->setAccessibleName(texts[msg::NotesLabel]);
    cancelButton->setText(texts[msg::DiscardButton]);
    acceptButton->setText(texts[msg::AcceptButton]);
}

std::optional<QString> NoteEditWindow::editNote(const QString& note, QWidget* owner) {
    // Replaces whatever an earlier call left in the field, including discarded edits.
    noteEdit->setPlainText(note);
    if (showDimmed(owner) != QDialog::Accepted)
        return std::nullopt;
    return noteEdit->toPlainText();
}

void NoteEditWindow::showEvent(QShowEvent* event) {
    // The base class handles the event first; then typing can start without a click.
    EditWindow::showEvent(event);
    noteEdit->setFocus();
}

} // namespace myovera
