/*
 * Lays out the program's single window: header, hint area, task bar, one dialogue area and the
 * bottom bar. The window makes no decisions of its own; clicks leave it as signals, and its owner
 * calls back to fill and show containers, set the buttons and read the answers. All containers
 * share one position, so the previous one has to be hidden before the next is shown. The window
 * has a fixed size that fitToVisibleContent() derives from the visible children, which is why the
 * methods that show or hide a part end with it.
 */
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
// The 16 pixels between this and HeaderWidth stay the same when fitToVisibleContent() widens the
// header.
constexpr int HeaderPanelWidth = 561; // the header's content inside its band
constexpr QPoint DialogueOrigin{8, 152};
constexpr int BottomMargin = 8;
constexpr int BottomBarHeight = 45;

QString hexByte(quint8 value) {
    // Pads to two digits, so 10 becomes 0A and the serial text keeps its length.
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

// Three serial bytes as 0Ax01FF.
QString serialText(const DeviceIdentity& identity) {
    const auto& serial = identity.SerialNumber;
    return hexByte(serial[0]) + QLatin1Char('x') + hexByte(serial[1]) + hexByte(serial[2]);
}
} // namespace

// The link state and identity are kept as references and read again at each retranslate(), so both
// have to outlive the window. Until setPointerSource() replaces it, the pointer position comes
// from the real cursor.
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
    // Without tracking, moves would arrive only while a mouse button is held, and eventFilter()
    // could not hide the hint. The window filters its own events as well, so one place handles
    // them all.
    setMouseTracking(true);
    installEventFilter(this);

    buildHeader();
    buildHintArea();
    taskBar = new TaskBar(this);
    taskBar->installEventFilter(this);
    connect(taskBar, &TaskBar::taskButtonClicked, this, &MainWindow::taskButtonClicked);
    connect(taskBar, &TaskBar::taskButtonPointed, this, &MainWindow::showHint);

    optionsPanel_ = new OptionsPanel(this);
    optionsPanel_->setDatabaseButtonsVisible(!compactEdition);
    diagramPages_ = new DiagramPages(clock, this);
    // These containers exist from the start; the others come later through addDialoguePanel(),
    // which moves them to the same origin.
    for (QWidget* container :
         {static_cast<QWidget*>(panels.radioQuestionPanel),
          static_cast<QWidget*>(panels.checkQuestionPanel),
          static_cast<QWidget*>(panels.pictureStepPanel),
          static_cast<QWidget*>(panels.portChoicePanel),
          static_cast<QWidget*>(panels.deviceInfoPanel),
          static_cast<QWidget*>(panels.calibrationCheckPanel), static_cast<QWidget*>(optionsPanel_),
          static_cast<QWidget*>(diagramPages_)})
        container->move(DialogueOrigin);
    // clicked comes only from the user or click(), not from setChecked(), so resetting or
    // presetting answers does not report an answer. A click on a caption ends in click() and does
    // report one.
    for (QRadioButton* answer : panels.answers())
        connect(answer, &QRadioButton::clicked, this, &MainWindow::answerClicked);
    for (QCheckBox* box : panels.boxes())
        connect(box, &QCheckBox::clicked, this, &MainWindow::answerClicked);

    connect(panels.automaticSearchButton, &QRadioButton::clicked, this,
            &MainWindow::portAutoClicked);
    connect(panels.chosenPortButton, &QRadioButton::clicked, this, &MainWindow::portManualClicked);
    // activated is sent only for a choice by the user, so refilling the list in setPortEntries()
    // does not look like a selection.
    connect(panels.portList, &QComboBox::activated, this,
            [this](int index) { Q_EMIT portEntrySelected(panels.portList->itemText(index)); });
    for (QWidget* header : {static_cast<QWidget*>(headPanel), static_cast<QWidget*>(velmoLogo),
                            static_cast<QWidget*>(korvantLogo), static_cast<QWidget*>(versionLabel),
                            static_cast<QWidget*>(connectionLabel)})
        header->installEventFilter(this);

    buildBottomBar();
    liveBottomBar_ = new LiveBottomBar(clock, bottomButtons);
    // Index 1 lies between the left button and the stretch that buildBottomBar() added, so this
    // has to run after it. The cast relies on the horizontal layout made there.
    static_cast<QHBoxLayout*>(bottomButtons->layout())->insertWidget(1, liveBottomBar_, 1);

    // The pointer can leave the window without a last move event, so its position is also checked
    // twice a second. The timer comes from the given clock and therefore follows that clock's
    // time.
    mousePositionTimer = clock.createTimer(this, 500);
    mousePositionTimer->setObjectName(QStringLiteral("Timer_MousePos"));
    connect(mousePositionTimer, &ProgramTimer::timeout, this, &MainWindow::checkPointerLeftTaskBar);
    mousePositionTimer->start();

    fitToVisibleContent();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildHeader() {
    // Created before headPanel so that it lies beneath it: siblings stack in the order of their
    // creation.
    headBackground = new QFrame(this);
    headBackground->setObjectName(QStringLiteral("Shape_HintergrundKopf"));
    headBackground->setGeometry(0, 0, HeaderWidth, HeaderHeight);
    headBackground->setStyleSheet(QStringLiteral("background: #000080; border-radius: 12px;"));

    headPanel = new QFrame(this);
    headPanel->setObjectName(QStringLiteral("Panel_Kopf"));
    headPanel->setGeometry(4, 4, HeaderPanelWidth, 65);
    headPanel->setStyleSheet(QStringLiteral("QFrame#Panel_Kopf { background: #000080; }"
                                            "QLabel { color: white; background: transparent; }"));
    velmoLogo = new QLabel(headPanel);
    velmoLogo->setObjectName(QStringLiteral("Image_Logo_Velmo"));
    velmoLogo->setPixmap(style::sharpPicture(QStringLiteral(":/pictures/logo_velmo.svg")));
    velmoLogo->setAccessibleName(QStringLiteral("Velmo"));
    korvantLogo = new QLabel(headPanel);
    korvantLogo->setObjectName(QStringLiteral("Image_Logo_Korvant"));
    korvantLogo->setPixmap(style::sharpPicture(QStringLiteral(":/pictures/logo_korvant.svg")));
    korvantLogo->hide();
    versionLabel = new QLabel(headPanel);
    versionLabel->setObjectName(QStringLiteral("PDJLabel_Version"));
    versionLabel->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13px;"));
    connectionLabel = new QLabel(headPanel);
    connectionLabel->setObjectName(QStringLiteral("PDJLabel_VerbMV"));

    auto* texts = new QVBoxLayout;
    texts->addWidget(versionLabel);
    texts->addWidget(connectionLabel);
    auto* layout = new QHBoxLayout(headPanel);
    layout->setContentsMargins(10, 4, 10, 4);
    layout->addWidget(velmoLogo);
    layout->addSpacing(16);
    // The stretch goes to the texts, which keeps the second logo at the right edge when the header
    // is widened.
    layout->addLayout(texts, 1);
    layout->addWidget(korvantLogo);
}

