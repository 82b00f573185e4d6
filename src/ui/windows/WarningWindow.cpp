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

constexpr int SuppressionMs = 30 * 60 * 1000;
constexpr int ButtonWidth = 125;
constexpr int ButtonHeight = 49;

} // namespace

WarningWindow::WarningWindow(Clock& clock, WarningFlags& flags, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      PDJLabel_Warnung(new WrappingLabel), PDJXPButton_noWarnings(new WrappingButton(this)),
      PDJXPButt_Close(new WrappingButton(this)),
      Timer_NoWarning(clock.createTimer(this, SuppressionMs)), flags_(flags) {
    setObjectName(QStringLiteral("Form_Warnung"));
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(586, 506);

    PDJLabel_Warnung->setObjectName(QStringLiteral("PDJLabel_Warnung"));
    PDJLabel_Warnung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PDJLabel_Warnung->setFont(windowlook::textFont());
    windowlook::scrollingLabel(PDJLabel_Warnung, this)->setGeometry(8, 4, 569, 441);

    const int buttonTop = height() - ButtonHeight - 6;
    PDJXPButt_Close->setObjectName(QStringLiteral("PDJXPButt_Close"));
    PDJXPButt_Close->setGeometry(width() - ButtonWidth - 8, buttonTop, ButtonWidth, ButtonHeight);
    PDJXPButton_noWarnings->setObjectName(QStringLiteral("PDJXPButton_noWarnings"));
    PDJXPButton_noWarnings->setGeometry(PDJXPButt_Close->x() - ButtonWidth - 8, buttonTop,
                                        ButtonWidth, ButtonHeight);
    for (QPushButton* button : {PDJXPButton_noWarnings, PDJXPButt_Close})
        button->setFont(windowlook::textFont());
    connect(PDJXPButt_Close, &QPushButton::clicked, this, &WarningWindow::closeClicked);
    connect(PDJXPButton_noWarnings, &QPushButton::clicked, this, &WarningWindow::noWarningsClicked);

    Timer_NoWarning->setObjectName(QStringLiteral("Timer_NoWarning"));
    Timer_NoWarning->setSingleShot(true);
    connect(Timer_NoWarning, &ProgramTimer::timeout, this, &WarningWindow::endSuppression);

    setBackgroundColour(QColor(192, 220, 192));
}

void WarningWindow::showWarning() {
    GreyOut::keepUsable(*this);
    if (!isVisible())
        windowlook::centreOnScreen(this);
    show();
    raise();
    activateWindow();
    PDJXPButt_Close->setFocus();
}

void WarningWindow::closeClicked() {
    Q_EMIT warningClosed();
    close();
}

void WarningWindow::noWarningsClicked() {
    flags_.WarningsSuppressed = true;
    Timer_NoWarning->setInterval(SuppressionMs);
    Timer_NoWarning->start(); // a second press starts the 30 minutes anew
    closeClicked();
}

void WarningWindow::endSuppression() {
    flags_.WarningsSuppressed = false;
    Timer_NoWarning->stop();
}

void WarningWindow::setBackgroundColour(const QColor& c) {
    setStyleSheet(windowlook::styleSheet(objectName(), PDJLabel_Warnung->objectName(), c));
}

void WarningWindow::retranslate(const WorkingTexts& texts, int measMode) {
    setWindowTitle(texts[msg::WarningWindowTitle]);
    PDJXPButton_noWarnings->setText(texts[msg::NoWarningFor30MinButton]);
    PDJXPButt_Close->setText(texts[msg::WarningWindowCloseButton]);
    if (measMode == 1 || measMode == 2)
        PDJLabel_Warnung->setText(
            texts[measMode == 1 ? msg::ShoulderRelaxHints : msg::ForearmRelaxHints]);
}

} // namespace myovera
