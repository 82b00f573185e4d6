/*
 * Shows the biofeedback figure with its connection, reception and battery displays. drawFigure()
 * prepares the figure for a packet and requests a repaint; paintEvent() uses that figure once and
 * rebuilds it from the stored values for later repaints. updateFaceReading() passes the same state
 * on as a text description. Mouse contact brings the border and starts a timer that removes it;
 * both go through setBorder(), whose temporary hiding is kept out of visibilityChanged(). Captions
 * are empty until retranslate() and setMainWindowShowing() have been called.
 */
#include "BiofeedbackWindow.h"

#include "FaceReading.h"
#include "ReceptionIndicator.h"
#include "i18n/MessageCatalogue.h"
#include "live/Battery.h"
#include "live/FigurePainter.h"
#include "platform/Clock.h"
#include "ui/controls/GradientProgressBar.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

namespace myovera {

namespace {

const QRect FigureArea(0, 25, 195, 80);

QFrame* makeShape(QWidget* parent, const char* name, const QRect& geometry) {
    auto* shape = new QFrame(parent);
    shape->setObjectName(QLatin1String(name));
    shape->setGeometry(geometry);
    shape->setStyleSheet(QStringLiteral("background: white; border: 1px solid black;"));
    return shape;
}

// The buttons are as wide as the window: a caption too long for one is set
// a little smaller rather than cut off.
void setFittingCaption(QPushButton& button, const QString& text) {
    // Starting again from the default font lets a shorter caption regain its full size after a
    // longer one had shrunk it.
    button.setFont(QFont());
    QFont font = button.font();
    const int room = button.width() - 8;
    // Stops at about 6 points even if the text is still too wide. A font sized in pixels reports
    // -1 here and is left as it is.
    while (QFontMetrics(font).horizontalAdvance(text) > room && font.pointSizeF() > 6)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    button.setFont(font);
    button.setText(text);
}

} // namespace

// CustomizeWindowHint turns off the default title bar buttons, so only those listed appear and
// there is none to minimise or maximise.
BiofeedbackWindow::BiofeedbackWindow(Clock& clock, bool compactEdition, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      borderTimer(clock.createTimer(this, BorderMs)),
      powerSavingTimer(clock.createTimer(this, 10'000)), compactEdition_(compactEdition) {
    setObjectName(QStringLiteral("TForm_Maennel"));
    // It is glanced at while the user works elsewhere: showing it or bringing
    // it to the front never takes the focus away.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The compact edition ends with this window, the workstation with its main window.
    setAttribute(Qt::WA_QuitOnClose, compactEdition);
    setAutoFillBackground(true);
    // Without tracking, moves would arrive only while a button is held, and hovering could not
    // bring back the border.
    setMouseTracking(true);
    // The lower buttons start at y = 172 and end at 223, so a height of 170 leaves them outside
    // the window and 225 takes them in.
    setFixedSize(ClientWidth, compactEdition ? CompactClientHeight : ClientHeight);
    move(10, 10);
    buildControls();

    borderTimer->setObjectName(QStringLiteral("Timer_Border"));
    connect(borderTimer, &ProgramTimer::timeout, this, &BiofeedbackWindow::borderTimerElapsed);
    powerSavingTimer->setObjectName(QStringLiteral("Timer_Stromspar"));
    shownFigure_ = figure_.drawFigure(0, 0, false);
}

BiofeedbackWindow::~BiofeedbackWindow() = default;

void BiofeedbackWindow::buildControls() {
    connectionPanel = new QFrame(this);
    connectionPanel->setObjectName(QStringLiteral("Panel_LabelVerb"));
    connectionPanel->setGeometry(0, 0, ClientWidth, 25);
    connectionPanel->setAutoFillBackground(true);
    connectionLabel = new QLabel(connectionPanel);
    connectionLabel->setObjectName(QStringLiteral("PDJLabel_VerbMV"));
    connectionLabel->setGeometry(0, 0, ClientWidth, 25);
    connectionLabel->setAlignment(Qt::AlignCenter);
    connectionLabel->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13px;"));

    // Siblings stack in order of creation, so this has to be created before figurePanel.
    faceReading_ = new FaceReading(this); // beneath Panel_Image, which covers the face
    faceReading_->setGeometry(FigureArea);

    figurePanel = new QFrame(this);
    figurePanel->setObjectName(QStringLiteral("Panel_Image"));
    figurePanel->setGeometry(0, 26, ClientWidth, 80);
    figurePanel->setAutoFillBackground(true);

    receptionIndicator = new ReceptionIndicator(this);
    receptionIndicator->move(6, 105);
    receptionLabel = new QLabel(this);
    receptionLabel->setObjectName(QStringLiteral("PDJLabel_Datenempfang"));
    receptionLabel->setGeometry(29, 105, 100, 17);
    receptionLabel->setBuddy(receptionIndicator); // names it for a screen reader

    batteryTypeBox = new QComboBox(this);
    batteryTypeBox->setObjectName(QStringLiteral("PDJXPComboBox_AkkuTyp"));
    batteryTypeBox->setGeometry(2, 125, 71, 22);

    Shape1 = makeShape(this, "Shape1", QRect(85, 125, 95, 23));
    Shape2 = makeShape(this, "Shape2", QRect(178, 132, 10, 10));
    // Created after Shape1 so that it lies on top of it, inside the outline.
    batteryBar = new GradientProgressBar(this);
    batteryBar->setObjectName(QStringLiteral("GradProgressBar_Akku"));
    batteryBar->setGeometry(86, 127, 92, 19);
    // setBattery() ignores a value equal to shownBattery_, so the bar has to start out showing
    // exactly that value.
    batteryBar->setStartColour(shownBattery_.colour);
    batteryBar->setEndColour(shownBattery_.colour);
    batteryBar->setPosition(shownBattery_.position);

    powerSavingBox = new QCheckBox(this);
    powerSavingBox->setObjectName(QStringLiteral("PDJXPCheckBox_StromSpar"));
    powerSavingBox->setGeometry(2, 149, ClientWidth - 4, 19);

    showMainButton = new QPushButton(this);
    showMainButton->setObjectName(QStringLiteral("PDJXPButt_ShowMain"));
    showMainButton->setGeometry(0, 172, ClientWidth, 25);
    closeProgramButton = new QPushButton(this);
    closeProgramButton->setObjectName(QStringLiteral("PDJXPButton_CloseProg"));
    closeProgramButton->setGeometry(0, 198, ClientWidth, 25);
    // close() leads to closeEvent(), so the close request handler can refuse this button as well.
    connect(closeProgramButton, &QPushButton::clicked, this, &QWidget::close);
    showMainButton->setVisible(compactEdition_);
}

void BiofeedbackWindow::retranslate(const WorkingTexts& texts) {
    setWindowTitle(texts[msg::BiofeedbackWindowTitle]);
    setToolTip(texts[msg::BiofeedbackTooltip]);
    receptionLabel->setText(texts[msg::DataIndicatorCaption]);
    batteryBar->setAccessibleName(texts[msg::BatteryBarName]);
    faceReading_->setAccessibleName(texts[msg::FaceName]);
    // updateFaceReading() uses the trend's numeric value as an index, so the order here has to
    // match TrendDirection.
    trendTexts_ = {texts[msg::TrendFallingName], texts[msg::TrendLevelName],
                   texts[msg::TrendRisingName]};
    updateFaceReading();
    powerSavingBox->setText(texts[msg::EnergySavingCheckBox]);
    powerSavingBox->setToolTip(texts[msg::EnergySavingTooltip]);
    setFittingCaption(*closeProgramButton, texts[msg::CloseProgramButton]);

    // clear() loses the selection, so the index is saved and set again once the translated entries
    // are in.
    const int selected = batteryTypeBox->currentIndex();
    batteryTypeBox->clear();
    batteryTypeBox->addItems({QStringLiteral("???"), texts[msg::BatteryTypeRechargeable],
                              texts[msg::BatteryTypeAlkaline], texts[msg::BatteryTypeLithium]});
    // An empty box reports -1, so the first call selects entry 0.
    batteryTypeBox->setCurrentIndex(selected > 0 ? selected : 0);
}

void BiofeedbackWindow::setMainWindowShowing(bool showing, const WorkingTexts& texts) {
    setFittingCaption(*showMainButton,
                      texts[showing ? msg::HideControlWindowButton : msg::ShowControlWindowButton]);
}

void BiofeedbackWindow::setWindowColour(const QColor& colour) {
    // The two panels fill their own backgrounds and would keep the old colour if only the window
    // were changed. Each starts from its own palette, so its other colours stay.
    for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(connectionPanel),
                            static_cast<QWidget*>(figurePanel)}) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, colour);
        widget->setPalette(palette);
    }
}

