/*
 * Checks the life of a message: whether it may replace the one shown, how often it sounds, when it
 * closes and whether its text fits. Messages are ranked by kind, and the rank of the shown one
 * decides about the next until closing resets it. Time passes through the rig's clock, which the
 * tests advance by hand, so a minute costs no waiting. Tones are recorded and counted, and the
 * results are read from the label, the current kind and the window's visibility.
 */
#include "WindowsRig.h"

#include <QImage>
#include <QTextDocument>
#include <QTextOption>
#include <QtTest>

using namespace myovera;
using namespace myovera::test;

namespace {

// The text the label goes back to once a message has been closed.
const QString NoMessage = QStringLiteral("keine Meldung vorhanden");

QColor colourOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Caution:
        return QColor(255, 255, 0);
    case MessageKind::Alarm:
        return QColor(255, 0, 0);
    case MessageKind::Info:
        break;
    }
    return QColor(255, 255, 255);
}

// The colour the text label is painted in, away from the centred text.
QColor labelColour(const MessageWindow& message) {
    return message.messageLabel->grab().toImage().pixelColor(2, 2);
}

// Also true when no tone was requested at all, so the tests count the tones as well.
bool onlyMessageTones(const RecordingTone& tone) {
    const RecordingTone::Request messageTone{RecordingTone::Request::Play, 1500, 150};
    return std::all_of(tone.requests.begin(), tone.requests.end(),
                       [&](const auto& r) { return r == messageTone; });
}

// The ways a shown message can end; each must leave the window in the same state.
enum class CloseWay { CloseButton, CloseMessageWindow, TimeOut, WindowClosed };

} // namespace

Q_DECLARE_METATYPE(MessageKind)
Q_DECLARE_METATYPE(CloseWay)

class MessageWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { silenceOffscreenWindowWarnings(); }
    void lowerKindIsDroppedEqualOrHigherReplaces_data();
    void lowerKindIsDroppedEqualOrHigherReplaces();
    void anyKindShowsAfterClose_data();
    void anyKindShowsAfterClose();
    void closesAfterDurationAndRepeatsToneByKind_data();
    void closesAfterDurationAndRepeatsToneByKind();
    void replacingMessageStartsItsTimeAnew_data();
    void replacingMessageStartsItsTimeAnew();
    void closeRequestCountsOnlyWithCloseButton_data();
    void closeRequestCountsOnlyWithCloseButton();
    void longTextIsNeverCutOff();
};

// Crosses the three kinds into nine rows and takes the expected result from the order of the enum:
// caution then caution replaces, alarm then info doesn't.
void MessageWindowTest::lowerKindIsDroppedEqualOrHigherReplaces_data() {
    QTest::addColumn<MessageKind>("shown");
    QTest::addColumn<MessageKind>("next");
    QTest::addColumn<bool>("replaces");

    const QList<QPair<const char*, MessageKind>> kinds = {{"info", MessageKind::Info},
                                                          {"caution", MessageKind::Caution},
                                                          {"alarm", MessageKind::Alarm}};
    for (const auto& [shownName, shown] : kinds) {
        for (const auto& [nextName, next] : kinds) {
            QTest::addRow("%s then %s", shownName, nextName) << shown << next << (next >= shown);
        }
    }
}

void MessageWindowTest::lowerKindIsDroppedEqualOrHigherReplaces() {
    QFETCH(MessageKind, shown);
    QFETCH(MessageKind, next);
    QFETCH(bool, replaces);
    WindowsRig rig;

    rig.message.showMessageWindow(QStringLiteral("first"), 10, false, shown, &rig.mainWindow, true);
    rig.message.showMessageWindow(QStringLiteral("second"), 10, false, next, &rig.mainWindow, true);

    // Text, kind and colour must all come from the same message, so a dropped one may not change
    // any of them.
    const MessageKind survivor = replaces ? next : shown;
    QVERIFY(rig.message.isVisible());
    QCOMPARE(rig.message.messageLabel->text(), replaces ? "second" : "first");
    QCOMPARE(rig.message.currentKind(), static_cast<quint8>(survivor));
    QCOMPARE(labelColour(rig.message), colourOf(survivor));
    QCOMPARE(rig.tone.count(1500), replaces ? 2 : 1); // a dropped message stays silent
    QVERIFY(onlyMessageTones(rig.tone));
}

void MessageWindowTest::anyKindShowsAfterClose_data() {
    QTest::addColumn<CloseWay>("way");
    QTest::newRow("close button") << CloseWay::CloseButton;
    QTest::newRow("CloseMessageWindow") << CloseWay::CloseMessageWindow;
    QTest::newRow("time out") << CloseWay::TimeOut;
    QTest::newRow("window closed") << CloseWay::WindowClosed;
}

