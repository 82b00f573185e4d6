/*
 * Tests the warning window on a virtual clock, so that half an hour passes in a single advance
 * call. The test owns the WarningFlags and hands them to the window, which reports suppression
 * through them; the checks read the same object. The window has to be shown before each click,
 * because a hidden button does not react. A last test switches texts and measurement mode and
 * checks the labels.
 */
#include "WindowsRig.h"

#include "i18n/MessageCatalogue.h"
#include "live/WarningFlags.h"
#include "ui/windows/WarningWindow.h"

#include <QSignalSpy>
#include <QtTest>

using namespace myovera;
using namespace myovera::test;

namespace {

constexpr qint64 ThirtyMinutes = 30 * 60 * 1000;

} // namespace

class WarningWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { silenceOffscreenWindowWarnings(); }
    void buttonsDismissTheWarning_data();
    void buttonsDismissTheWarning();
    void suppressionLastsThirtyMinutesFromTheLastPress();
    void hintsFollowTheMeasurementMode_data();
    void hintsFollowTheMeasurementMode();
};

void WarningWindowTest::buttonsDismissTheWarning_data() {
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<bool>("suppressed");
    QTest::newRow("close") << QByteArray("PDJXPButt_Close") << false;
    QTest::newRow("no warnings") << QByteArray("PDJXPButton_noWarnings") << true;
}

void WarningWindowTest::buttonsDismissTheWarning() {
    QFETCH(QByteArray, button);
    QFETCH(bool, suppressed);
    VirtualClock clock;
    WarningFlags flags{true, true, false};
    WarningWindow warning(clock, flags);
    // The spy has to be connected before the click, since it counts only signals sent after it was
    // made.
    QSignalSpy closed(&warning, &WarningWindow::warningClosed);

    warning.showWarning();
    QVERIFY(warning.isVisible());
    QCOMPARE(warning.focusWidget(), warning.closeButton);

    clickButton(&warning, button.constData());

    QVERIFY(!warning.isVisible());
    QCOMPARE(closed.count(), 1);
    QVERIFY(flags.WarningActive); // the live display clears the warning itself
    QCOMPARE(flags.WarningsSuppressed, suppressed);
}

void WarningWindowTest::suppressionLastsThirtyMinutesFromTheLastPress() {
    VirtualClock clock;
    WarningFlags flags;
    WarningWindow warning(clock, flags);

    flags.WarningActive = true;
    warning.showWarning();
    clickButton(&warning, "PDJXPButton_noWarnings");
    // With the first press at 0, its half hour would end at minute 30. The second press at minute
    // 20 moves the end to minute 50.
    clock.advance(20 * 60 * 1000);
    QVERIFY(flags.WarningsSuppressed);

    // Pressed again before the time is up: the 30 minutes start anew.
    warning.showWarning();
    clickButton(&warning, "PDJXPButton_noWarnings");
    // One millisecond before the end, at 1,799,999 ms after the second press, suppression must
    // still hold; the next advance reaches exactly 1,800,000 ms and ends it.
    clock.advance(ThirtyMinutes - 1);
    QVERIFY(flags.WarningsSuppressed);
    clock.advance(1);
    QVERIFY(!flags.WarningsSuppressed);

    clock.advance(2 * ThirtyMinutes); // once only
    QVERIFY(!flags.WarningsSuppressed);
    QVERIFY(!warning.noWarningTimer->isActive());
}

void WarningWindowTest::hintsFollowTheMeasurementMode_data() {
    QTest::addColumn<int>("measMode");
    QTest::addColumn<int>("hintRow");
    QTest::newRow("shoulder") << 1 << int(msg::ShoulderRelaxHints);
    QTest::newRow("forearm") << 2 << int(msg::ForearmRelaxHints);
    // Mode 0 has no hints of its own, so the shoulder hints set beforehand are expected to stay.
    QTest::newRow("no mode keeps the hints") << 0 << int(msg::ShoulderRelaxHints);
}

void WarningWindowTest::hintsFollowTheMeasurementMode() {
    QFETCH(int, measMode);
    QFETCH(int, hintRow);
    const MessageCatalogue catalogue(MessageCatalogue::Edition::Workstation);
    WorkingTexts texts;
    texts.fill(catalogue, LanguageIndex::English);
    // If the two hints were empty or equal, the label comparison below could pass with the wrong
    // text.
    QVERIFY(!texts[msg::ShoulderRelaxHints].isEmpty() &&
            texts[msg::ShoulderRelaxHints] != texts[msg::ForearmRelaxHints]);
    VirtualClock clock;
    WarningFlags flags;
    WarningWindow warning(clock, flags);

    // Starts in mode 1, which gives the row with mode 0 something to keep.
    warning.retranslate(texts, 1);
    warning.retranslate(texts, measMode);

    // The data column holds a plain int, so the row is cast back to msg::Id to index the texts.
    QCOMPARE(warning.warningLabel->text(), texts[msg::Id(hintRow)]);
    QCOMPARE(warning.windowTitle(), QStringLiteral("Hints to improve the strain-situation"));
    QCOMPARE(warning.noWarningsButton->text(), QStringLiteral("no warning the next 30min"));
    QCOMPARE(warning.closeButton->text(), QStringLiteral("Close"));
}

QTEST_MAIN(WarningWindowTest)
#include "test_warning_window.moc"
