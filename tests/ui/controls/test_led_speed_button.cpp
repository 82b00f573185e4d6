// The LED speed button: LED geometry, property limits, Down and group
// semantics under real clicks, and what the painted face shows.
#include "support/QuietPlatformWarnings.h"
#include "ui/controls/LedSpeedButton.h"

#include <QSignalSpy>
#include <QTest>

using namespace myovera;
using speedbutton::LedGeometry;

namespace {

// A shown window with a distinct background and the export button's setup:
// 188 x 24, group 1, all up allowed, centred caption, LED radius 10.
struct ButtonRig {
    QWidget window;
    // A child made before the window is shown, so it appears with it; the window deletes it.
    LedSpeedButton* button = new LedSpeedButton(&window);

    ButtonRig() {
        window.resize(400, 100);
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(10, 20, 30));
        // The corners of the face are compared with this colour, so it must differ from whatever
        // the button paints.
        window.setPalette(palette);
        button->setGeometry(10, 10, 188, 24);
        button->setGroupIndex(1);
        button->setAllowAllUp(true);
        button->setMargin(-1);
        button->setLedRadius(10);
        button->setCaption(QStringLiteral("Export online data"));
        window.show();
    }

    // The button as its parent shows it.
    QImage face() { return window.grab(button->geometry()).toImage(); }
};

void click(LedSpeedButton* button) {
    // Well inside a 188 x 24 button and right of its LED; a button of another size would need
    // another point.
    QTest::mouseClick(button, Qt::LeftButton, {}, {90, 12});
}

} // namespace

class LedSpeedButtonTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::quietPlatformWarnings(); }
    void ledGeometry_data();
    void ledGeometry();
    void propertyLimits();
    void clicksToggleDownAndTheLed();
    void oneButtonOfAGroupIsDown();
    void plainButtonNeverStaysDown();
    void releaseOutsideIsNoClick();
    void doubleClickOnlyWhileDown();
    void facePaintedByState();
    void disabledButtonIsGreyWithoutBevelOrLed();
};

// The rows pin the fit at a height of 2r + 3, so 23 for radius 10 and 35 for radius 16, and the
// centre at (2r, height / 2), rounded down: 23 high gives y 11.
void LedSpeedButtonTest::ledGeometry_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("radius");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<QPoint>("centre");
    QTest::newRow("20 high, radius 10: 22 does not fit")
        << QSize(188, 20) << 10 << false << QPoint();
    QTest::newRow("23 high, radius 10") << QSize(188, 23) << 10 << true << QPoint(20, 11);
    QTest::newRow("export button") << QSize(188, 24) << 10 << true << QPoint(20, 12);
    QTest::newRow("radius 30 taken as 16") << QSize(100, 40) << 30 << true << QPoint(32, 20);
    QTest::newRow("radius 16 needs 35 pixels") << QSize(100, 34) << 16 << false << QPoint();
}

void LedSpeedButtonTest::ledGeometry() {
    QFETCH(QSize, client);
    QFETCH(int, radius);
    QFETCH(bool, drawn);
    QFETCH(QPoint, centre);
    const std::optional<LedGeometry> led = speedbutton::ledGeometry(client, radius);
    QCOMPARE(led.has_value(), drawn);
    if (!led)
        return;
    // The expected rectangles need the radius after limiting, or the row with radius 30 would be
    // compared with the wrong size.
    const int r = speedbutton::clampLedRadius(radius);
    QCOMPARE(led->centre, centre);
    // QRect's second corner is inclusive, hence the r - 1: for radius 10 at (20, 12) the outer
    // square is (10, 2)-(29, 21), 20 pixels wide. The lamp inside it is 16 wide, and the core is 6
    // whatever the radius.
    QCOMPARE(led->outer, QRect(centre - QPoint(r, r), centre + QPoint(r - 1, r - 1)));
    QCOMPARE(led->lamp, QRect(centre - QPoint(r - 2, r - 2), centre + QPoint(r - 3, r - 3)));
    QCOMPARE(led->core, QRect(centre - QPoint(3, 3), centre + QPoint(2, 2)));
    // Whole-number division: radius 10 gives 6, radius 16 gives 10.
    const int k = 2 * r / 3;
    QCOMPARE(led->highlights[0], centre - QPoint(k, k));
    QCOMPARE(led->highlights[5], centre - QPoint(1, 2));
}

