#pragma once

#include <QList>
#include <QPixmap>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QFrame;
class QLabel;
class QRadioButton;
class QWidget;

namespace myovera {

class AnswerControl;
class GradientProgressBar;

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
    // PortChooser
    QFrame* Panel_BTComChooseType;
    QLabel* PDJLabel_BTComChooseType;
    QRadioButton* PDJXPRadioButt_BTComAuto;
    QRadioButton* PDJXPRadioButt_BTComMan;
    QComboBox* PDJXPComboBox_BTComPort;
    // device information
    QFrame* Panel_Container_MVInfo;
    QPlainTextEdit* Memo_MVInfo;
    // calibration check: the bar follows the live samples
    QFrame* Panel_ContainerKalibTest;
    QLabel* PDJLabel_KalibTest;
    GradientProgressBar* GradProgressBar_KalibRetest;

    // The caption beside a radio answer or check box.
    static AnswerControl* answerOf(QAbstractButton* control);

    QList<QRadioButton*> answers() const;
    QList<QCheckBox*> boxes() const;
};

} // namespace myovera
