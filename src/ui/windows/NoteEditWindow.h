#pragma once

#include "EditWindow.h"

#include <optional>

class QPlainTextEdit;

namespace myovera {

class WorkingTexts;

// The note window: a stored note in a multi-line field with Discard and
// Accept.
class NoteEditWindow : public EditWindow {
    Q_OBJECT
public:
    NoteEditWindow(const WorkingTexts& texts, GreyOut& greyOut, QWidget* parent = nullptr);

    // Shows the note over the greyed owner; returns the text when the user
    // accepted it, nothing when the note was discarded or the window closed.
    std::optional<QString> editNote(const QString& note, QWidget* owner);
    void retranslate(const WorkingTexts& texts);

    QPlainTextEdit* noteEdit;
    QPushButton* cancelButton;
    QPushButton* acceptButton;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace myovera
