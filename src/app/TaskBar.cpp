/*
 * Lays out the four task buttons in a fixed panel and reports clicks and pointing as signals with
 * the button's number. Numbers run from 1 to 4 throughout, while the loops and the caption list
 * count from 0. The constructor creates the buttons, and captions and highlighting are then set
 * from outside. Since push buttons do not wrap text, captions are broken into lines here, and the
 * original list is kept for callers who need the unbroken wording.
 */
#include "TaskBar.h"

#include "ui/Style.h"

#include <QEvent>
#include <QPushButton>
#include <QRegularExpression>

namespace myovera {

namespace {
constexpr int ButtonWidth = 135;
constexpr int ButtonHeight = 57;
constexpr int Gap = 8;
constexpr int CaptionPixelSize = 11;
} // namespace

TaskBar::TaskBar(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel_ContainerButt"));
    setGeometry(0, 80, 577, 67);
    setMouseTracking(true);

    // Pointers to the four public fields, so that one loop can create the buttons and fill the
    // fields in order.
    QPushButton** members[] = {&taskButton1, &taskButton2, &taskButton3, &taskButton4};
    for (int i = 0; i < 4; ++i) {
        auto* taskButton = new QPushButton(this);
        taskButton->setObjectName(QStringLiteral("PDJXPButt_Aufgabe%1").arg(i + 1));
        // Centres the row: 577 - 540 - 24 leaves 13, halved to 6 in whole numbers. The buttons
        // start at 6, 149, 292 and 435, and the last ends at 570.
        const int margin = (577 - 4 * ButtonWidth - 3 * Gap) / 2;
        taskButton->setGeometry(margin + i * (ButtonWidth + Gap), 5, ButtonWidth, ButtonHeight);
        taskButton->setStyleSheet(
            style::buttonSheet(false) +
            QStringLiteral("QPushButton { font-size: %1px; padding: 1px 3px; }")
                .arg(CaptionPixelSize));
        // Lets eventFilter see the pointer entering a button, for which QPushButton has no signal.
        taskButton->installEventFilter(this);
        connect(taskButton, &QPushButton::clicked, this,
                [this, number = i + 1] { Q_EMIT taskButtonClicked(number); });
        *members[i] = taskButton;
    }
}

// Gives null for a number outside 1 to 4, so callers with an unchecked number have to test the
// result.
QPushButton* TaskBar::button(int number) const {
    switch (number) {
    case 1:
        return taskButton1;
    case 2:
        return taskButton2;
    case 3:
        return taskButton3;
    case 4:
        return taskButton4;
    default:
        return nullptr;
    }
}

void TaskBar::setCaptions(const QStringList& captions) {
    captions_ = captions;
    // A list shorter than four leaves the remaining buttons with their text and visibility as they
    // were; entries beyond the fourth are stored but get no button.
    for (int number = 1; number <= 4 && number <= captions.size(); ++number) {
        QPushButton* taskButton = button(number);
        taskButton->setText(wrapped(captions[number - 1], taskButton));
        // A screen reader reads the caption in one line.
        taskButton->setAccessibleName(captions[number - 1].simplified());
        taskButton->setVisible(true);
    }
}

QString TaskBar::wrapped(const QString& caption, const QPushButton* taskButton) {
    // Push buttons don't wrap: break the caption into lines that fit.
    QFont font = taskButton->font();
    // The measuring font is set by hand to the caption's pixel size, in bold, so that the widths
    // match what the style sheet draws.
    font.setBold(true);
    font.setPixelSize(CaptionPixelSize);
    const QFontMetrics metrics(font);
    // 135 - 14 leaves 121 pixels for the text, the rest being kept for padding and border.
    const int width = ButtonWidth - 14;
    // Lines may break after a space or after a slash ("vorbereiten/starten").
    static const QRegularExpression pieces(QStringLiteral("[^ /]+/?|[^ /]*/"));
    QStringList lines;
    QString line;
    auto it = pieces.globalMatch(caption);
    while (it.hasNext()) {
        const QRegularExpressionMatch piece = it.next();
        // Pieces carry no spaces, so the text before a piece tells whether to put one back:
        // "starten" after "vorbereiten/" is joined directly, a word after a space gets its space
        // again.
        const bool afterSpace =
            piece.capturedStart() > 0 && caption[piece.capturedStart() - 1] == QLatin1Char(' ');
        const QString joint = line.isEmpty() || !afterSpace ? QString() : QStringLiteral(" ");
        const QString candidate = line + joint + piece.captured();
        // The test for an empty line lets a single piece wider than the button stand on a line of
        // its own instead of pushing out an empty one.
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate.trimmed()) > width) {
            lines << line;
            line = piece.captured();
        } else {
            line = candidate;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(QLatin1Char('\n'));
}

// The sheet is replaced as a whole, so the caption's font rule has to be added again each time. A
// number outside 1 to 4, such as 0, leaves no button orange.
void TaskBar::highlight(int number) {
    highlighted_ = number;
    for (int i = 1; i <= 4; ++i)
        button(i)->setStyleSheet(
            style::buttonSheet(i == number) +
            QStringLiteral("QPushButton { font-size: %1px; padding: 1px 3px; }")
                .arg(CaptionPixelSize));
}

bool TaskBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) {
        for (int number = 1; number <= 4; ++number) {
            if (watched == button(number))
                Q_EMIT taskButtonPointed(number);
        }
    }
    // The event is passed on and not consumed, so the buttons still get their own hover handling.
    return QFrame::eventFilter(watched, event);
}

} // namespace myovera
