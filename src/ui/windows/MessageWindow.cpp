/*
 * Shows one message at a time in a non-modal window, and supplies the font, style, label and
 * button painting that the question and warning windows use too. A new text passes a priority
 * check, may take or give up the grey-out, then resets the counters and restarts the one-second
 * timer. Each tick counts towards both closing and the next beep. Closing resets this state before
 * it releases the grey-out, because the fade runs the event loop and another message can arrive in
 * it.
 */
#include "MessageWindow.h"

#include "GreyOut.h"
#include "i18n/MessageCatalogue.h"
#include "platform/Clock.h"
#include "platform/Tone.h"

#include <QAbstractTextDocumentLayout>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextDocument>
#include <QtMath>
#include <algorithm>

namespace myovera {

namespace {

constexpr int ToneHz = 1500;
constexpr int ToneMs = 150;
constexpr int TickMs = 1000;
constexpr QLatin1String NoMessageText("keine Meldung vorhanden");

QString rgb(const QColor& c) {
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// beepInterval is the number of silent timer ticks between two beeps.
struct KindLook {
    QColor colour;
    int beepInterval;
};

KindLook lookOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Caution:
        return {QColor(255, 255, 0), 5};
    case MessageKind::Alarm:
        return {QColor(255, 0, 0), 2};
    // Info leaves the switch, so it shares the white look with a value that has no case.
    case MessageKind::Info:
        break;
    }
    return {QColor(255, 255, 255), 100};
}

} // namespace

namespace windowlook {

QFont textFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

// The backgrounds are selected by object name, so both names must be set on the widgets before the
// sheet is built. Other children get the button and scroll area rules only.
QString styleSheet(const QString& windowName, const QString& labelName, const QColor& background) {
    const QString colour = rgb(background);
    return QStringLiteral("#%1 { background-color: %3; }"
                          "QLabel#%2 { background-color: %3; color: black; }"
                          "QScrollArea { background: transparent; border: none; }"
                          "QScrollArea > QWidget > QWidget { background: transparent; }"
                          "QPushButton { color: black; border: 1px solid rgb(128, 128, 128);"
                          "  border-radius: 6px; padding: 2px 6px;"
                          "  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
                          "    stop: 0 rgb(248, 248, 248), stop: 1 rgb(192, 192, 192)); }"
                          "QPushButton:hover { border-color: rgb(255, 140, 0);"
                          "  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
                          "    stop: 0 rgb(255, 236, 204), stop: 1 rgb(255, 176, 80)); }"
                          "QPushButton:focus { border: 2px solid rgb(255, 140, 0); }"
                          "QPushButton:pressed { background-color: rgb(255, 160, 40); }"
                          "QPushButton:disabled { color: rgb(128, 128, 128); }")
        .arg(windowName, labelName, colour);
}

QScrollArea* scrollingLabel(QLabel* label, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    // Lets the area set the label's width to that of its viewport; the label then wraps to it and
    // only its height can outgrow the area.
    area->setWidgetResizable(true);
    area->setFocusPolicy(Qt::NoFocus);
    // The area takes ownership of the label, which callers therefore create without a parent.
    area->setWidget(label);
    label->setAutoFillBackground(true);
    return area;
}

void centreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame includes the title bar, and move() places the frame's corner, so the whole window
    // is centred in the space left by task bars.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace windowlook

WrappingLabel::WrappingLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

// Measuring and painting both go through this layout. If they differed in font, wrapping or width,
// the computed height would not fit the drawn text.
void WrappingLabel::layOut(QTextDocument& document, int width) const {
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDocumentMargin(0);
    document.setDefaultFont(font());
    document.setDefaultTextOption(option);
    document.setPlainText(text());
    // At least 1, since a text width of -1 tells QTextDocument not to wrap at all.
    document.setTextWidth(std::max(width, 1));
}

int WrappingLabel::insets() const {
    return 2 * (frameWidth() + margin());
}

int WrappingLabel::heightForWidth(int width) const {
    QTextDocument document;
    layOut(document, width - insets());
    // Rounded up, as a lost fraction of a pixel could clip the last line.
    return qCeil(document.size().height()) + insets();
}

QSize WrappingLabel::sizeHint() const {
    // The height depends on the wrapping, so the hint is worked out for the current width, but not
    // below the minimum.
    const int width = std::max(this->width(), minimumSizeHint().width());
    return {width, heightForWidth(width)};
}

// Room for about four characters and one line. A long word does not widen the minimum, because it
// can be broken anywhere.
QSize WrappingLabel::minimumSizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    return {4 * metrics.averageCharWidth() + insets(), metrics.height() + insets()};
}

void WrappingLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);

    // Leaves out the same frame and margin that insets() adds, so the text is laid out at the
    // width it was measured for.
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    QTextDocument document;
    layOut(document, area.width());
    const int textHeight = qCeil(document.size().height());
    // Spare height moves the text down: 60 pixels of text in an area of 100 start 20 down when
    // centred and 40 down when bottom-aligned. Text taller than the area starts at the top, so its
    // beginning stays readable.
    int top = area.top();
    if (alignment() & Qt::AlignVCenter)
        top += std::max(0, (area.height() - textHeight) / 2);
    else if (alignment() & Qt::AlignBottom)
        top += std::max(0, area.height() - textHeight);

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    // The document draws with the Text role, while a label's colour is in its foreground role;
    // without this copy the style sheet's text colour would be lost.
    context.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
    context.clip = QRectF(0, 0, area.width(), area.height());
    painter.translate(area.left(), top);
    document.documentLayout()->draw(&painter, context);
}

