/*
 * Tests TForm_Warnung with a virtual clock and a WarningFlags object that the test owns and the
 * window changes. Each click needs a showWarning before it, because the buttons react only while
 * they are visible. Dismissing the window is checked through its signal and the flags, suppression
 * by advancing the clock to either side of its end, and the hints by translating twice with
 * different modes.
 */
#include "WindowsRig.h"

#include "i18n/MessageCatalogue.h"
#include "live/WarningFlags.h"
#include "ui/windows/Unit_Warnung.h"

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
    TForm_Warnung warning(clock, flags);
    QSignalSpy closed(&warning, &TForm_Warnung::warningClosed);

    warning.showWarning();
    QVERIFY(warning.isVisible());
    QCOMPARE(warning.focusWidget(), warning.PDJXPButt_Close);

    clickButton(&warning, button.constData());

    QVERIFY(!warning.isVisible());
    QCOMPARE(closed.count(), 1);
    // Both data rows expect these two flags to be cleared, whichever button was pressed; only
    // WarningsSuppressed depends on the button.
    QVERIFY(!flags.WarningActive);
    QVERIFY(!flags.WarningCheckDue);
    QCOMPARE(flags.WarningsSuppressed, suppressed);
}

void WarningWindowTest::suppressionLastsThirtyMinutesFromTheLastPress() {
    VirtualClock clock;
    WarningFlags flags;
    TForm_Warnung warning(clock, flags);

    flags.WarningActive = true;
    warning.showWarning();
    clickButton(&warning, "PDJXPButton_noWarnings");
    // Ten minutes remain of the first half hour. If the second press did not restart it,
    // suppression would end at minute 30 and the check just before minute 50 would fail.
    clock.advance(20 * 60 * 1000);
    QVERIFY(flags.WarningsSuppressed);

    // Pressed again before the time is up: the 30 minutes start anew.
    warning.showWarning();
    clickButton(&warning, "PDJXPButton_noWarnings");
    clock.advance(ThirtyMinutes - 1);
    QVERIFY(flags.WarningsSuppressed);
    // This step completes the 1,800,000 ms since the second press, so the end is tested to the
    // millisecond.
    clock.advance(1);
    QVERIFY(!flags.WarningsSuppressed);

    clock.advance(2 * ThirtyMinutes); // once only
    QVERIFY(!flags.WarningsSuppressed);
    QVERIFY(!warning.Timer_NoWarning->isActive());
}

void WarningWindowTest::hintsFollowTheMeasurementMode_data() {
    QTest::addColumn<int>("measMode");
    QTest::addColumn<int>("hintRow");
    QTest::newRow("shoulder") << 1 << 268;
    QTest::newRow("forearm") << 2 << 269;
    // Expects row 268 because that is what the preceding call with mode 1 shows.
    QTest::newRow("no mode keeps the hints") << 0 << 268;
}

void WarningWindowTest::hintsFollowTheMeasurementMode() {
    QFETCH(int, measMode);
    QFETCH(int, hintRow);
    const MessageCatalogue catalogue(MessageCatalogue::Edition::Workstation);
    WorkingTexts texts;
    texts.fill(catalogue, LanguageIndex::English);
    // Guards the label check below: with empty or equal hints it could not tell the modes apart.
    QVERIFY(!texts[268].isEmpty() && texts[268] != texts[269]);
    VirtualClock clock;
    WarningFlags flags;
    TForm_Warnung warning(clock, flags);

    // This first call sets a known hint; the second one then either replaces it or, for mode 0,
    // leaves it.
    warning.retranslate(texts, 1);
    warning.retranslate(texts, measMode);

    QCOMPARE(warning.PDJLabel_Warnung->text(), texts[hintRow]);
    QCOMPARE(warning.windowTitle(), texts[271]);
}

QTEST_MAIN(WarningWindowTest)
#include "tst_WarningWindow.moc"