void LedSpeedButtonTest::propertyLimits() {
    LedSpeedButton button;
    QCOMPARE(button.size(), QSize(22, 23));
    // The radius is held within 10 to 16, so 30 becomes 16 and 5 becomes 10.
    button.setLedRadius(30);
    QCOMPARE(button.ledRadius(), 16);
    button.setLedRadius(5);
    QCOMPARE(button.ledRadius(), 10);
    // Only -1 is kept as a negative margin here, the rig's centred caption; -2 reads back as 25.
    button.setMargin(-2);
    QCOMPARE(button.margin(), 25);
    button.setMargin(-1);
    QCOMPARE(button.margin(), -1);
}

void LedSpeedButtonTest::clicksToggleDownAndTheLed() {
    ButtonRig rig;
    QSignalSpy clicked(rig.button, &LedSpeedButton::clicked);
    // With the centre at (20, 12) the lamp begins at y 4 and the core at y 9, so y 7 shows the
    // lamp's own colour.
    const QPoint lamp(20, 12 - 5); // between the grey core and the grey rim

    click(rig.button);
    QVERIFY(rig.button->isDown());
    QCOMPARE(rig.button->state(), LedSpeedButton::State::Exclusive);
    QCOMPARE(rig.face().pixelColor(lamp), QColor(0, 255, 0));
    QCOMPARE(rig.button->currentLedColour(), QColor(0, 255, 0));

    click(rig.button);
    QVERIFY(!rig.button->isDown());
    QCOMPARE(rig.face().pixelColor(lamp), QColor(49, 72, 50));
    // The click that lets the button up is reported as well as the one that pushes it down.
    QCOMPARE(clicked.count(), 2);
}

void LedSpeedButtonTest::oneButtonOfAGroupIsDown() {
    ButtonRig rig;
    auto* other = new LedSpeedButton(&rig.window);
    other->setGeometry(10, 50, 188, 24);
    // A child added to a window already on screen stays hidden until it is shown itself.
    other->show();
    other->setGroupIndex(1);
    // Set on one button after both have joined group 1, so the other can only have it from the
    // group.
    rig.button->setAllowAllUp(false);
    QVERIFY(!other->allowAllUp()); // the group follows the last change

    click(rig.button);
    QVERIFY(rig.button->isDown());
    click(other);
    QVERIFY(other->isDown());
    QVERIFY(!rig.button->isDown());
    QCOMPARE(rig.button->state(), LedSpeedButton::State::Up);

    click(other); // without AllowAllUp a down button stays down
    QVERIFY(other->isDown());
    // Code cannot raise the last down button either, just as the click above could not.
    other->setDown(false);
    QVERIFY(other->isDown());

    rig.button->setAllowAllUp(true);
    QVERIFY(other->allowAllUp());
    click(other);
    QVERIFY(!other->isDown());

    // Another group is left alone.
    auto* stranger = new LedSpeedButton(&rig.window);
    // Never shown and driven by setDown() alone, as only its group number matters here.
    stranger->setGroupIndex(2);
    stranger->setDown(true);
    rig.button->setDown(true);
    QVERIFY(stranger->isDown());
}

void LedSpeedButtonTest::plainButtonNeverStaysDown() {
    ButtonRig rig;
    // Group 0 means no group: a click is still reported, but neither it nor setDown(true) leaves
    // the button down.
    rig.button->setGroupIndex(0);
    QSignalSpy clicked(rig.button, &LedSpeedButton::clicked);
    click(rig.button);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!rig.button->isDown());
    QCOMPARE(rig.button->state(), LedSpeedButton::State::Up);
    rig.button->setDown(true);
    QVERIFY(!rig.button->isDown());
}

