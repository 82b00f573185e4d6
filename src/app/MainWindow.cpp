#include "MainWindow.h"

#include "AnswerControl.h"
#include "OptionsPanel.h"
#include "TaskBar.h"
#include "device/DeviceRecords.h"
#include "device/LinkState.h"
#include "i18n/MessageCatalogue.h"
#include "live/ui/DiagramPages.h"
#include "live/ui/LiveBottomBar.h"
#include "platform/Clock.h"
#include "ui/Style.h"
#include "ui/controls/GradientProgressBar.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace myovera {

namespace {
constexpr int HeaderWidth = 577;
constexpr int HeaderHeight = 73;
constexpr int HeaderPanelWidth = 561; // the header's content inside its band
constexpr QPoint DialogueOrigin{8, 152};
constexpr int BottomMargin = 8;
constexpr int BottomBarHeight = 45;

QString hexByte(quint8 value) {
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

// Three serial bytes as 0Ax01FF.
QString serialText(const DeviceIdentity& identity) {
    const auto& serial = identity.SerialNumber;
    return hexByte(serial[0]) + QLatin1Char('x') + hexByte(serial[1]) + hexByte(serial[2]);
}
} // namespace

MainWindow::MainWindow(Clock& clock, bool compactEdition, const LinkState& link,
                       const DeviceIdentity& identity, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      panels(this), compactEdition_(compactEdition), link_(link), identity_(identity),
      pointerSource_([] { return QCursor::pos(); }) {
    setObjectName(QStringLiteral("TForm_Main"));
    setAutoFillBackground(true);
    setEditionColour(QColor(225, 212, 162));
    setMouseTracking(true);
    installEventFilter(this);

    buildHeader();
    buildHintArea();
    Panel_ContainerButt = new TaskBar(this);
    Panel_ContainerButt->installEventFilter(this);
    connect(Panel_ContainerButt, &TaskBar::taskButtonClicked, this, &MainWindow::taskButtonClicked);
    connect(Panel_ContainerButt, &TaskBar::taskButtonPointed, this, &MainWindow::showHint);

    Panel_Options = new OptionsPanel(this);
    Panel_Options->setDatabaseButtonsVisible(!compactEdition);
    PDJXPPageControl_Diag = new DiagramPages(clock, this);
    for (QWidget* container :
         {static_cast<QWidget*>(panels.Panel_3RBContainer),
          static_cast<QWidget*>(panels.Panel_3CBContainer),
          static_cast<QWidget*>(panels.Panel_ContainerPCProgStart),
          static_cast<QWidget*>(panels.Panel_BTComChooseType),
          static_cast<QWidget*>(panels.Panel_Container_MVInfo),
          static_cast<QWidget*>(panels.Panel_ContainerKalibTest),
          static_cast<QWidget*>(Panel_Options), static_cast<QWidget*>(PDJXPPageControl_Diag)})
        container->move(DialogueOrigin);
    for (QRadioButton* answer : panels.answers())
        connect(answer, &QRadioButton::clicked, this, &MainWindow::answerClicked);
    for (QCheckBox* box : panels.boxes())
        connect(box, &QCheckBox::clicked, this, &MainWindow::answerClicked);

    connect(panels.PDJXPRadioButt_BTComAuto, &QRadioButton::clicked, this,
            &MainWindow::portAutoClicked);
    connect(panels.PDJXPRadioButt_BTComMan, &QRadioButton::clicked, this,
            &MainWindow::portManualClicked);
    connect(panels.PDJXPComboBox_BTComPort, &QComboBox::activated, this, [this](int index) {
        Q_EMIT portEntrySelected(panels.PDJXPComboBox_BTComPort->itemText(index));
    });
    for (QWidget* header :
         {static_cast<QWidget*>(Panel_Kopf), static_cast<QWidget*>(Image_Logo_Velmo),
          static_cast<QWidget*>(Image_Logo_Korvant), static_cast<QWidget*>(PDJLabel_Version),
          static_cast<QWidget*>(PDJLabel_VerbMV)})
        header->installEventFilter(this);

    buildBottomBar();
    liveBottomBar_ = new LiveBottomBar(clock, Panel_BottomButtons);
    static_cast<QHBoxLayout*>(Panel_BottomButtons->layout())->insertWidget(1, liveBottomBar_, 1);

    Timer_MousePos = clock.createTimer(this, 500);
    Timer_MousePos->setObjectName(QStringLiteral("Timer_MousePos"));
    connect(Timer_MousePos, &ProgramTimer::timeout, this, &MainWindow::checkPointerLeftTaskBar);
    Timer_MousePos->start();

    fitToVisibleContent();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildHeader() {
    Shape_HintergrundKopf = new QFrame(this);
    Shape_HintergrundKopf->setObjectName(QStringLiteral("Shape_HintergrundKopf"));
    Shape_HintergrundKopf->setGeometry(0, 0, HeaderWidth, HeaderHeight);
    Shape_HintergrundKopf->setStyleSheet(
        QStringLiteral("background: #000080; border-radius: 12px;"));

    Panel_Kopf = new QFrame(this);
    Panel_Kopf->setObjectName(QStringLiteral("Panel_Kopf"));
    Panel_Kopf->setGeometry(4, 4, HeaderPanelWidth, 65);
    Panel_Kopf->setStyleSheet(QStringLiteral("QFrame#Panel_Kopf { background: #000080; }"
                                             "QLabel { color: white; background: transparent; }"));
    Image_Logo_Velmo = new QLabel(Panel_Kopf);
    Image_Logo_Velmo->setObjectName(QStringLiteral("Image_Logo_Velmo"));
    Image_Logo_Velmo->setPixmap(style::sharpPicture(QStringLiteral(":/pictures/logo_velmo.svg")));
    Image_Logo_Velmo->setAccessibleName(QStringLiteral("Velmo"));
    Image_Logo_Korvant = new QLabel(Panel_Kopf);
    Image_Logo_Korvant->setObjectName(QStringLiteral("Image_Logo_Korvant"));
    Image_Logo_Korvant->setPixmap(
        style::sharpPicture(QStringLiteral(":/pictures/logo_korvant.svg")));
    Image_Logo_Korvant->hide();
    PDJLabel_Version = new QLabel(Panel_Kopf);
    PDJLabel_Version->setObjectName(QStringLiteral("PDJLabel_Version"));
    PDJLabel_Version->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13px;"));
    PDJLabel_VerbMV = new QLabel(Panel_Kopf);
    PDJLabel_VerbMV->setObjectName(QStringLiteral("PDJLabel_VerbMV"));

    auto* texts = new QVBoxLayout;
    texts->addWidget(PDJLabel_Version);
    texts->addWidget(PDJLabel_VerbMV);
    auto* layout = new QHBoxLayout(Panel_Kopf);
    layout->setContentsMargins(10, 4, 10, 4);
    layout->addWidget(Image_Logo_Velmo);
    layout->addSpacing(16);
    layout->addLayout(texts, 1);
    layout->addWidget(Image_Logo_Korvant);
}

void MainWindow::buildHintArea() {
    Panel_ContainerHinweis = new QFrame(this);
    Panel_ContainerHinweis->setObjectName(QStringLiteral("Panel_ContainerHinweis"));
    Panel_ContainerHinweis->setGeometry(0, 0, HeaderWidth, HeaderHeight);
    Panel_ContainerHinweis->setStyleSheet(QStringLiteral(
        "QFrame#Panel_ContainerHinweis { background: #fff8dc; border: 2px solid #000080;"
        " border-radius: 12px; }"));
    Panel_ContainerHinweis->setMouseTracking(true);
    Panel_ContainerHinweis->installEventFilter(this);
    PDJLabel_AufgabenHinweis = new QLabel(Panel_ContainerHinweis);
    PDJLabel_AufgabenHinweis->setObjectName(QStringLiteral("PDJLabel_AufgabenHinweis"));
    PDJLabel_AufgabenHinweis->setWordWrap(true);
    PDJLabel_AufgabenHinweis->setStyleSheet(QStringLiteral("font-size: 12px; color: #10204a;"));
    PDJLabel_AufgabenHinweis->setGeometry(12, 6, HeaderWidth - 24, HeaderHeight - 12);
    PDJLabel_AufgabenHinweis->setMouseTracking(true);
    PDJLabel_AufgabenHinweis->installEventFilter(this);
    Panel_ContainerHinweis->hide();
}

void MainWindow::buildBottomBar() {
    Panel_BottomButtons = new QFrame(this);
    Panel_BottomButtons->setObjectName(QStringLiteral("Panel_BottomButtons"));
    Panel_BottomButtons->setFixedHeight(BottomBarHeight);
    PDJXPButt_BottomLeft = new QPushButton(Panel_BottomButtons);
    PDJXPButt_BottomLeft->setObjectName(QStringLiteral("PDJXPButt_BottomLeft"));
    PDJXPButt_BottomRight = new QPushButton(Panel_BottomButtons);
    PDJXPButt_BottomRight->setObjectName(QStringLiteral("PDJXPButt_BottomRight"));
    auto* layout = new QHBoxLayout(Panel_BottomButtons);
    layout->setContentsMargins(8, 6, 8, 0);
    for (QPushButton* button : {PDJXPButt_BottomLeft, PDJXPButt_BottomRight}) {
        button->setMinimumSize(150, 34);
        button->setStyleSheet(style::buttonSheet(false));
    }
    layout->addWidget(PDJXPButt_BottomLeft);
    layout->addStretch();
    layout->addWidget(PDJXPButt_BottomRight);
    connect(PDJXPButt_BottomLeft, &QPushButton::clicked, this, &MainWindow::bottomLeftClicked);
    connect(PDJXPButt_BottomRight, &QPushButton::clicked, this, &MainWindow::bottomRightClicked);
    Panel_BottomButtons->hide();
}

void MainWindow::setEditionColour(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
}

void MainWindow::setCloseRequestHandler(std::function<bool()> handler) {
    closeRequestHandler_ = std::move(handler);
}

void MainWindow::setPointerSource(std::function<QPoint()> source) {
    pointerSource_ = std::move(source);
}

void MainWindow::retranslate(const WorkingTexts& texts) {
    setWindowTitle(texts[msg::MainWindowTitle]);
    PDJLabel_Version->setText(texts[msg::VersionText]);
    PDJLabel_VerbMV->setText(link_.DeviceConnected
                                 ? texts[msg::ConnectedDeviceLabel] + QStringLiteral(" - ") +
                                       serialText(identity_)
                                 : texts[msg::ConnectedDeviceLabel] + texts[msg::NoDeviceLabel]);
    Panel_ContainerButt->setCaptions(
        {texts[msg::TaskButton1Caption], texts[msg::TaskButton2Caption],
         compactEdition_ ? texts[msg::TaskButton3CompactCaption] : texts[msg::TaskButton3Caption],
         texts[msg::TaskButton4Caption]});
    hints_ =
        compactEdition_
            ? QStringList{texts[msg::TaskButton1CompactHint], texts[msg::TaskButton2CompactHint],
                          texts[msg::TaskButton3CompactHint], texts[msg::TaskButton4Hint]}
            : QStringList{texts[msg::TaskButton1Hint], texts[msg::TaskButton2Hint],
                          texts[msg::TaskButton3Hint], texts[msg::TaskButton4Hint]};
    Panel_Options->retranslate(texts);
    panels.PDJLabel_BTComChooseType->setText(texts[msg::ConnectionMethodInstruction]);
    DialoguePanels::answerOf(panels.PDJXPRadioButt_BTComAuto)
        ->setCaption(texts[msg::AutomaticSearchOption]);
    DialoguePanels::answerOf(panels.PDJXPRadioButt_BTComMan)
        ->setCaption(texts[msg::ManualPortOption]);
    // The port list belongs to the manual search.
    panels.PDJXPComboBox_BTComPort->setAccessibleName(texts[msg::ManualPortOption].simplified());
    panels.PDJLabel_KalibTest->setText(texts[msg::CalibrationCheckText]);
    panels.GradProgressBar_KalibRetest->setAccessibleName(
        texts[msg::CalibrationCheckText].simplified());
}

void MainWindow::setConnectionLabel(const QString& text) {
    PDJLabel_VerbMV->setText(text);
}

void MainWindow::setConnectionLabelLost(bool lost) {
    // Every packet says so: only a change restyles the label.
    const QString sheet =
        lost ? QStringLiteral("color: #a0a0a4;") : QStringLiteral("color: white;");
    if (PDJLabel_VerbMV->styleSheet() != sheet)
        PDJLabel_VerbMV->setStyleSheet(sheet);
    PDJLabel_VerbMV->setEnabled(!lost);
}

void MainWindow::showHint(int taskButton) {
    if (taskButton < 1 || taskButton > hints_.size())
        return;
    PDJLabel_AufgabenHinweis->setText(hints_[taskButton - 1]);
    Panel_ContainerHinweis->show();
    Panel_ContainerHinweis->raise();
}

bool MainWindow::hintVisible() const {
    return Panel_ContainerHinweis->isVisible();
}

void MainWindow::checkPointerLeftTaskBar() {
    // The rectangle starts at the outer window position, as the pointer test
    // always did, so the title bar shifts it upwards.
    const QPoint pointer = pointerSource_();
    const QRect frame = frameGeometry();
    const QRect bar = Panel_ContainerButt->geometry();
    const bool inside = pointer.x() >= frame.left() && pointer.x() <= frame.left() + bar.width() &&
                        pointer.y() >= frame.top() &&
                        pointer.y() <= frame.top() + bar.top() + bar.height();
    if (!inside)
        Panel_ContainerHinweis->hide();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == Panel_Kopf || watched == Image_Logo_Velmo || watched == Image_Logo_Korvant ||
         watched == PDJLabel_Version || watched == PDJLabel_VerbMV))
        Q_EMIT headerDoubleClicked();
    if (event->type() == QEvent::MouseMove &&
        (watched == this || watched == Panel_ContainerHinweis ||
         watched == PDJLabel_AufgabenHinweis || watched == Panel_ContainerButt))
        Panel_ContainerHinweis->hide();
    return QWidget::eventFilter(watched, event);
}

void MainWindow::highlightTaskButton(int number) {
    Panel_ContainerButt->highlight(number);
}

void MainWindow::fitToVisibleContent() {
    int right = 0;
    int bottom = 0;
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // The header follows the window's width, it does not set it.
        if (!widget || widget->isWindow() || widget->isHidden() ||
            widget == Shape_HintergrundKopf || widget == Panel_Kopf)
            continue;
        if (widget->layout() && widget != Panel_BottomButtons && widget != Panel_Kopf &&
            widget != Panel_ContainerButt)
            widget->setFixedHeight(widget->heightForWidth(widget->width()) > 0
                                       ? widget->heightForWidth(widget->width())
                                       : widget->sizeHint().height());
        right = std::max(right, widget->geometry().right() + 1);
        bottom = std::max(bottom, widget->geometry().bottom() + 1);
    }
    const int width = std::max(right, HeaderWidth);
    // A wide container (the report editor) widens the header's band.
    Shape_HintergrundKopf->resize(width, HeaderHeight);
    Panel_Kopf->resize(width - HeaderWidth + HeaderPanelWidth, Panel_Kopf->height());
    setFixedSize(width, bottom + BottomMargin);
}