void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The style gets an empty caption and draws only the button itself, as it would put the text
    // on one line. The saved caption is then drawn over it with word wrap.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QRect area =
        style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(2, 0, -2, 0);
    painter.setPen(option.palette.color(QPalette::ButtonText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, caption);
}

MessageWindow::MessageWindow(Clock& clock, Tone& tone, GreyOut& greyOut, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      messageLabel(new WrappingLabel), closeButton(new WrappingButton(this)),
      closeTimer(clock.createTimer(this, TickMs)), tone_(tone), greyOut_(greyOut) {
    setObjectName(QStringLiteral("Form_Message"));
    // A QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    // Closing this window must not end the program, even if it is the last one open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(547, 506);

    messageLabel->setObjectName(QStringLiteral("Label_Message"));
    messageLabel->setText(NoMessageText);
    messageLabel->setAlignment(Qt::AlignCenter);
    messageLabel->setFont(windowlook::textFont());
    windowlook::scrollingLabel(messageLabel, this)->setGeometry(5, 2, 537, 465);

    closeButton->setObjectName(QStringLiteral("PDJXPButt_Close"));
    closeButton->setFont(windowlook::textFont());
    closeButton->setText(QStringLiteral("Close"));
    // Bottom right corner, read from the fixed size set above: x = 547 - 163 - 5 = 379 and y = 506
    // - 33 - 4 = 469, just under the text area, which ends at 467.
    closeButton->setGeometry(width() - 163 - 5, height() - 33 - 4, 163, 33);
    connect(closeButton, &QPushButton::clicked, this, &MessageWindow::closeMessageWindow);

    closeTimer->setObjectName(QStringLiteral("Timer_Message"));
    connect(closeTimer, &ProgramTimer::timeout, this, &MessageWindow::messageTimerElapsed);

    applyColour(background_);
}

void MessageWindow::showMessageWindow(const QString& text, int durationSeconds, bool greyOut,
                                      MessageKind kind, QWidget* owner, bool withCloseButton) {
    const auto kindValue = static_cast<quint8>(kind);
    // An equal kind replaces the text on display. With no message up currentKind_ is 0, so nothing
    // is dropped.
    if (kindValue < currentKind_)
        return;

    // A message without grey-out gives up the hold its predecessor may have left.
    if (greyOut)
        greyOut_.hold(DimHolder::Message, owner);
    else if (greyOut_.holds(DimHolder::Message))
        greyOut_.release(DimHolder::Message);
    // The fade lets other handlers run: a more important message may be up now.
    if (kindValue < currentKind_)
        return;

    closeButton->setVisible(withCloseButton);

    closeTimer->stop();
    tickCount_ = 0;
    beepCount_ = 0;
    currentKind_ = kindValue;
    // Sounds at once; the repeats are counted from here by the timer.
    beep();

    messageLabel->setText(text);
    const KindLook look = lookOf(kind);
    applyColour(look.colour);
    beepInterval_ = look.beepInterval;

    duration_ = durationSeconds;
    // Without a duration the timer stays off, so such a message neither closes by itself nor
    // repeats its beep.
    if (duration_ > 0)
        closeTimer->start();

    GreyOut::keepUsable(*this);
    // A window already on screen stays where the user has moved it.
    if (!isVisible())
        windowlook::centreOnScreen(this);
    show();
    raise();
    activateWindow();
}

// The kind goes back to 0 before the release, so a message of any kind that arrives during the
// fade-out is accepted.
void MessageWindow::closeMessageWindow() {
    closeTimer->stop();
    duration_ = 0;
    tickCount_ = 0;
    beepCount_ = 0;
    beepInterval_ = 0;
    currentKind_ = 0;
    messageLabel->setText(NoMessageText);
    hide();
    greyOut_.release(DimHolder::Message);
}

void MessageWindow::messageTimerElapsed() {
    // Tested before counting: with a duration of 3, ticks one to three raise the count to 3 and
    // the fourth closes the window.
    if (tickCount_ >= duration_) {
        closeMessageWindow();
        return;
    }
    ++tickCount_;
    // With an interval of 2, two ticks only count and the third beeps, so an alarm sounds every
    // three seconds; a caution with 5 sounds every six.
    if (beepCount_ < beepInterval_) {
        ++beepCount_;
    } else {
        beepCount_ = 0;
        beep();
    }
}

void MessageWindow::closeEvent(QCloseEvent* event) {
    // A close request counts as the close button; a message without one (a
    // wait message) is ended by its caller only.
    if (closeButton->isHidden()) {
        event->ignore();
        return;
    }
    closeMessageWindow();
    event->accept();
}

void MessageWindow::setBackgroundColour(const QColor& c) {
    background_ = c;
    if (currentKind_ == 0 && !isVisible()) // a shown message keeps its kind's colour
        applyColour(c);
}

// The text of a message on display is left in the language it was shown in.
void MessageWindow::retranslate(const WorkingTexts& texts) {
    setWindowTitle(texts[msg::VersionText]);
    closeButton->setText(texts[msg::MessageWindowCloseButton]);
}

void MessageWindow::applyColour(const QColor& c) {
    setStyleSheet(windowlook::styleSheet(objectName(), messageLabel->objectName(), c));
}

void MessageWindow::beep() {
    tone_.play(ToneHz, ToneMs);
}

} // namespace myovera
