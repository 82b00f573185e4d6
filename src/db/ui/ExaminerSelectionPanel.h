#pragma once

#include "SelectionPanel.h"

class QPushButton;

namespace myovera {

class DataGrid;
class TForm_DatBank;
class TForm_UntersuchEdit;

// Panel_ContainerUntersucherAuswahl: the examiner grid with the buttons to
// create and delete examiners. The current examiner follows the selection.
class ExaminerSelectionPanel : public SelectionPanel {
    Q_OBJECT
public:
    ExaminerSelectionPanel(TForm_DatBank& db, TForm_UntersuchEdit& editor, UserDialogs& dialogs,
                           const WorkingTexts& texts, QWidget* parent = nullptr);

    void retranslate(const WorkingTexts& texts);

    QLabel* PDJLabel_UntersucherAuswahl;
    DataGrid* PDJXPDBGrid_Untersucher;
    QPushButton* PDJXPButt_NewUntersuch;
    QPushButton* PDJXPButt_DeleteUntersuch;

private:
    void PDJXPButt_NewUntersuchClick();
    void PDJXPButt_DeleteUntersuchClick();

    TForm_DatBank& db_;
    TForm_UntersuchEdit& editor_;
};

} // namespace myovera
