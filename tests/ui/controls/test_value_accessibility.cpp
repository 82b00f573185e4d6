// Our painted bars and indicators tell a screen reader their role and the
// value they show, and announce a change.
#include "live/ui/ReceptionIndicator.h"
#include "support/QuietPlatformWarnings.h"
#include "ui/controls/GradientProgressBar.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTest>

using namespace myovera;

namespace {

struct Shown {
    QAccessible::Role role;
    QVariant value;
    QVariant minimum;
    QVariant maximum;
};

// A control without an accessible interface or value interface gives NoRole and invalid variants,
// so a test stops at its role comparison and follows no null pointer.
Shown shown(QWidget& control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
    QAccessibleValueInterface* value = accessible ? accessible->valueInterface() : nullptr;
    if (!value)
        return {QAccessible::NoRole, {}, {}, {}};
    return {accessible->role(), value->currentValue(), value->minimumValue(),
            value->maximumValue()};
}

} // namespace

class ValueAccessibilityTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::quietPlatformWarnings(); }
    void barShowsItsPositionInItsRange();
    void indicatorShowsWhetherDataComeIn();
};

void ValueAccessibilityTest::barShowsItsPositionInItsRange() {
    GradientProgressBar bar;
    bar.setMaximum(180);
    bar.setPosition(200); // limited to the maximum
    Shown now = shown(bar);
    QCOMPARE(now.role, QAccessible::ProgressBar);
    QCOMPARE(now.value.toInt(), 180);
    QCOMPARE(now.minimum.toInt(), 0);
    QCOMPARE(now.maximum.toInt(), 180);
    bar.setPosition(45);
    // shown() copies the values, so the bar is asked again after the move; now still holds 180.
    QCOMPARE(shown(bar).value.toInt(), 45);
    // Reads the value as text, a separate path of the accessible interface that shown() doesn't
    // touch.
    QCOMPARE(QAccessible::queryAccessibleInterface(&bar)->text(QAccessible::Value),
             QStringLiteral("45"));
}

void ValueAccessibilityTest::indicatorShowsWhetherDataComeIn() {
    ReceptionIndicator indicator;
    QCOMPARE(shown(indicator).role, QAccessible::Indicator);
    // An invalid QVariant also converts to 0, so this comparison means something only because the
    // role was compared first: a missing value interface would have ended the test there with
    // NoRole.
    QCOMPARE(shown(indicator).value.toInt(), 0);
    indicator.setReceiving(true);
    QCOMPARE(shown(indicator).value.toInt(), 1);
    // Together with the values 0 and 1 this shows that a receiving indicator stands at its
    // maximum.
    QCOMPARE(shown(indicator).maximum.toInt(), 1);
}

QTEST_MAIN(ValueAccessibilityTest)
#include "test_value_accessibility.moc"
