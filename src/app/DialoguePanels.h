#pragma once

#include <QList>
#include <QPixmap>

class QCheckBox;
class QFrame;
class QLabel;
class QRadioButton;
class QWidget;

namespace myovera {

// The question, choice, instruction and examiner containers of the dialogue
// area, created as children of the main window.
class DialoguePanels {
public:
    static constexpr int Width = 561;

    explicit DialoguePanels(QWidget* mainWindow);

    void setQuestion(const QString& question, const QStringList& answers);
    void setChoice(const QString& question, const QStringList& boxes);
    void setInstruction(const QString& text, const QPixmap& picture);

    int chosenAnswer() const;
    QList<bool> checkedBoxes() const;

    // QuestionPanel
    QFrame* Panel_3RBContainer;
    QLabel* PDJLabel_3RB_Frage;
    QRadioButton* PDJXPRadioButt_3RB_Antw1;
    QRadioButton* PDJXPRadioButt_3RB_Antw2;
    QRadioButton* PDJXPRadioButt_3RB_Antw3;
    // ChoicePanel
    QFrame* Panel_3CBContainer;
    QLabel* PDJLabel_3CB_Frage;
    QCheckBox* PDJXPCheckBox_3CB_Antw1;
    QCheckBox* PDJXPCheckBox_3CB_Antw2;
    QCheckBox* PDJXPCheckBox_3CB_Antw3;
    // InstructionPanel
    QFrame* Panel_ContainerPCProgStart;
    QLabel* PDJLabel_PCProgStart;
    QLabel* Image_PCProgStart;
    // examiner choice; the grid joins it with the database
    QFrame* Panel_ContainerUntersucherAuswahl;
    QLabel* PDJLabel_UntersucherAuswahl;

    QList<QRadioButton*> answers() const;
    QList<QCheckBox*> boxes() const;
};

} // namespace myovera