// Starts with an alarm, the highest kind, since a rank left behind by it would block the most
// messages.
void MessageWindowTest::anyKindShowsAfterClose() {
    QFETCH(CloseWay, way);
    WindowsRig rig;
    rig.message.showMessageWindow(QStringLiteral("device failure"), 10, false, MessageKind::Alarm,
                                  &rig.mainWindow, true);
    QVERIFY(rig.message.closeButton->isVisible());

    switch (way) {
    case CloseWay::CloseButton:
        clickButton(&rig.message, "PDJXPButt_Close");
        break;
    case CloseWay::CloseMessageWindow:
        rig.message.closeMessageWindow();
        break;
    case CloseWay::TimeOut:
        // A message of 10 s closes on the eleventh tick, so 10000 would be too short.
        rig.clock.advance(11000);
        break;
    case CloseWay::WindowClosed:
        rig.message.close();
        break;
    }

    QVERIFY(!rig.message.isVisible());
    // 0 is also the value of Info, the lowest kind, so after closing no kind is outranked.
    QCOMPARE(rig.message.currentKind(), quint8(0));
    QCOMPARE(rig.message.messageLabel->text(), NoMessage);

    // The closed message neither beeps on nor closes the next one early.
    const int tones = rig.tone.count(1500);
    // Well beyond the 10 s of the alarm, so a timer left running would be heard here.
    rig.clock.advance(30000);
    QCOMPARE(rig.tone.count(1500), tones);

    // Info is the strictest choice: it gets through only if the alarm's rank was really reset.
    rig.message.showMessageWindow(QStringLiteral("stored"), 0, false, MessageKind::Info,
                                  &rig.mainWindow, true);
    QVERIFY(rig.message.isVisible());
    QCOMPARE(rig.message.messageLabel->text(), QStringLiteral("stored"));
    QCOMPARE(labelColour(rig.message), colourOf(MessageKind::Info));
}

void MessageWindowTest::closesAfterDurationAndRepeatsToneByKind_data() {
    QTest::addColumn<MessageKind>("kind");
    QTest::addColumn<int>("duration");
    QTest::addColumn<bool>("closeButton");
    QTest::addColumn<QList<int>>("toneTicks"); // ticks after which the tone repeats
    QTest::addColumn<int>("closingTick");      // 0: still shown after a minute

    // An alarm sounds again at each third tick and a caution at each sixth, so within 10 s that is
    // 3, 6, 9 and 6 alone. The window closes one tick after its duration: 10 gives 11, and 1 gives
    // 2.
    QTest::newRow("alarm, 10 s") << MessageKind::Alarm << 10 << true << QList<int>{3, 6, 9} << 11;
    QTest::newRow("caution, 10 s") << MessageKind::Caution << 10 << true << QList<int>{6} << 11;
    QTest::newRow("info, 10 s") << MessageKind::Info << 10 << true << QList<int>{} << 11;
    QTest::newRow("alarm, 1 s") << MessageKind::Alarm << 1 << true << QList<int>{} << 2;
    // Without a duration the tone isn't repeated either, even for an alarm.
    QTest::newRow("alarm, no duration") << MessageKind::Alarm << 0 << true << QList<int>{} << 0;
    QTest::newRow("info wait message, no duration, no button")
        << MessageKind::Info << 0 << false << QList<int>{} << 0;
}

void MessageWindowTest::closesAfterDurationAndRepeatsToneByKind() {
    QFETCH(MessageKind, kind);
    QFETCH(int, duration);
    QFETCH(bool, closeButton);
    QFETCH(QList<int>, toneTicks);
    QFETCH(int, closingTick);
    WindowsRig rig;

    rig.message.showMessageWindow(QStringLiteral("text"), duration, false, kind, &rig.mainWindow,
                                  closeButton);
    // The tone on showing comes before the first tick, so it isn't part of toneTicks.
    QCOMPARE(rig.tone.count(1500), 1);

    QList<int> heardTicks;
    int closedOnTick = 0;
    // Goes on second by second, so that a tone or the closing can be assigned to its tick. The
    // loop ends when the window closes; otherwise closedOnTick is still 0 after 60 ticks, which is
    // what the rows without a duration expect.
    for (int tick = 1; tick <= 60 && closedOnTick == 0; ++tick) {
        const int before = rig.tone.count(1500);
        rig.clock.advance(1000);
        if (rig.tone.count(1500) > before)
            heardTicks.append(tick);
        if (!rig.message.isVisible())
            closedOnTick = tick;
    }

    QCOMPARE(heardTicks, toneTicks);
    QCOMPARE(closedOnTick, closingTick);
    QVERIFY(onlyMessageTones(rig.tone));
    // These messages don't end by themselves, so the kind is checked while they are still up and
    // they are closed by hand.
    if (closingTick == 0) {
        QCOMPARE(rig.message.currentKind(), static_cast<quint8>(kind));
        rig.message.closeMessageWindow();
        QVERIFY(!rig.message.isVisible());
    }
    QCOMPARE(rig.message.currentKind(), quint8(0));
}