void MainWindow::setQuestion(const QString& question, const QStringList& answers) {
    panels.setQuestion(question, answers);
}

void MainWindow::setChoice(const QString& question, const QStringList& boxes) {
    panels.setChoice(question, boxes);
}

void MainWindow::setInstruction(const QString& text, const QPixmap& picture) {
    panels.setInstruction(text, picture);
}

void MainWindow::addDialoguePanel(DialogueContainer container, QWidget* panel) {
    addedPanels_.insert(container, panel);
    panel->setParent(this);
    panel->move(DialogueOrigin);
    panel->hide();
}

void MainWindow::resetRetestBar() {
    panels.GradProgressBar_KalibRetest->setPosition(0);
}

QWidget* MainWindow::containerWidget(DialogueContainer container) const {
    switch (container) {
    case DialogueContainer::Question:
        return panels.Panel_3RBContainer;
    case DialogueContainer::Choice:
        return panels.Panel_3CBContainer;
    case DialogueContainer::Instruction:
        return panels.Panel_ContainerPCProgStart;
    case DialogueContainer::PortChooser:
        return panels.Panel_BTComChooseType;
    case DialogueContainer::Options:
        return Panel_Options;
    case DialogueContainer::DeviceInformation:
        return panels.Panel_Container_MVInfo;
    case DialogueContainer::ExaminerChoice:
    case DialogueContainer::PatientChoice:
    case DialogueContainer::MeasurementAssignment:
    case DialogueContainer::MeasurementChoice:
    case DialogueContainer::EvaluationChart:
    case DialogueContainer::Comparison:
    case DialogueContainer::ReportEditor:
    case DialogueContainer::ReportList:
    case DialogueContainer::ReportTitle:
        return addedPanels_.value(container);
    case DialogueContainer::CalibrationCheck:
        return panels.Panel_ContainerKalibTest;
    case DialogueContainer::LiveDiagrams:
        return PDJXPPageControl_Diag;
    }
    return nullptr;
}

