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

QLabel* makeLeadLabel(QFrame* container, const char* name) {
    auto* label = new QLabel(container);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("font-size: 13px;"));
    container->layout()->addWidget(label);
    return label;
}

template <typename Control> Control* makeAnswer(QFrame* container, const QString& name) {
    auto* control = new Control;
    control->setObjectName(name);
    auto* answer = new AnswerControl(control, container);
    answer->caption()->setStyleSheet(QStringLiteral("font-size: 13px;"));
    container->layout()->addWidget(answer);
    return control;
}

} // namespace

AnswerControl* DialoguePanels::answerOf(QAbstractButton* control) {
    return static_cast<AnswerControl*>(control->parentWidget());
}

namespace {

template <typename Control>
void setAnswers(const QList<Control*>& controls, const QStringList& captions) {
    for (int i = 0; i < controls.size(); ++i) {
        Control* control = controls[i];
        control->setAutoExclusive(false); // lets a radio answer be unchecked
        control->setChecked(false);
        if constexpr (std::is_same_v<Control, QRadioButton>)
            control->setAutoExclusive(true);
        control->setEnabled(true);
        DialoguePanels::answerOf(control)->setCaption(i < captions.size() ? captions[i]
                                                                          : QString());
        control->setVisible(i < captions.size());
        DialoguePanels::answerOf(control)->setVisible(i < captions.size());
    }
}

} // namespace

DialoguePanels::DialoguePanels(QWidget* mainWindow) {
    Panel_3RBContainer = makeContainer(mainWindow, "Panel_3RBContainer");
    PDJLabel_3RB_Frage = makeLeadLabel(Panel_3RBContainer, "PDJLabel_3RB_Frage");
    PDJXPRadioButt_3RB_Antw1 =
        makeAnswer<QRadioButton>(Panel_3RBContainer, QStringLiteral("PDJXPRadioButt_3RB_Antw1"));
    PDJXPRadioButt_3RB_Antw2 =
        makeAnswer<QRadioButton>(Panel_3RBContainer, QStringLiteral("PDJXPRadioButt_3RB_Antw2"));
    PDJXPRadioButt_3RB_Antw3 =
        makeAnswer<QRadioButton>(Panel_3RBContainer, QStringLiteral("PDJXPRadioButt_3RB_Antw3"));

    Panel_3CBContainer = makeContainer(mainWindow, "Panel_3CBContainer");
    PDJLabel_3CB_Frage = makeLeadLabel(Panel_3CBContainer, "PDJLabel_3CB_Frage");
    PDJXPCheckBox_3CB_Antw1 =
        makeAnswer<QCheckBox>(Panel_3CBContainer, QStringLiteral("PDJXPCheckBox_3CB_Antw1"));
    PDJXPCheckBox_3CB_Antw2 =
        makeAnswer<QCheckBox>(Panel_3CBContainer, QStringLiteral("PDJXPCheckBox_3CB_Antw2"));
    PDJXPCheckBox_3CB_Antw3 =
        makeAnswer<QCheckBox>(Panel_3CBContainer, QStringLiteral("PDJXPCheckBox_3CB_Antw3"));

    Panel_ContainerPCProgStart = makeContainer(mainWindow, "Panel_ContainerPCProgStart");
    PDJLabel_PCProgStart = makeLeadLabel(Panel_ContainerPCProgStart, "PDJLabel_PCProgStart");
    Image_PCProgStart = new QLabel(Panel_ContainerPCProgStart);
    Image_PCProgStart->setObjectName(QStringLiteral("Image_PCProgStart"));
    Image_PCProgStart->setAlignment(Qt::AlignCenter);
    Panel_ContainerPCProgStart->layout()->addWidget(Image_PCProgStart);

    Panel_BTComChooseType = makeContainer(mainWindow, "Panel_BTComChooseType");
    PDJLabel_BTComChooseType = makeLeadLabel(Panel_BTComChooseType, "PDJLabel_BTComChooseType");
    PDJXPRadioButt_BTComAuto =
        makeAnswer<QRadioButton>(Panel_BTComChooseType, QStringLiteral("PDJXPRadioButt_BTComAuto"));
    PDJXPRadioButt_BTComMan =
        makeAnswer<QRadioButton>(Panel_BTComChooseType, QStringLiteral("PDJXPRadioButt_BTComMan"));
    PDJXPComboBox_BTComPort = new QComboBox(Panel_BTComChooseType);
    PDJXPComboBox_BTComPort->setObjectName(QStringLiteral("PDJXPComboBox_BTComPort"));
    PDJXPComboBox_BTComPort->setEditable(false);
    PDJXPComboBox_BTComPort->setMinimumContentsLength(32);
    Panel_BTComChooseType->layout()->addWidget(PDJXPComboBox_BTComPort);

    Panel_Container_MVInfo = makeContainer(mainWindow, "Panel_Container_MVInfo");
    Memo_MVInfo = new QPlainTextEdit(Panel_Container_MVInfo);
    Memo_MVInfo->setObjectName(QStringLiteral("Memo_MVInfo"));
    Memo_MVInfo->setReadOnly(true);
    Memo_MVInfo->setFixedHeight(150);
    Memo_MVInfo->setStyleSheet(QStringLiteral("font-size: 14px;"));
    Panel_Container_MVInfo->layout()->addWidget(Memo_MVInfo);

    Panel_ContainerKalibTest = makeContainer(mainWindow, "Panel_ContainerKalibTest");
    PDJLabel_KalibTest = makeLeadLabel(Panel_ContainerKalibTest, "PDJLabel_KalibTest");
    GradProgressBar_KalibRetest = new GradientProgressBar(Panel_ContainerKalibTest);
    GradProgressBar_KalibRetest->setObjectName(QStringLiteral("GradProgressBar_KalibRetest"));
    GradProgressBar_KalibRetest->setMaximum(180); // the mean of EA(rel) is limited to 180
    GradProgressBar_KalibRetest->setFixedHeight(26);
    Panel_ContainerKalibTest->layout()->addWidget(GradProgressBar_KalibRetest);
}

QList<QRadioButton*> DialoguePanels::answers() const {
    return {PDJXPRadioButt_3RB_Antw1, PDJXPRadioButt_3RB_Antw2, PDJXPRadioButt_3RB_Antw3};
}

QList<QCheckBox*> DialoguePanels::boxes() const {
    return {PDJXPCheckBox_3CB_Antw1, PDJXPCheckBox_3CB_Antw2, PDJXPCheckBox_3CB_Antw3};
}

void DialoguePanels::setQuestion(const QString& question, const QStringList& captions) {
    PDJLabel_3RB_Frage->setText(question);
    setAnswers(answers(), captions);
}

void DialoguePanels::setChoice(const QString& question, const QStringList& captions) {
    PDJLabel_3CB_Frage->setText(question);
    setAnswers(boxes(), captions);
}

void DialoguePanels::setInstruction(const QString& text, const QPixmap& picture) {
    PDJLabel_PCProgStart->setText(text);
    Image_PCProgStart->setPixmap(picture);
    Image_PCProgStart->setVisible(!picture.isNull());
    // The picture shows what the instruction says.
    Image_PCProgStart->setAccessibleName(text.simplified());
}

int DialoguePanels::chosenAnswer() const {
    const auto radios = answers();
    for (int i = 0; i < radios.size(); ++i) {
        if (radios[i]->isChecked())
            return i + 1;
    }
    return 0;
}

QList<bool> DialoguePanels::checkedBoxes() const {
    QList<bool> checked;
    for (const QCheckBox* box : boxes())
        checked.append(box->isChecked());
    return checked;
}

} // namespace myovera
