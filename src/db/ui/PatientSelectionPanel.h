#pragma once

#include "ui/panels/SelectionPanel.h"

class QPlainTextEdit;
class QPushButton;

namespace myovera {

class DataGrid;
class Database;
class PatientEditWindow;

// Panel_ContainerPatAuswahl: the patient grid with the current patient's
// notes and the buttons to delete, edit and create patients. The current
// patient follows the grid's selection.
class PatientSelectionPanel : public SelectionPanel {
    Q_OBJECT
public:
    PatientSelectionPanel(Database& db, PatientEditWindow& editor, UserDialogs& dialogs,
                          const WorkingTexts& texts, QWidget* parent = nullptr);

    void retranslate(const WorkingTexts& texts);

    QLabel* surnameLabel;
    QLabel* forenameLabel;
    QLabel* birthdayLabel;
    QLabel* genderLabel;
    DataGrid* patientGrid;
    QLabel* companyDeptTaskLabel;
    QPlainTextEdit* companyDeptTaskEdit;
    QLabel* notesLabel;
    QPlainTextEdit* notesEdit;
    QPushButton* deleteButton;
    QPushButton* editButton;
    QPushButton* newButton;

protected:
    void updateButtons() override;

private:
    void deletePatientClicked();
    void editPatientClicked();
    void newPatientClicked();
    void showCurrentNotes();

    Database& db_;
    PatientEditWindow& editor_;
};

} // namespace myovera