void MainWindow::buildHintArea() {
    hintPanel = new QFrame(this);
    hintPanel->setObjectName(QStringLiteral("Panel_ContainerHinweis"));
    // Covers the same band as the header, so showing a hint does not change the window's size.
    hintPanel->setGeometry(0, 0, HeaderWidth, HeaderHeight);
    hintPanel->setStyleSheet(QStringLiteral(
        "QFrame#Panel_ContainerHinweis { background: #fff8dc; border: 2px solid #000080;"
        " border-radius: 12px; }"));
    hintPanel->setMouseTracking(true);
    hintPanel->installEventFilter(this);
    hintLabel = new QLabel(hintPanel);
    hintLabel->setObjectName(QStringLiteral("PDJLabel_AufgabenHinweis"));
    hintLabel->setWordWrap(true);
    hintLabel->setStyleSheet(QStringLiteral("font-size: 12px; color: #10204a;"));
    hintLabel->setGeometry(12, 6, HeaderWidth - 24, HeaderHeight - 12);
    // The label fills nearly the whole panel and would receive the moves in its place, so it needs
    // tracking and the filter too.
    hintLabel->setMouseTracking(true);
    hintLabel->installEventFilter(this);
    hintPanel->hide();
}

void MainWindow::buildBottomBar() {
    bottomButtons = new QFrame(this);
    bottomButtons->setObjectName(QStringLiteral("Panel_BottomButtons"));
    bottomButtons->setFixedHeight(BottomBarHeight);
    leftButton = new QPushButton(bottomButtons);
    leftButton->setObjectName(QStringLiteral("PDJXPButt_BottomLeft"));
    rightButton = new QPushButton(bottomButtons);
    rightButton->setObjectName(QStringLiteral("PDJXPButt_BottomRight"));
    auto* layout = new QHBoxLayout(bottomButtons);
    layout->setContentsMargins(8, 6, 8, 0);
    for (QPushButton* button : {leftButton, rightButton}) {
        button->setMinimumSize(150, 34);
        button->setStyleSheet(style::buttonSheet(false));
    }
    layout->addWidget(leftButton);
    // Pushes the two buttons to the outer edges; the live bar is later inserted in front of this
    // stretch.
    layout->addStretch();
    layout->addWidget(rightButton);
    connect(leftButton, &QPushButton::clicked, this, &MainWindow::bottomLeftClicked);
    connect(rightButton, &QPushButton::clicked, this, &MainWindow::bottomRightClicked);
    bottomButtons->hide();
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

// Sets the texts again and also rebuilds the connection label from the current link state, so it
// serves after a connection change as well as after a change of language. Until its first call
// there are no hints to show.
void MainWindow::retranslate(const WorkingTexts& texts) {
    setWindowTitle(texts[msg::MainWindowTitle]);
    versionLabel->setText(texts[msg::VersionText]);
    // Connected, the label reads like "label - 0Ax1B2C"; otherwise the two texts are joined
    // without a separator, so any space between them has to be in the texts.
    connectionLabel->setText(link_.DeviceConnected
                                 ? texts[msg::ConnectedDeviceLabel] + QStringLiteral(" - ") +
                                       serialText(identity_)
                                 : texts[msg::ConnectedDeviceLabel] + texts[msg::NoDeviceLabel]);
    taskBar->setCaptions(
        {texts[msg::TaskButton1Caption], texts[msg::TaskButton2Caption],
         compactEdition_ ? texts[msg::TaskButton3CompactCaption] : texts[msg::TaskButton3Caption],
         texts[msg::TaskButton4Caption]});
    // The order matches the task buttons, since showHint() picks by button number. The compact
    // edition has its own first three hints and shares the fourth.
    hints_ =
        compactEdition_
            ? QStringList{texts[msg::TaskButton1CompactHint], texts[msg::TaskButton2CompactHint],
                          texts[msg::TaskButton3CompactHint], texts[msg::TaskButton4Hint]}
            : QStringList{texts[msg::TaskButton1Hint], texts[msg::TaskButton2Hint],
                          texts[msg::TaskButton3Hint], texts[msg::TaskButton4Hint]};
    optionsPanel_->retranslate(texts);
    panels.portChoiceLabel->setText(texts[msg::ConnectionMethodInstruction]);
    DialoguePanels::answerOf(panels.automaticSearchButton)
        ->setCaption(texts[msg::AutomaticSearchOption]);
    DialoguePanels::answerOf(panels.chosenPortButton)->setCaption(texts[msg::ManualPortOption]);
    // The port list belongs to the manual search.
    panels.portList->setAccessibleName(texts[msg::ManualPortOption].simplified());
    panels.calibrationCheckLabel->setText(texts[msg::CalibrationCheckText]);
    panels.calibrationBar->setAccessibleName(texts[msg::CalibrationCheckText].simplified());
}

void MainWindow::setConnectionLabel(const QString& text) {
    connectionLabel->setText(text);
}

void MainWindow::setConnectionLabelLost(bool lost) {
    // Every packet says so: only a change restyles the label.
    const QString sheet =
        lost ? QStringLiteral("color: #a0a0a4;") : QStringLiteral("color: white;");
    // Setting a style sheet makes Qt polish the widget anew even when the text is the same, hence
    // the comparison first.
    if (connectionLabel->styleSheet() != sheet)
        connectionLabel->setStyleSheet(sheet);
    connectionLabel->setEnabled(!lost);
}

void MainWindow::showHint(int taskButton) {
    // Button numbers count from 1, so with four hints 1 to 4 are valid; other numbers leave the
    // display as it is.
    if (taskButton < 1 || taskButton > hints_.size())
        return;
    hintLabel->setText(hints_[taskButton - 1]);
    hintPanel->show();
    hintPanel->raise();
}

bool MainWindow::hintVisible() const {
    return hintPanel->isVisible();
}

void MainWindow::checkPointerLeftTaskBar() {
    // The rectangle starts at the outer window position, as the pointer test
    // always did, so the title bar shifts it upwards.
    const QPoint pointer = pointerSource_();
    const QRect frame = frameGeometry();
    const QRect bar = taskBar->geometry();
    // With the frame at 100, 50 and a bar 577 wide and 70 high whose top is 73, x from 100 to 677
    // and y from 50 to 193 count as inside. The header above the bar is thus included.
    const bool inside = pointer.x() >= frame.left() && pointer.x() <= frame.left() + bar.width() &&
                        pointer.y() >= frame.top() &&
                        pointer.y() <= frame.top() + bar.top() + bar.height();
    if (!inside)
        hintPanel->hide();
}

// Only observes: neither branch consumes the event, so the watched widget still handles it as
// usual.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == headPanel || watched == velmoLogo || watched == korvantLogo ||
         watched == versionLabel || watched == connectionLabel))
        Q_EMIT headerDoubleClicked();
    if (event->type() == QEvent::MouseMove &&
        (watched == this || watched == hintPanel || watched == hintLabel || watched == taskBar))
        hintPanel->hide();
    return QWidget::eventFilter(watched, event);
}