void BiofeedbackWindow::drawFigure(int staticValue, quint8 trendByte) {
    // The figure is computed here, not in the paint event, so figure_ already holds the new values
    // when updateFaceReading() reads them below.
    shownFigure_ = figure_.drawFigure(staticValue, trendByte, powerSaveOn_);
    shownFigure_.quietFrame = quietTime_;
    figureFromPacket_ = true;
    // update() only schedules the painting; several packets before the next paint event result in
    // one drawing of the newest figure.
    update(FigureArea);
    updateFaceReading();
}

void BiofeedbackWindow::setPowerSaveOn(bool on) {
    powerSaveOn_ = on; // the arrow goes or comes with the next drawing
    updateFaceReading();
}

void BiofeedbackWindow::setQuietTime(bool on, const QString& note) {
    // Repeated calls with the same state cost no repaint.
    if (on == quietTime_ && note == quietNote_)
        return;
    quietTime_ = on;
    quietNote_ = note;
    update(FigureArea);
    updateFaceReading();
}

void BiofeedbackWindow::updateFaceReading() {
    QStringList description;
    // The trend is left out of the description under power saving, just as the arrow is left out
    // of the figure.
    if (!powerSaveOn_)
        description << trendTexts_[std::size_t(figure_.trend())];
    if (quietTime_)
        description << quietNote_;
    faceReading_->setReading(figure_.staticValue(), description.join(QLatin1Char('\n')));
}

