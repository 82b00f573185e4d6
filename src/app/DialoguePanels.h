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
    QFrame* radioQuestionPanel;
    QLabel* radioQuestionLabel;
    QRadioButton* radioAnswer1;
    QRadioButton* radioAnswer2;
    QRadioButton* radioAnswer3;
    // ChoicePanel
    QFrame* checkQuestionPanel;
    QLabel* checkQuestionLabel;
    QCheckBox* checkAnswer1;
    QCheckBox* checkAnswer2;
    QCheckBox* checkAnswer3;
    // InstructionPanel
    QFrame* pictureStepPanel;
    QLabel* pictureStepLabel;
    QLabel* pictureStepImage;
    // PortChooser
    QFrame* portChoicePanel;
    QLabel* portChoiceLabel;
    QRadioButton* automaticSearchButton;
    QRadioButton* chosenPortButton;
    QComboBox* portList;
    // device information
    QFrame* deviceInfoPanel;
    QPlainTextEdit* deviceInfoText;
    // calibration check: the bar follows the live samples
    QFrame* calibrationCheckPanel;
    QLabel* calibrationCheckLabel;
    GradientProgressBar* calibrationBar;

    // The caption beside a radio answer or check box.
    static AnswerControl* answerOf(QAbstractButton* control);

    QList<QRadioButton*> answers() const;
    QList<QCheckBox*> boxes() const;
};

} // namespace myovera
