#pragma once

#include "db/PatientStore.h"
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

    QLabel* PDJLabel_PatAuswahl;
    QLabel* PDJLabel_Nachname;
    QLabel* PDJLabel_Vorname;
    QLabel* PDJLabel_Geburtstag;
    QLabel* PDJLabel_Geschlecht;
    DataGrid* PDJXPDBGrid_PatAuswahl;
    QLabel* PDJLabel_Betr_Abt_Taet;
    QPlainTextEdit* PDJXPDBMemo_Betr_Abt_Taet;
    QLabel* PDJLabel_Bemerk;
    QPlainTextEdit* PDJXPDBMemo_Memo;
    QPushButton* PDJXPButt_PatAuswahlDelete;
    QPushButton* PDJXPButt_PatAuswahlEdit;
    QPushButton* PDJXPButt_PatAuswahlNeu;

protected:
    void updateButtons() override;

private:
    void deletePatientClicked();
    void editPatientClicked();
    void newPatientClicked();
    void showCurrentNotes();

    PatientStore patients_;
    PatientEditWindow& editor_;
};

} // namespace myovera
