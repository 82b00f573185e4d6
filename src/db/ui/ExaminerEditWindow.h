#pragma once

#include "ui/windows/EditWindow.h"

class QLabel;
class QLineEdit;

namespace myovera {

class DbTable;
class UserDialogs;
class WorkingTexts;

// The examiner window: the name of a new examiner. Accept stays disabled
// until the name has been changed.
class ExaminerEditWindow : public EditWindow {
    Q_OBJECT
public:
    ExaminerEditWindow(DbTable& examiners, UserDialogs& dialogs, const WorkingTexts& texts,
                       GreyOut& greyOut, QWidget* parent = nullptr);

    // Shows the window over the greyed owner for the row in edit or insert
    // state; returns when it has closed.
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

    DbTable& examiners_;
    UserDialogs& dialogs_;
    const WorkingTexts& texts_;
};

} // namespace myovera
