#pragma once

#include "i18n/MessageKind.h"
#include "ui/windows/EditWindow.h"

#include <functional>

class QFrame;
class QLabel;
class QLineEdit;

namespace myovera {

class DatabaseServerChoice;
class WorkingTexts;
class WrappingLabel;

// The database server window of the options panel: the connection, its test
// and the result, and the choice between the server and the database file.
// Use and Copy are offered only for the connection just tested; a choice that
// is taken ends the program, a refused one leaves the window open.
class DatabaseServerWindow : public EditWindow {
    Q_OBJECT
public:
    // parent is the main window: the window blocks it alone, so that the
    // messages of a choice can be closed while the window stays up.
    DatabaseServerWindow(DatabaseServerChoice& choice, const WorkingTexts& texts, GreyOut& greyOut,
                         QWidget* parent);

    // Shows the window over the greyed owner, starting from the stored
    // connection; returns when it has closed.
    void openServerWindow(QWidget* owner);
    // The window as it opens: the stored connection, no test result.
    void startFromStoredConnection();
    void retranslate(const WorkingTexts& texts);

    QLabel* connectionLabel;
    QLineEdit* connectionEdit;
    QPushButton* testButton;
    QFrame* resultPanel;
    WrappingLabel* resultLabel;
    QPushButton* closeButton;
    QPushButton* useFileButton;
    QPushButton* copyButton;
    QPushButton* useButton;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void testConnection();
    void showResult(const QString& text, MessageKind kind);
    void updateChoiceButtons();
    // Runs a choice with the window disabled; closes the window when the
    // choice was taken (the program ends then).
    void choose(QPushButton* button, const std::function<bool()>& choice);

    DatabaseServerChoice& choice_;
    QString testedConnection_; // the text of the last test, trimmed
    bool canUse_ = false;
    bool canCopy_ = false;
};

} // namespace myovera
