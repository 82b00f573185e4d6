/*
 * Shows relaxation hints in a non-modal window that the user can close or silence for a while.
 * Both buttons end in closeClicked(), which reports the closing by signal; the silencing one first
 * sets a shared flag and starts a timer that clears it again. This code only sets the flag:
 * showWarning() does not test it.
 */
#include "WarningWindow.h"

#include "GreyOut.h"
#include "MessageWindow.h"
#include "i18n/MessageCatalogue.h"
#include "live/WarningFlags.h"
#include "platform/Clock.h"

#include <QLabel>
#include <QScrollArea>

namespace myovera {

namespace {

// 1,800,000 ms, or 30 minutes.
constexpr int SuppressionMs = 30 * 60 * 1000;
constexpr int ButtonWidth = 125;
constexpr int ButtonHeight = 49;

} // namespace

WarningWindow::WarningWindow(Clock& clock, WarningFlags& flags, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      warningLabel(new WrappingLabel), noWarningsButton(new WrappingButton(this)),
      closeButton(new WrappingButton(this)), noWarningTimer(clock.createTimer(this, SuppressionMs)),
      flags_(flags) {
    setObjectName(QStringLiteral("Form_Warnung"));
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(586, 506);

    warningLabel->setObjectName(QStringLiteral("PDJLabel_Warnung"));
    warningLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    warningLabel->setFont(windowlook::textFont());
    windowlook::scrollingLabel(warningLabel, this)->setGeometry(8, 4, 569, 441);

    const int buttonTop = height() - ButtonHeight - 6;
    closeButton->setObjectName(QStringLiteral("PDJXPButt_Close"));
    // Placed first, since the other button takes its position from it: x = 586 - 125 - 8 = 453
    // here and 453 - 125 - 8 = 320 there. Both start at y = 451, below the text area ending at
    // 445.
    closeButton->setGeometry(width() - ButtonWidth - 8, buttonTop, ButtonWidth, ButtonHeight);
    noWarningsButton->setObjectName(QStringLiteral("PDJXPButton_noWarnings"));
    noWarningsButton->setGeometry(closeButton->x() - ButtonWidth - 8, buttonTop, ButtonWidth,
                                  ButtonHeight);
    for (QPushButton* button : {noWarningsButton, closeButton})
        button->setFont(windowlook::textFont());
    connect(closeButton, &QPushButton::clicked, this, &WarningWindow::closeClicked);
    connect(noWarningsButton, &QPushButton::clicked, this, &WarningWindow::noWarningsClicked);

    noWarningTimer->setObjectName(QStringLiteral("Timer_NoWarning"));
    noWarningTimer->setSingleShot(true);
    connect(noWarningTimer, &ProgramTimer::timeout, this, &WarningWindow::endSuppression);

    setBackgroundColour(QColor(192, 220, 192));
}

void WarningWindow::showWarning() {
    GreyOut::keepUsable(*this);
    // Repeated warnings do not move a window that is already open.
    if (!isVisible())
        windowlook::centreOnScreen(this);
    show();
    raise();
    activateWindow();
    // The space bar then closes the window rather than silencing the warnings.
    closeButton->setFocus();
}

void WarningWindow::closeClicked() {
    // Emitted before close(), so directly connected slots run while the window is still open.
    Q_EMIT warningClosed();
    close();
}

void WarningWindow::noWarningsClicked() {
    // Set before closeClicked(), so slots of warningClosed already see the suppression.
    flags_.WarningsSuppressed = true;
    noWarningTimer->setInterval(SuppressionMs);
    noWarningTimer->start(); // a second press starts the 30 minutes anew
    closeClicked();
}

void WarningWindow::endSuppression() {
    flags_.WarningsSuppressed = false;
    // Matters when this is called early: the pending timeout is cancelled.
    noWarningTimer->stop();
}

void WarningWindow::setBackgroundColour(const QColor& c) {
    setStyleSheet(windowlook::styleSheet(objectName(), warningLabel->objectName(), c));
}

// Modes 1 and 2 choose the shoulder and forearm hints; any other mode leaves the label's text as
// it is.
void WarningWindow::retranslate(const WorkingTexts& texts, int measMode) {
    setWindowTitle(texts[msg::WarningWindowTitle]);
    noWarningsButton->setText(texts[msg::NoWarningFor30MinButton]);
    closeButton->setText(texts[msg::WarningWindowCloseButton]);
    if (measMode == 1 || measMode == 2)
        warningLabel->setText(
            texts[measMode == 1 ? msg::ShoulderRelaxHints : msg::ForearmRelaxHints]);
}

} // namespace myovera
