#pragma once

#include "ui/panels/SelectionPanel.h"

class QPushButton;

namespace myovera {

class DataGrid;
class Database;
class ExaminerEditWindow;

// Panel_ContainerUntersucherAuswahl: the examiner grid with the buttons to
// create and delete examiners. The current examiner follows the selection.
class ExaminerSelectionPanel : public SelectionPanel {
    Q_OBJECT
public:
    ExaminerSelectionPanel(Database& db, ExaminerEditWindow& editor, UserDialogs& dialogs,
                           const WorkingTexts& texts, QWidget* parent = nullptr);

    void retranslate(const WorkingTexts& texts);

    DataGrid* examinerGrid;
    QPushButton* newButton;
    QPushButton* deleteButton;

private:
    void newExaminerClicked();
    void deleteExaminerClicked();

    Database& db_;
    ExaminerEditWindow& editor_;
};

} // namespace myovera