void BiofeedbackWindow::paintEvent(QPaintEvent* event) {
    // Leaving early also keeps figureFromPacket_ set, so a repaint elsewhere in the window does
    // not use up a packet's figure.
    if (!event->region().intersects(FigureArea))
        return;
    // A repaint draws the stored values again, as the figure always did.
    if (!figureFromPacket_)
        shownFigure_ = figure_.drawFigure(figure_.staticValue(), figure_.trendByte(), powerSaveOn_);
    // Quiet time may have changed since drawFigure() prepared the figure, so the frame is set
    // again just before painting.
    shownFigure_.quietFrame = quietTime_;
    figureFromPacket_ = false;
    QPainter painter(this);
    paintFigure(painter, shownFigure_);
}

// The two are switched in opposition, so a covered figure is not offered to a screen reader
// either.
void BiofeedbackWindow::setCoverShown(bool shown) {
    figurePanel->setVisible(shown);
    faceReading_->setVisible(!shown);
}

bool BiofeedbackWindow::coverShown() const {
    // isVisible() would be false whenever the window itself is hidden; isHidden() tells whether
    // the cover was hidden explicitly.
    return !figurePanel->isHidden();
}

void BiofeedbackWindow::setReceiving(bool receiving) {
    receptionIndicator->setReceiving(receiving);
}

void BiofeedbackWindow::setBattery(const BatteryDisplay& battery) {
    // Matches the state that buildControls() gave the bar, so even the first call may have nothing
    // to do.
    if (battery == shownBattery_)
        return;
    shownBattery_ = battery;
    batteryBar->setStartColour(battery.colour);
    batteryBar->setEndColour(battery.colour);
    batteryBar->setPosition(battery.position);
}