void MainWindow::highlightTaskButton(int number) {
    taskBar->highlight(number);
}

// Sizes the window to the union of its visible child widgets. It has to run after the last show,
// hide or text change of a step, because it reads the geometry as it stands at that moment.
void MainWindow::fitToVisibleContent() {
    int right = 0;
    int bottom = 0;
    for (QObject* child : children()) {
        // isHidden() tells whether a child was hidden explicitly. isVisible() would be false for
        // all of them until the window itself is shown, and the first fit in the constructor would
        // find nothing.
        auto* widget = qobject_cast<QWidget*>(child);
        // The header follows the window's width, it does not set it.
        if (!widget || widget->isWindow() || widget->isHidden() || widget == headBackground ||
            widget == headPanel)
            continue;
        // Wrapped texts need a height that depends on the width, so heightForWidth() is asked
        // first and the size hint serves where it gives nothing. The bottom bar and the task bar
        // are left at the heights they have.
        if (widget->layout() && widget != bottomButtons && widget != headPanel && widget != taskBar)
            widget->setFixedHeight(widget->heightForWidth(widget->width()) > 0
                                       ? widget->heightForWidth(widget->width())
                                       : widget->sizeHint().height());
        // QRect::right() and bottom() name the last pixel inside, hence the added 1.
        right = std::max(right, widget->geometry().right() + 1);
        bottom = std::max(bottom, widget->geometry().bottom() + 1);
    }
    // A dialogue panel 561 wide at x = 8 ends at 569, so the window stays at the header's 577. A
    // panel 800 wide gives 808.
    const int width = std::max(right, HeaderWidth);
    // A wide container (the report editor) widens the header's band.
    headBackground->resize(width, HeaderHeight);
    // Keeps the margin of 16: a window 808 wide gives a panel of 792.
    headPanel->resize(width - HeaderWidth + HeaderPanelWidth, headPanel->height());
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

// The window becomes the panel's parent and thereby its owner. From then on containerWidget()
// finds the panel under its container value, and hideDialoguePanels() hides it with the rest.
void MainWindow::addDialoguePanel(DialogueContainer container, QWidget* panel) {
    addedPanels_.insert(container, panel);
    panel->setParent(this);
    panel->move(DialogueOrigin);
    panel->hide();
}

void MainWindow::resetRetestBar() {
    panels.calibrationBar->setPosition(0);
}

// Gives null for a container whose panel has not been added yet, so callers have to check unless
// they ask for one built in the constructor. There is no default case, which lets a compiler with
// switch warnings point out a new enumerator.
QWidget* MainWindow::containerWidget(DialogueContainer container) const {
    switch (container) {
    case DialogueContainer::Question:
        return panels.radioQuestionPanel;
    case DialogueContainer::Choice:
        return panels.checkQuestionPanel;
    case DialogueContainer::Instruction:
        return panels.pictureStepPanel;
    case DialogueContainer::PortChooser:
        return panels.portChoicePanel;
    case DialogueContainer::Options:
        return optionsPanel_;
    case DialogueContainer::DeviceInformation:
        return panels.deviceInfoPanel;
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
        return panels.calibrationCheckPanel;
    case DialogueContainer::LiveDiagrams:
        return diagramPages_;
    }
    return nullptr;
}

void MainWindow::hideDialoguePanels() {
    // Only containers built in the constructor are listed here, so the result needs no null check.
    // The added ones are hidden from their own map below.
    for (auto container : {DialogueContainer::PortChooser, DialogueContainer::Instruction,
                           DialogueContainer::Question, DialogueContainer::Choice,
                           DialogueContainer::CalibrationCheck, DialogueContainer::LiveDiagrams,
                           DialogueContainer::Options, DialogueContainer::DeviceInformation})
        containerWidget(container)->hide();
    for (QWidget* panel : std::as_const(addedPanels_))
        panel->hide();
    diagramPages_->setDynamicDisplayChecked(false);
    liveBottomBar_->hide(); // the live display's spectrum and export button
    fitToVisibleContent();
}

// Does not hide what is already visible. Two containers shown together would lie on top of each
// other, so hideDialoguePanels() has to come first.
void MainWindow::showContainer(DialogueContainer container) {
    if (QWidget* widget = containerWidget(container))
        widget->show();
    fitToVisibleContent();
}

void MainWindow::repaintWindow() {
    repaint();
}

// Replaces captions, states and visibility in one go and places the bar anew, so it has to be
// called after the dialogue container is shown; the bar lands below whatever is visible then.
void MainWindow::setBottomButtons(const BottomButtons& buttons) {
    // Hidden first, so that the window shrinks to the dialogue container and
    // the bar lands directly under it.
    hideBottomBar();
    leftButton->setText(buttons.leftCaption);
    rightButton->setText(buttons.rightCaption);
    leftButton->setEnabled(buttons.leftEnabled);
    rightButton->setEnabled(buttons.rightEnabled);
    // Hidden buttons keep their place, so Next stays on the right.
    auto keepPlace = [](QPushButton* button, bool visible) {
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
        button->setVisible(visible);
    };
    keepPlace(leftButton, buttons.leftVisible);
    // The stretch keeps Next on the right; a hidden Next leaves its room to
    // the live display's controls.
    rightButton->setVisible(buttons.rightVisible);
    // The bar's final height has to be known before it is placed, and it can depend on the
    // captions set above.
    fitBottomBarHeight();
    // The window still ends BottomMargin below the content, so this is the content's lower edge.
    // Content ending at 400 gives a height of 408 and puts the bar at 400; with 45 for the bar,
    // the next fit makes the window 453 high.
    bottomButtons->setGeometry(0, height() - BottomMargin, width(), bottomButtons->height());
    bottomButtons->show();
    fitToVisibleContent();
}

void MainWindow::fitBottomBarHeight() {
    // BottomBarHeight is the minimum: a layout that needs 60 gets 60, one that needs 40 still gets
    // 45.
    bottomButtons->setFixedHeight(
        std::max(BottomBarHeight, bottomButtons->layout()->sizeHint().height()));
    fitToVisibleContent();
}

GradientProgressBar& MainWindow::calibrationCheckBar() {
    return *panels.calibrationBar;
}

// Does not hide the current dialogue or set the bottom buttons; both remain the caller's part.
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
    bottomButtons->hide();
    fitToVisibleContent();
    // repaint() draws at once and does not wait for the event loop, so the bar is gone from the
    // screen even if the caller goes on working.
    repaint();
}