void MainWindow::hideDialoguePanels() {
    for (auto container : {DialogueContainer::PortChooser, DialogueContainer::Instruction,
                           DialogueContainer::Question, DialogueContainer::Choice,
                           DialogueContainer::CalibrationCheck, DialogueContainer::LiveDiagrams,
                           DialogueContainer::Options, DialogueContainer::DeviceInformation})
        containerWidget(container)->hide();
    for (QWidget* panel : std::as_const(addedPanels_))
        panel->hide();
    PDJXPPageControl_Diag->setDynamicDisplayChecked(false);
    liveBottomBar_->hide(); // the live display's spectrum and export button
    fitToVisibleContent();
}

void MainWindow::showContainer(DialogueContainer container) {
    if (QWidget* widget = containerWidget(container))
        widget->show();
    fitToVisibleContent();
}

void MainWindow::repaintWindow() {
    repaint();
}

void MainWindow::setBottomButtons(const BottomButtons& buttons) {
    // Hidden first, so that the window shrinks to the dialogue container and
    // the bar lands directly under it.
    hideBottomBar();
    PDJXPButt_BottomLeft->setText(buttons.leftCaption);
    PDJXPButt_BottomRight->setText(buttons.rightCaption);
    PDJXPButt_BottomLeft->setEnabled(buttons.leftEnabled);
    PDJXPButt_BottomRight->setEnabled(buttons.rightEnabled);
    // Hidden buttons keep their place, so Next stays on the right.
    auto keepPlace = [](QPushButton* button, bool visible) {
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
        button->setVisible(visible);
    };
    keepPlace(PDJXPButt_BottomLeft, buttons.leftVisible);
    // The stretch keeps Next on the right; a hidden Next leaves its room to
    // the live display's controls.
    PDJXPButt_BottomRight->setVisible(buttons.rightVisible);
    fitBottomBarHeight();
    Panel_BottomButtons->setGeometry(0, height() - BottomMargin, width(),
                                     Panel_BottomButtons->height());
    Panel_BottomButtons->show();
    fitToVisibleContent();
}