void BiofeedbackWindow::setConnectionLabel(const QString& text) {
    connectionLabel->setText(text);
}

void BiofeedbackWindow::setConnectionLabelColour(const QColor& colour, bool enabled) {
    // Every packet sets it; only a change is applied.
    if (connectionLabel->palette().color(QPalette::WindowText) == colour &&
        connectionLabel->isEnabled() == enabled)
        return;
    QPalette palette = connectionLabel->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, colour);
    connectionLabel->setPalette(palette);
    connectionLabel->setEnabled(enabled);
}

int BiofeedbackWindow::batteryTypeIndex() const {
    return batteryTypeBox->currentIndex();
}

// Each mouse move sets the full interval and starts the timer again, so the border is meant to
// last 7000 ms from the latest contact. In the compact edition this also restores the height that
// shows the two lower buttons.
void BiofeedbackWindow::showBorder() {
    if (!hasBorder_)
        setBorder(true, compactEdition_ ? CompactClientHeight : ClientHeight);
    borderTimer->setInterval(BorderMs);
    borderTimer->start();
}

void BiofeedbackWindow::removeBorder(int clientHeight) {
    setBorder(false, clientHeight);
}

void BiofeedbackWindow::borderTimerElapsed() {
    // removeBorder() without an argument uses the height of 170, so the compact edition loses its
    // lower buttons together with the border.
    if (hasBorder_ && !programMinimised_)
        removeBorder();
    // Stopped even when the border stays because the program is minimised; the next mouse contact
    // starts it again.
    borderTimer->stop();
}

void BiofeedbackWindow::setBorder(bool shown, int clientHeight) {
    // The state and the height are applied even if the window flags already fit, since a caller
    // may change the height alone.
    hasBorder_ = shown;
    setFixedSize(ClientWidth, clientHeight);
    // The window has a border exactly when the frameless flag is absent. If that already matches,
    // the hiding and showing below is skipped.
    if (bool(windowFlags() & Qt::FramelessWindowHint) == !shown)
        return;
    // New window flags take a hidden window; the outer corner stays put.
    const bool wasVisible = isVisible();
    const QPoint corner = pos();
    // Changing the flag hides the window and show() brings it back, which sends hide and show
    // events at once. The mark keeps showEvent() and hideEvent() from reporting them as visibility
    // changes.
    changingBorder_ = true;
    setWindowFlag(Qt::FramelessWindowHint, !shown);
    move(corner);
    // A window that was hidden stays hidden and takes its new frame along for the next time it is
    // shown.
    if (wasVisible)
        show();
    changingBorder_ = false;
}

void BiofeedbackWindow::setCloseRequestHandler(std::function<bool()> handler) {
    // With an empty handler the window closes without asking.
    closeRequestHandler_ = std::move(handler);
}

// Moves and clicks over the cover, the labels and the buttons come here too:
// those children leave them to the window.
void BiofeedbackWindow::mouseMoveEvent(QMouseEvent* event) {
    showBorder();
    QWidget::mouseMoveEvent(event);
}

// Emitted for every mouse button, as the button is not checked; a receiver that cares has to find
// out for itself.
void BiofeedbackWindow::mousePressEvent(QMouseEvent* event) {
    Q_EMIT figureClicked();
    QWidget::mousePressEvent(event);
}

void BiofeedbackWindow::closeEvent(QCloseEvent* event) {
    // A refusal ignores the event, which keeps the window open, and closed() is not emitted.
    if (closeRequestHandler_ && !closeRequestHandler_()) {
        event->ignore();
        return;
    }
    event->accept();
    Q_EMIT closed();
}

void BiofeedbackWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example when the window is minimised or
    // restored, and are not reported.
    if (!event->spontaneous() && !changingBorder_)
        Q_EMIT visibilityChanged(true);
}

void BiofeedbackWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Closing a visible window hides it after closeEvent() has accepted, so closed() comes first
    // and visibilityChanged(false) follows.
    if (!event->spontaneous() && !changingBorder_)
        Q_EMIT visibilityChanged(false);
}

} // namespace myovera
