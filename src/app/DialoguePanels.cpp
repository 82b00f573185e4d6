/*
 * Builds the dialogue containers as hidden child frames of the main window and fills them with
 * texts, answers and pictures. Each container is a frame with a vertical layout, to which the
 * small helpers append a lead label and the answers in call order. Three radio answers and three
 * check boxes are made once and reused: a new question resets them and hides those without a
 * caption. The main window positions and shows the frames and reads the user's choice back through
 * chosenAnswer() and checkedBoxes().
 */
#include "DialoguePanels.h"

#include "AnswerControl.h"
#include "ui/controls/GradientProgressBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace myovera {

namespace {

QFrame* makeContainer(QWidget* parent, const char* name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::StyledPanel);
    // The rule names the frame by its object name. A plain QFrame rule would also draw the border
    // around the labels inside, since QLabel is a QFrame.
    frame->setStyleSheet(QStringLiteral("QFrame#%1 { background: rgba(255, 255, 255, 150);"
                                        " border: 1px solid #8fa88f; border-radius: 6px; }")
                             .arg(QLatin1String(name)));
    frame->setFixedWidth(DialoguePanels::Width);
    frame->hide();
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(8);
    return frame;
}

// Needs a container from makeContainer, whose layout it appends to. Plain text format shows markup
// characters in a text as they are.
QLabel* makeLeadLabel(QFrame* container, const char* name) {
    auto* label = new QLabel(container);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("font-size: 13px;"));
    container->layout()->addWidget(label);
    return label;
}

// The name is set before the AnswerControl is built, because that derives the caption's name from
// it. The control is made without a parent, and the AnswerControl becomes its parent and so its
// owner.
template <typename Control> Control* makeAnswer(QFrame* container, const QString& name) {
    auto* control = new Control;
    control->setObjectName(name);
    auto* answer = new AnswerControl(control, container);
    answer->caption()->setStyleSheet(QStringLiteral("font-size: 13px;"));
    container->layout()->addWidget(answer);
    return control;
}

} // namespace

// The cast is unchecked: it holds only for controls made by makeAnswer and left under the parent
// they got there.
AnswerControl* DialoguePanels::answerOf(QAbstractButton* control) {
    return static_cast<AnswerControl*>(control->parentWidget());
}

namespace {

template <typename Control>
void setAnswers(const QList<Control*>& controls, const QStringList& captions) {
    // Goes through all the controls, not just the captions, so nothing of the previous question
    // stays behind. With two captions the third control is unchecked, loses its text and is hidden
    // together with its row; captions beyond the last control are ignored.
    for (int i = 0; i < controls.size(); ++i) {
        Control* control = controls[i];
        control->setAutoExclusive(false); // lets a radio answer be unchecked
        control->setChecked(false);
        if constexpr (std::is_same_v<Control, QRadioButton>)
            control->setAutoExclusive(true);
        // The previous question may have disabled an answer through MainWindow::setAnswerState.
        control->setEnabled(true);
        DialoguePanels::answerOf(control)->setCaption(i < captions.size() ? captions[i]
                                                                          : QString());
        control->setVisible(i < captions.size());
        DialoguePanels::answerOf(control)->setVisible(i < captions.size());
    }
}

} // namespace