void MainWindow::fitBottomBarHeight() {
    Panel_BottomButtons->setFixedHeight(
        std::max(BottomBarHeight, Panel_BottomButtons->layout()->sizeHint().height()));
    fitToVisibleContent();
}

GradientProgressBar& MainWindow::calibrationCheckBar() {
    return *panels.GradProgressBar_KalibRetest;
}

void MainWindow::showLiveDiagrams() {
    highlightTaskButton(2);
    setTaskBarVisible(true);
    showContainer(DialogueContainer::LiveDiagrams);
}

void MainWindow::hideDialogue() {
    hideDialoguePanels();
    hideBottomBar();
}

void MainWindow::hideBottomBar() {
    Panel_BottomButtons->hide();
    fitToVisibleContent();
    repaint();
}

void MainWindow::setRightButtonEnabled(bool enabled) {
    PDJXPButt_BottomRight->setEnabled(enabled);
}

void MainWindow::setRightButtonVisible(bool visible) {
    PDJXPButt_BottomRight->setVisible(visible);
}

void MainWindow::setTaskBarVisible(bool visible) {
    Panel_ContainerButt->setVisible(visible);
    fitToVisibleContent();
}

void MainWindow::setWindowEnabled(bool enabled) {
    setEnabled(enabled);
}

void MainWindow::resetPortChoice() {
    for (QRadioButton* way : {panels.PDJXPRadioButt_BTComAuto, panels.PDJXPRadioButt_BTComMan}) {
        way->setAutoExclusive(false);
        way->setChecked(false);
        way->setAutoExclusive(true);
    }
    panels.PDJXPComboBox_BTComPort->setEnabled(false);
}