void MessageWindowTest::replacingMessageStartsItsTimeAnew_data() {
    QTest::addColumn<int>("secondDuration");
    QTest::newRow("timed") << 10;
    QTest::newRow("no duration") << 0;
}

void MessageWindowTest::replacingMessageStartsItsTimeAnew() {
    QFETCH(int, secondDuration);
    WindowsRig rig;
    rig.message.showMessageWindow(QStringLiteral("first"), 10, false, MessageKind::Info,
                                  &rig.mainWindow, true);
    // Leaves the first message halfway through its time; its own end would be at 11 s.
    rig.clock.advance(5500);
    rig.message.showMessageWindow(QStringLiteral("second"), secondDuration, false,
                                  MessageKind::Caution, &rig.mainWindow, true);

    // Now at 15.5 s: the second message has been up for 10 s, one tick short of closing.
    rig.clock.advance(10000); // the first message would have closed by now
    QVERIFY(rig.message.isVisible());
    rig.clock.advance(1000);
    // At 16.5 s the timed message has had its eleven ticks and is gone; with duration 0 it stays,
    // even after the further minute below.
    QCOMPARE(rig.message.isVisible(), secondDuration == 0);
    rig.clock.advance(60000);
    QCOMPARE(rig.message.isVisible(), secondDuration == 0);
}

void MessageWindowTest::closeRequestCountsOnlyWithCloseButton_data() {
    QTest::addColumn<bool>("closeButton");
    QTest::newRow("with close button") << true;
    QTest::newRow("wait message") << false;
}

// A wait message has no close button, so a request from outside must not end it either: it keeps
// its kind, here 1 for Caution, and its hold on the overlay.
void MessageWindowTest::closeRequestCountsOnlyWithCloseButton() {
    QFETCH(bool, closeButton);
    WindowsRig rig;
    rig.message.showMessageWindow(QStringLiteral("notice"), 0, true, MessageKind::Caution,
                                  &rig.mainWindow, closeButton);
    // The window handle exists only after the window has been created, and the next step goes
    // through it.
    QVERIFY(rig.message.windowHandle());

    rig.message.windowHandle()->close(); // as the window manager does

    QCOMPARE(rig.message.isVisible(), !closeButton);
    QCOMPARE(rig.message.currentKind(), closeButton ? quint8(0) : quint8(1));
    QCOMPARE(rig.greyOut.holds(DimHolder::Message), !closeButton);
    QCOMPARE(rig.undimmed(), closeButton);
}

void MessageWindowTest::longTextIsNeverCutOff() {
    WindowsRig rig;
    // A device answer dumped in hex: one word, wider than the window.
    QString dump;
    // Each byte gives two hex digits, with a leading zero where needed: i = 1 gives 25, i = 7
    // gives 259 % 256 = 3 and so 03. That makes 120 characters without a space to wrap at.
    for (int i = 0; i < 60; ++i)
        dump += QStringLiteral("%1").arg(i * 37 % 256, 2, 16, QLatin1Char('0')).toUpper();
    QString text = QStringLiteral("Unexpected answer of the device:\n") + dump;
    // Forty more lines make the text tall as well, so that both directions are tested.
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("\nMore words that wrap onto further lines of the message.");
    rig.message.showMessageWindow(text, 0, false, MessageKind::Alarm, &rig.mainWindow, true);

    QLabel* label = rig.message.messageLabel;
    QCOMPARE(label->text(), text);
    // Makes sure the test has a case at all: if the dump fitted on one line, nothing would have to
    // be broken.
    QVERIFY(QFontMetrics(label->font()).horizontalAdvance(dump) > label->width());

    // Laid out at the label's width, breaking the dump where it must, the
    // whole text fits into the label; the label itself scrolls.
    QTextDocument layout;
    // A QTextDocument has a margin by default, which would add to the height compared below.
    layout.setDocumentMargin(0);
    layout.setDefaultFont(label->font());
    QTextOption wrapping;
    // Wrapping at word boundaries alone would leave the dump as one overlong line and measure too
    // few lines.
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setDefaultTextOption(wrapping);
    layout.setPlainText(text);
    // The width has to be set before the size is read, as the height follows from the wrapping.
    layout.setTextWidth(label->contentsRect().width());
    // Allows two pixels of difference between the two ways of laying out the text.
    QVERIFY(label->contentsRect().height() >= layout.size().height() - 2);
    QVERIFY(label->width() <= label->parentWidget()->width()); // no sideways scrolling
}

QTEST_MAIN(MessageWindowTest)
#include "test_message_window.moc"