// The frames belong to the main window through their parent, and this class only keeps pointers to
// them. They start hidden and without a useful position.
DialoguePanels::DialoguePanels(QWidget* mainWindow) {
    radioQuestionPanel = makeContainer(mainWindow, "Panel_3RBContainer");
    radioQuestionLabel = makeLeadLabel(radioQuestionPanel, "PDJLabel_3RB_Frage");
    radioAnswer1 =
        makeAnswer<QRadioButton>(radioQuestionPanel, QStringLiteral("PDJXPRadioButt_3RB_Antw1"));
    radioAnswer2 =
        makeAnswer<QRadioButton>(radioQuestionPanel, QStringLiteral("PDJXPRadioButt_3RB_Antw2"));
    radioAnswer3 =
        makeAnswer<QRadioButton>(radioQuestionPanel, QStringLiteral("PDJXPRadioButt_3RB_Antw3"));

    checkQuestionPanel = makeContainer(mainWindow, "Panel_3CBContainer");
    checkQuestionLabel = makeLeadLabel(checkQuestionPanel, "PDJLabel_3CB_Frage");
    checkAnswer1 =
        makeAnswer<QCheckBox>(checkQuestionPanel, QStringLiteral("PDJXPCheckBox_3CB_Antw1"));
    checkAnswer2 =
        makeAnswer<QCheckBox>(checkQuestionPanel, QStringLiteral("PDJXPCheckBox_3CB_Antw2"));
    checkAnswer3 =
        makeAnswer<QCheckBox>(checkQuestionPanel, QStringLiteral("PDJXPCheckBox_3CB_Antw3"));

    pictureStepPanel = makeContainer(mainWindow, "Panel_ContainerPCProgStart");
    pictureStepLabel = makeLeadLabel(pictureStepPanel, "PDJLabel_PCProgStart");
    pictureStepImage = new QLabel(pictureStepPanel);
    pictureStepImage->setObjectName(QStringLiteral("Image_PCProgStart"));
    pictureStepImage->setAlignment(Qt::AlignCenter);
    pictureStepPanel->layout()->addWidget(pictureStepImage);

    portChoicePanel = makeContainer(mainWindow, "Panel_BTComChooseType");
    portChoiceLabel = makeLeadLabel(portChoicePanel, "PDJLabel_BTComChooseType");
    automaticSearchButton =
        makeAnswer<QRadioButton>(portChoicePanel, QStringLiteral("PDJXPRadioButt_BTComAuto"));
    chosenPortButton =
        makeAnswer<QRadioButton>(portChoicePanel, QStringLiteral("PDJXPRadioButt_BTComMan"));
    portList = new QComboBox(portChoicePanel);
    portList->setObjectName(QStringLiteral("PDJXPComboBox_BTComPort"));
    portList->setEditable(false);
    // Keeps room for 32 characters even while the list is still empty.
    portList->setMinimumContentsLength(32);
    portChoicePanel->layout()->addWidget(portList);

    deviceInfoPanel = makeContainer(mainWindow, "Panel_Container_MVInfo");
    deviceInfoText = new QPlainTextEdit(deviceInfoPanel);
    deviceInfoText->setObjectName(QStringLiteral("Memo_MVInfo"));
    deviceInfoText->setReadOnly(true);
    // The height does not follow the text, so longer device information scrolls.
    deviceInfoText->setFixedHeight(150);
    deviceInfoText->setStyleSheet(QStringLiteral("font-size: 14px;"));
    deviceInfoPanel->layout()->addWidget(deviceInfoText);

    calibrationCheckPanel = makeContainer(mainWindow, "Panel_ContainerKalibTest");
    calibrationCheckLabel = makeLeadLabel(calibrationCheckPanel, "PDJLabel_KalibTest");
    calibrationBar = new GradientProgressBar(calibrationCheckPanel);
    calibrationBar->setObjectName(QStringLiteral("GradProgressBar_KalibRetest"));
    calibrationBar->setMaximum(180); // the mean of EA(rel) is limited to 180
    calibrationBar->setFixedHeight(26);
    calibrationCheckPanel->layout()->addWidget(calibrationBar);
}

QList<QRadioButton*> DialoguePanels::answers() const {
    // The order gives the answers their numbers: index 0 is answer 1 in chosenAnswer() and in
    // MainWindow::setAnswerState.
    return {radioAnswer1, radioAnswer2, radioAnswer3};
}

QList<QCheckBox*> DialoguePanels::boxes() const {
    return {checkAnswer1, checkAnswer2, checkAnswer3};
}

void DialoguePanels::setQuestion(const QString& question, const QStringList& captions) {
    radioQuestionLabel->setText(question);
    setAnswers(answers(), captions);
}

void DialoguePanels::setChoice(const QString& question, const QStringList& captions) {
    checkQuestionLabel->setText(question);
    setAnswers(boxes(), captions);
}

void DialoguePanels::setInstruction(const QString& text, const QPixmap& picture) {
    pictureStepLabel->setText(text);
    pictureStepImage->setPixmap(picture);
    // A hidden label takes no room in the layout, so an instruction without a picture leaves no
    // gap.
    pictureStepImage->setVisible(!picture.isNull());
    // The picture shows what the instruction says.
    pictureStepImage->setAccessibleName(text.simplified());
}

// Counts from 1 and takes the first checked answer: a checked radioAnswer2 gives 2, and 0 means
// that nothing is chosen yet.
int DialoguePanels::chosenAnswer() const {
    const auto radios = answers();
    for (int i = 0; i < radios.size(); ++i) {
        if (radios[i]->isChecked())
            return i + 1;
    }
    return 0;
}

// The list has an entry for each of the three boxes, however many the question shows; hidden ones
// read false because setAnswers unchecked them. With only the second checked it is false, true,
// false.
QList<bool> DialoguePanels::checkedBoxes() const {
    QList<bool> checked;
    for (const QCheckBox* box : boxes())
        checked.append(box->isChecked());
    return checked;
}

} // namespace myovera