void MainWindow::setPortEntries(const QStringList& entries) {
    QComboBox* list = panels.PDJXPComboBox_BTComPort;
    const QString selected = list->currentText();
    list->clear();
    list->addItems(entries);
    list->setCurrentIndex(int(entries.indexOf(selected)));
}

void MainWindow::setPortListEnabled(bool enabled) {
    panels.PDJXPComboBox_BTComPort->setEnabled(enabled);
}

PortChoice MainWindow::portChoice() const {
    if (panels.PDJXPRadioButt_BTComAuto->isChecked())
        return PortChoice::Automatic;
    if (panels.PDJXPRadioButt_BTComMan->isChecked())
        return PortChoice::Manual;
    return PortChoice::None;
}

QString MainWindow::selectedPortEntry() const {
    return panels.PDJXPComboBox_BTComPort->currentText();
}

void MainWindow::setDeviceInformation(const QStringList& lines) {
    panels.Memo_MVInfo->setPlainText(lines.join(QLatin1Char('\n')));
}

int MainWindow::chosenAnswer() const {
    return panels.chosenAnswer();
}

QList<bool> MainWindow::checkedBoxes() const {
    return panels.checkedBoxes();
}

void MainWindow::setAnswerState(int answer, bool enabled, bool checked) {
    const auto answers = panels.answers();
    if (answer < 1 || answer > answers.size())
        return;
    answers[answer - 1]->setEnabled(enabled);
    answers[answer - 1]->setChecked(checked);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (closeRequestHandler_ && !closeRequestHandler_()) {
        event->ignore();
        return;
    }
    event->accept();
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (firstShow_) {
        firstShow_ = false;
        Q_EMIT firstShown();
    }
}

} // namespace myovera