void MainWindow::setRightButtonEnabled(bool enabled) {
    rightButton->setEnabled(enabled);
}

void MainWindow::setRightButtonVisible(bool visible) {
    rightButton->setVisible(visible);
}

void MainWindow::setTaskBarVisible(bool visible) {
    taskBar->setVisible(visible);
    fitToVisibleContent();
}

void MainWindow::setWindowEnabled(bool enabled) {
    setEnabled(enabled);
}

// Leaves neither way chosen, so portChoice() gives None until the next click. The list stays
// locked until setPortListEnabled() opens it.
void MainWindow::resetPortChoice() {
    for (QRadioButton* way : {panels.automaticSearchButton, panels.chosenPortButton}) {
        way->setAutoExclusive(false);
        way->setChecked(false);
        way->setAutoExclusive(true);
    }
    panels.portList->setEnabled(false);
}

void MainWindow::setPortEntries(const QStringList& entries) {
    QComboBox* list = panels.portList;
    const QString selected = list->currentText();
    list->clear();
    list->addItems(entries);
    // Restores the selection by its text, as positions may have shifted: with rfcomm0 selected and
    // the new entries ttyUSB0 and rfcomm0, it becomes index 1. If the entry is gone, indexOf()
    // gives -1, which clears the selection and does not leave the first port chosen by default.
    list->setCurrentIndex(int(entries.indexOf(selected)));
}