void LedSpeedButtonTest::releaseOutsideIsNoClick() {
    ButtonRig rig;
    QSignalSpy clicked(rig.button, &LedSpeedButton::clicked);
    QTest::mousePress(rig.button, Qt::LeftButton, {}, {90, 12});
    QCOMPARE(rig.button->state(), LedSpeedButton::State::Pressed);
    // Points are relative to the button, so y 60 lies below its 24 pixels though still inside the
    // window. The button looks up again while the mouse is still held.
    QTest::mouseMove(rig.button, {90, 60});
    QCOMPARE(rig.button->state(), LedSpeedButton::State::Up);
    QTest::mouseRelease(rig.button, Qt::LeftButton, {}, {90, 60});
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!rig.button->isDown());

    // The same while down: it stays down.
    click(rig.button);
    QTest::mousePress(rig.button, Qt::LeftButton, {}, {90, 12});
    QTest::mouseRelease(rig.button, Qt::LeftButton, {}, {300, 12});
    QVERIFY(rig.button->isDown());
    QCOMPARE(rig.button->state(), LedSpeedButton::State::Exclusive);
    // The one count is the complete click above; the release at x 300, beyond the width of 188,
    // added none.
    QCOMPARE(clicked.count(), 1);
}

void LedSpeedButtonTest::doubleClickOnlyWhileDown() {
    ButtonRig rig;
    QSignalSpy doubleClicked(rig.button, &LedSpeedButton::doubleClicked);
    QTest::mouseDClick(rig.button, Qt::LeftButton, {}, {90, 12});
    QCOMPARE(doubleClicked.count(), 0);

    // One click must bring it down, so the double click before has to have ended with the button
    // up.
    click(rig.button);
    QVERIFY(rig.button->isDown());
    QTest::mouseDClick(rig.button, Qt::LeftButton, {}, {90, 12});
    QCOMPARE(doubleClicked.count(), 1);
}

void LedSpeedButtonTest::facePaintedByState() {
    ButtonRig rig;
    const QColor parent(10, 20, 30);
    // Taken before the button goes down, since the last check compares the two faces at the same
    // point.
    QImage up = rig.face();
    QCOMPARE(up.pixelColor(0, 0), parent); // rounded corners
    QCOMPARE(up.pixelColor(187, 23), parent);
    QCOMPARE(up.pixelColor(50, 0), QColor(Qt::white)); // raised bevel: light top
    QCOMPARE(up.pixelColor(50, 23), QColor(128, 128, 128));

    // Pushed down, the bevel swaps its colours: grey on top and white below, with the corners
    // still showing the window.
    rig.button->setDown(true);
    const QImage down = rig.face();
    QCOMPARE(down.pixelColor(0, 0), parent);
    QCOMPARE(down.pixelColor(50, 0), QColor(128, 128, 128)); // sunken
    QCOMPARE(down.pixelColor(50, 23), QColor(Qt::white));
    // The face between LED and caption: the down gradient is darker on top.
    QVERIFY(down.pixelColor(40, 2).blue() < up.pixelColor(40, 2).blue());
}

void LedSpeedButtonTest::disabledButtonIsGreyWithoutBevelOrLed() {
    ButtonRig rig;
    // Down before it is disabled, so that the end of the test can tell whether that state
    // survives.
    rig.button->setDown(true);
    rig.button->setEnabled(false);
    const QImage face = rig.face();
    QCOMPARE(rig.button->state(), LedSpeedButton::State::Disabled);
    const QColor top = face.pixelColor(50, 0);
    QCOMPARE(top.red(), top.green()); // grey gradient, no white bevel
    QVERIFY(top != QColor(Qt::white));
    // Leaves room for the gradient: 202 to 212 pass.
    QVERIFY(qAbs(top.red() - 207) < 6);
    QVERIFY(face.pixelColor(20, 7) != QColor(0, 255, 0)); // no LED
    // The same point is bright green when lit, so neither that nor the bevel's grey may be found
    // there.
    QVERIFY(face.pixelColor(20, 7) != QColor(128, 128, 128));

    rig.button->setEnabled(true);
    rig.face();
    // Enabled again, it returns to being down instead of starting afresh as up.
    QCOMPARE(rig.button->state(), LedSpeedButton::State::Exclusive);
}

// Supplies main() with the application object that widgets need; the moc file follows because the
// Q_OBJECT class is declared in a source file.
QTEST_MAIN(LedSpeedButtonTest)
#include "test_led_speed_button.moc"
