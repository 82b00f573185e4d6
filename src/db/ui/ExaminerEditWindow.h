#pragma once

#include "db/ExaminerStore.h"
#include "ui/windows/EditWindow.h"

class QLabel;
class QLineEdit;

namespace myovera {

class Database;
class UserDialogs;
class WorkingTexts;

// The examiner window: the name of a new examiner. Accept stays disabled
// until the name has been changed.
class ExaminerEditWindow : public EditWindow {
    Q_OBJECT
public:
    ExaminerEditWindow(Database& db, UserDialogs& dialogs, const WorkingTexts& texts,
                       GreyOut& greyOut, QWidget* parent = nullptr);

    // Shows the window over the greyed owner for the examiner being created
    // in the examiner store; returns when it has closed.
    void openExaminerWindow(QWidget* owner);
    void retranslate(const WorkingTexts& texts);

    QLabel* nameLabel;
    QLineEdit* nameEdit;
    QPushButton* cancelButton;
    QPushButton* acceptButton;

public Q_SLOTS:
    void reject() override; // Escape discards, like the Discard button

protected:
    void showEvent(QShowEvent* event) override;

private:
    void acceptClicked();
    void cancelClicked();

    ExaminerStore examiners_;
    UserDialogs& dialogs_;
    const WorkingTexts& texts_;
};

} // namespace myovera