void MainWindow::setPortListEnabled(bool enabled) {
    panels.portList->setEnabled(enabled);
}

PortChoice MainWindow::portChoice() const {
    if (panels.automaticSearchButton->isChecked())
        return PortChoice::Automatic;
    if (panels.chosenPortButton->isChecked())
        return PortChoice::Manual;
    return PortChoice::None;
}

// Empty when nothing is selected, for example after the chosen port vanished from the list.
QString MainWindow::selectedPortEntry() const {
    return panels.portList->currentText();
}

void MainWindow::setDeviceInformation(const QStringList& lines) {
    panels.deviceInfoText->setPlainText(lines.join(QLatin1Char('\n')));
}

int MainWindow::chosenAnswer() const {
    return panels.chosenAnswer();
}

QList<bool> MainWindow::checkedBoxes() const {
    return panels.checkedBoxes();
}

// Answers count from 1 and other numbers are ignored. Call it after setQuestion(), which enables
// and unchecks all the answers again. Checking an answer here does not emit answerClicked.
void MainWindow::setAnswerState(int answer, bool enabled, bool checked) {
    const auto answers = panels.answers();
    if (answer < 1 || answer > answers.size())
        return;
    answers[answer - 1]->setEnabled(enabled);
    answers[answer - 1]->setChecked(checked);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The handler may refuse by returning false, and the window then stays open. Without a handler
    // the window closes.
    if (closeRequestHandler_ && !closeRequestHandler_()) {
        event->ignore();
        return;
    }
    event->accept();
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (firstShow_) {
        // Cleared before the signal goes out, so a slot that hides and shows the window again does
        // not set it off a second time.
        firstShow_ = false;
        Q_EMIT firstShown();
    }
}

} // namespace myovera
