// The comparison of several patients' measurements: the rules of the list.
#include "evaluation/ComparisonList.h"

#include <QtTest>

using namespace myovera;

using Outcome = ComparisonList::AddOutcome;

namespace {

// One step on a comparison list: an entry with its modes and the outcome it
// should meet, a removal, or emptying the list.
struct Step {
    // The kind has no default, unlike the other members, so a step has to name it. The helpers
    // below fill the members by position, which ties them to this order.
    enum class Kind { Add, Remove, Clear } kind;
    quint8 application = 1;
    quint8 sensitivity = 0;
    Outcome expected = Outcome::Added;
    int index = 0; // of the entry removed
};

Step add(quint8 application, quint8 sensitivity, Outcome expected = Outcome::Added) {
    return {Step::Kind::Add, application, sensitivity, expected};
}
Step removeAt(int index) {
    // The application, sensitivity and outcome are fillers that a removal does not read; they are
    // there to reach index, the last member.
    return {Step::Kind::Remove, 0, 0, Outcome::Added, index};
}
Step clearList() {
    return {Step::Kind::Clear};
}

} // namespace

// The macro specialises a Qt template and has to stand at global scope, so the unnamed namespace
// closes before it and opens again after it.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Outcome)

namespace {

DeviceConfiguration modes(quint8 application, quint8 sensitivity) {
    DeviceConfiguration configuration;
    configuration.MeasMode = application;
    configuration.SchmerzMode = sensitivity;
    return configuration;
}

} // namespace

// Each row is a script of steps that listRules plays on a fresh list, checking the outcome of each
// addition at once and the surviving entries at the end. Entries are labelled with their step
// number, so the remaining column tells which additions survived and in which order.
class ComparisonTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listRules_data();
    void listRules();
};

void ComparisonTest::listRules_data() {
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QList<int>>("remaining"); // the adding step of each entry left

    // These fill the list to its limit with equal modes, so that nothing but the count can refuse
    // the step appended to them.
    QList<Step> ten;
    QList<int> firstTen;
    for (int i = 0; i < MaxEvaluationEntries; ++i) {
        ten.append(add(1, 0));
        firstTen.append(i);
    }
    QTest::newRow("the eleventh is refused")
        << (ten + QList<Step>{add(1, 0, Outcome::Full)}) << firstTen;
    // Both modes differ from those in the list, yet the outcome is Full: the count is tested
    // before the modes.
    QTest::newRow("full before the modes are looked at")
        << (ten + QList<Step>{add(2, 1, Outcome::Full)}) << firstTen;
    // The refused step 1 leaves nothing behind, and step 2 is accepted as if it had not happened,
    // so entries 0 and 2 remain.
    QTest::newRow("another application")
        << QList<Step>{add(1, 0), add(2, 0, Outcome::OtherApplication), add(1, 0)}
        << QList<int>{0, 2};
    QTest::newRow("another sensitivity")
        << QList<Step>{add(2, 1), add(2, 0, Outcome::OtherSensitivity)} << QList<int>{0};
    QTest::newRow("the application is looked at first")
        << QList<Step>{add(1, 0), add(2, 1, Outcome::OtherApplication)} << QList<int>{0};
    // Step 1 is still in the list after the removal, so the modes 1 and 0 still bind: a differing
    // sensitivity and a differing application are both refused.
    QTest::newRow("the first one's modes stay after it was removed")
        << QList<Step>{add(1, 0), add(1, 0), removeAt(0), add(1, 1, Outcome::OtherSensitivity),
                       add(2, 0, Outcome::OtherApplication)}
        << QList<int>{1};
    // Removing the last entry frees the modes. Step 2 then sets 2 and 1, and the modes that were
    // right at step 0 are refused at step 3.
    QTest::newRow("an emptied list takes new modes")
        << QList<Step>{add(1, 0), removeAt(0), add(2, 1), add(1, 0, Outcome::OtherApplication)}
        << QList<int>{2};
    QTest::newRow("a cleared list takes new modes")
        << QList<Step>{add(1, 1), add(1, 1), clearList(), add(1, 0),
                       add(1, 1, Outcome::OtherSensitivity)}
        << QList<int>{3};
    QTest::newRow("later entries move down")
        << QList<Step>{add(1, 0), add(1, 0), add(1, 0), removeAt(1)} << QList<int>{0, 2};
    // Index 1 is just past the single entry, and -1 lies before it.
    QTest::newRow("an index outside the list removes nothing")
        << QList<Step>{add(1, 0), removeAt(1), removeAt(-1)} << QList<int>{0};
}

void ComparisonTest::listRules() {
    QFETCH(QList<Step>, steps);
    QFETCH(QList<int>, remaining);

    ComparisonList list;
    for (int i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        switch (step.kind) {
        case Step::Kind::Add: {
            EvaluationEntry entry;
            entry.configuration = modes(step.application, step.sensitivity);
            // Removals and refused additions use up a number too, which is why an entry added by
            // the third step is called 2.
            entry.label = QString::number(i);
            // A failed QCOMPARE leaves the function, so a wrong outcome ends the row before the
            // remaining entries are compared.
            QCOMPARE(list.add(entry), step.expected);
            break;
        }
        case Step::Kind::Remove:
            list.remove(step.index);
            break;
        case Step::Kind::Clear:
            list.clear();
            break;
        }
    }
    QStringList labels;
    for (const EvaluationEntry& entry : list.entries())
        labels.append(entry.label);
    QStringList expected;
    for (int step : remaining)
        expected.append(QString::number(step));
    QCOMPARE(labels, expected);
    QCOMPARE(list.count(), remaining.size());
}

QTEST_GUILESS_MAIN(ComparisonTest)
#include "test_comparison.moc"
