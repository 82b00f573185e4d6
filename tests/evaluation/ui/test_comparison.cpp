// The comparison of several patients' measurements: the rules of the list
// and the panel that fills it from the patient and measurement grids.
#include "db/DbTestSupport.h"

#include "db/CurrentSelection.h"
#include "db/MeasurementRows.h"
#include "db/PatientMeasurements.h"
#include "db/SampleRows.h"
#include "evaluation/ComparisonList.h"
#include "evaluation/ui/ComparisonPanel.h"
#include "support/QuietPlatformWarnings.h"
#include "ui/grids/DropDownGrid.h"
#include "workflow/UserDialogs.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace myovera;
using namespace myovera::test;

using Outcome = ComparisonList::AddOutcome;

namespace {

// One step on a comparison list: an entry with its modes and the outcome it
// should meet, a removal, or emptying the list.
struct Step {
    // The kind decides which fields count: adding reads the two modes and the expected outcome,
    // removing reads only the index, and clearing reads none of them.
    enum class Kind { Add, Remove, Clear } kind;
    quint8 application = 1;
    quint8 sensitivity = 0;
    Outcome expected = Outcome::Added;
    int index = 0; // of the entry removed
};

Step add(quint8 application, quint8 sensitivity, Outcome expected = Outcome::Added) {
    return {Step::Kind::Add, application, sensitivity, expected};
}
// The values in front of the index are only fillers, needed because the braces fill the fields by
// position. Any index may be given, also one outside the list.
Step removeAt(int index) {
    return {Step::Kind::Remove, 0, 0, Outcome::Added, index};
}
Step clearList() {
    return {Step::Kind::Clear};
}

} // namespace

// Lets both types travel through QVariant into the test tables. The macro must stand outside every
// namespace, which is why the unnamed one is closed above and opened again below.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Outcome)

namespace {

// Records the messages the panel shows.
class RecordingDialogs final : public UserDialogs {
public:
    // Holds the arguments the tests compare. The two bool arguments of showMessage() are not
    // recorded.
    struct Message {
        QString text;
        int seconds;
        MessageKind kind;
    };
    // In the order of showing. The tests also check its size, which proves that nothing else was
    // shown.
    QList<Message> messages;

    // Answers at once, since a dialog that waits for a user would stop the test.
    int askQuestion(const QString&, const QString&, const QString&) override { return 0; }
    void showMessage(const QString& text, int seconds, bool, MessageKind kind, bool) override {
        messages.append({text, seconds, kind});
    }
    void closeMessage() override {}
};

// Eva's later measurements lie one and two days after this start, on the 25th and the 26th.
const QDateTime EvaStart(QDate(2010, 2, 24), QTime(14, 30));
const QDateTime PaulStart(QDate(2010, 3, 3), QTime(8, 15));

// Every slot of Risk gets the same value, so Risk[0] alone tells which record was loaded, although
// only the first 30 samples count. An invalid start stands for an unknown one.
MeasurementRecord recordAt(const QDateTime& start, quint8 risk) {
    MeasurementRecord record;
    record.Start = measurementstart::fromDateTime(start);
    record.Risk.fill(risk);
    record.Count = 30;
    return record;
}

// Used for stored measurements as well as for plain list entries, so both kinds of test describe
// the modes in the same way.
DeviceConfiguration modes(quint8 application, quint8 sensitivity) {
    DeviceConfiguration configuration;
    configuration.MeasMode = application;
    configuration.SchmerzMode = sensitivity;
    return configuration;
}

// Eva Huber's measurements, in their rows' order.
enum EvaRow { Shoulder, NoStart, Forearm, WithComplaints, EvaRows };

// A database with two patients and their stored measurements, and the panel
// over it, shown as the comparison begins. Eva Huber comes first in the
// patient grid and is current.
struct PanelRig {
    // The members are built from top to bottom: the panel uses the database, the selection and the
    // dialogs, so these must come before it and are destroyed after it.
    TempDatabase t;
    RecordingDialogs dialogs;
    CurrentSelection selection{t.db};
    PatientMeasurements stored{t.db};
    ComparisonPanel panel{t.db, selection, dialogs, englishTexts()};
    // Listens before the constructor's body calls startComparison(). The tests expect no signal
    // from that first start, so the first one they see belongs to the first entry.
    QSignalSpy entriesSignal{&panel, &ComparisonPanel::hasEntriesChanged};
    // Indexed by EvaRow, so a test can name the stored id that belongs to a row of the measurement
    // grid.
    std::array<qint64, EvaRows> evaMeasurements{};

    PanelRig() {
        const qint64 examiner = addExaminer(t.db, QStringLiteral("Berger"));
        // Paul is stored before Eva although he stands below her in the grid, so a grid in the
        // order of storing would be noticed.
        const qint64 paul = addPatient(t.db, QStringLiteral("Zander"), QStringLiteral("Paul"));
        store(paul, examiner, recordAt(PaulStart, 40), modes(1, 0), QStringLiteral("right side"));
        const qint64 eva = addPatient(t.db, QStringLiteral("Huber"), QStringLiteral("Eva"));
        // Evaluated from left to right, so the ids match EvaRow. The rows differ in one respect
        // each: the second has no start, the third has application 2, the fourth has sensitivity
        // 1. The risks 20, 24, 28 and 32 tell the records apart.
        evaMeasurements = {
            store(eva, examiner, recordAt(EvaStart, 20), modes(1, 0),
                  QStringLiteral("left shoulder\r\nafter lunch")),
            store(eva, examiner, recordAt(QDateTime(), 24), modes(1, 0), QString()),
            store(eva, examiner, recordAt(EvaStart.addDays(1), 28), modes(2, 0), QString()),
            store(eva, examiner, recordAt(EvaStart.addDays(2), 32), modes(1, 1), QString())};
        // Storing leaves the last measurement current, so Eva and her first one are selected again
        // before the comparison starts. A failing QVERIFY leaves only this constructor: the
        // failure is recorded, but the test goes on with a rig that is set up in part.
        QVERIFY(selection.selectPatient(eva));
        QVERIFY(selection.selectMeasurement(evaMeasurements[Shoulder]));
        panel.show();
        // The tests click on the grids and ask for their geometry, so the window has to be on the
        // screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.startComparison();
    }

    // The stored measurement's id; 0 when it could not be stored.
    qint64 store(qint64 patient, qint64 examiner, const MeasurementRecord& record,
                 const DeviceConfiguration& configuration, const QString& note) {
        const MeasurementOwner owner{patient, examiner, configuration, DeviceIdentity()};
        if (!stored.append(record, note, owner, englishTexts()))
            return 0;
        // append() makes the new measurement the current one, and its id is read from there.
        return selection.currentMeasurement().value_or(Measurement{}).id;
    }
    // Without a current patient this is empty, so a comparison with a name fails in the usual way
    // instead of throwing.
    QString currentForename() const {
        return selection.currentPatient().value_or(Patient{}).forename;
    }

    DropDownGrid* patientGrid() { return panel.patientDropDown; }
    DropDownGrid* measurementGrid() { return panel.measurementDropDown; }
    QListWidget* list() { return panel.chosenList; }

    // The list's lines, as the user reads them.
    QStringList items() {
        QStringList texts;
        for (int i = 0; i < list()->count(); ++i)
            texts.append(list()->item(i)->text());
        return texts;
    }
    // Read from the comparison itself, while items() reads the list widget. Checking both shows
    // that the two stay in step; the widget's lines also carry the modes behind the label.
    QStringList labels() const {
        QStringList texts;
        for (const EvaluationEntry& entry : panel.comparison().entries())
            texts.append(entry.label);
        return texts;
    }

    // A click drops the grid down, a second one picks the row.
    void pick(DropDownGrid* grid, int row) {
        // The point (4, 4) lies in the row that the folded grid shows.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(grid->isExpanded());
        // Asked only after the grid has dropped down, because the row need not be in view while it
        // is folded.
        const QRect cell = grid->visualRect(grid->model()->index(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // The patient has to come first: choosing one fills the measurement grid anew, so a
    // measurement picked before would no longer count.
    void addMeasurement(int patientRow, int measurementRow) {
        pick(patientGrid(), patientRow);
        pick(measurementGrid(), measurementRow);
        QTest::mouseClick(panel.addButton, Qt::LeftButton);
    }
};

// The panel of the rig uses the same English texts, so expected messages are taken from the
// catalogue and not typed out.
QString text(msg::Id id) {
    return englishTexts()[id];
}

} // namespace

class ComparisonTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected lines hold German dates such as 24.02.2010 beside English words. The locale
    // must be in place before a rig is built, since existing QLocale objects keep theirs.
    void initTestCase() {
        quietPlatformWarnings();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void listRules_data();
    void listRules();
    void measurementsOfTwoPatientsAreAdded();
    void anotherPatientStartsAtHisFirstMeasurement();
    void labelsShowTheStartOrItsPlaceholder_data();
    void labelsShowTheStartOrItsPlaceholder();
    void refusedMeasurementsAreNotAdded_data();
    void refusedMeasurementsAreNotAdded();
    void removeTakesTheSelectedItem_data();
    void removeTakesTheSelectedItem();
    void startingAgainEmptiesTheComparison();
    void shortOrMissingBlobsLoadAsZeros_data();
    void shortOrMissingBlobsLoadAsZeros();
    void withoutMeasurementsAddDoesNothing_data();
    void withoutMeasurementsAddDoesNothing();
    void gridsDropDownOverTheControlsBelow();
    void keysDropDownChooseAndFoldUp_data();
    void keysDropDownChooseAndFoldUp();
    void leavingAGridFoldsItUp();
};

// Each row plays its steps on one list. Step i labels its entry with i, so {0, 2} means that the
// entries of the first and the third step are left, in this order.
void ComparisonTest::listRules_data() {
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QList<int>>("remaining"); // the adding step of each entry left

    // Filled up to the limit itself, so the rows about a full list stay right if
    // MaxEvaluationEntries changes.
    QList<Step> ten;
    QList<int> firstTen;
    for (int i = 0; i < MaxEvaluationEntries; ++i) {
        ten.append(add(1, 0));
        firstTen.append(i);
    }
    QTest::newRow("the eleventh is refused")
        << (ten + QList<Step>{add(1, 0, Outcome::Full)}) << firstTen;
    // This entry would also be refused for both of its modes. Expecting Full fixes that the limit
    // is checked before them.
    QTest::newRow("full before the modes are looked at")
        << (ten + QList<Step>{add(2, 1, Outcome::Full)}) << firstTen;
    // The refusal of step 1 leaves the list usable: step 2 has the first entry's modes again and
    // is added.
    QTest::newRow("another application")
        << QList<Step>{add(1, 0), add(2, 0, Outcome::OtherApplication), add(1, 0)}
        << QList<int>{0, 2};
    QTest::newRow("another sensitivity")
        << QList<Step>{add(2, 1), add(2, 0, Outcome::OtherSensitivity)} << QList<int>{0};
    QTest::newRow("the application is looked at first")
        << QList<Step>{add(1, 0), add(2, 1, Outcome::OtherApplication)} << QList<int>{0};
    // The entry of step 1 is left and still binds the list to application 1 and sensitivity 0, so
    // steps 3 and 4 are refused, each for one of the modes.
    QTest::newRow("the first one's modes stay after it was removed")
        << QList<Step>{add(1, 0), add(1, 0), removeAt(0), add(1, 1, Outcome::OtherSensitivity),
                       add(2, 0, Outcome::OtherApplication)}
        << QList<int>{1};
    // Removing the last entry frees the list from its modes. Step 2 then sets application 2, and
    // step 3 is refused although its application was the first one used.
    QTest::newRow("an emptied list takes new modes")
        << QList<Step>{add(1, 0), removeAt(0), add(2, 1), add(1, 0, Outcome::OtherApplication)}
        << QList<int>{2};
    // clear() has the same effect as removing everything, even with two entries: step 3 sets
    // sensitivity 0, and the earlier 1 is now refused.
    QTest::newRow("a cleared list takes new modes")
        << QList<Step>{add(1, 1), add(1, 1), clearList(), add(1, 0),
                       add(1, 1, Outcome::OtherSensitivity)}
        << QList<int>{3};
    // The entry of step 2 moves from index 2 to index 1.
    QTest::newRow("later entries move down")
        << QList<Step>{add(1, 0), add(1, 0), add(1, 0), removeAt(1)} << QList<int>{0, 2};
    // With one entry the only index is 0. 1 lies just behind the end and -1 before the beginning.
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
            // Only the modes and the label are filled in, as the list decides by the modes and by
            // how many entries it has.
            entry.configuration = modes(step.application, step.sensitivity);
            entry.label = QString::number(i);
            // Compared at each step, so the test ends at the first outcome that differs and does
            // not play the rest.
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
    // count() has to agree with the entries it stands for, also after refusals and removals.
    QCOMPARE(list.count(), remaining.size());
}

void ComparisonTest::measurementsOfTwoPatientsAreAdded() {
    PanelRig rig;
    rig.addMeasurement(0, Shoulder);
    rig.addMeasurement(1, 0);

    QCOMPARE(rig.items(),
             (QStringList{QStringLiteral("Eva Huber 24.02.2010 14:30:00 Hard. w/o Compl."),
                          QStringLiteral("Paul Zander 03.03.2010 08:15:00 Hard. w/o Compl.")}));
    const QList<EvaluationEntry>& entries = rig.panel.comparison().entries();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0].patient, QStringLiteral("Eva Huber"));
    // The notes begin with the label, followed by the stored note split at its \r\n into two
    // lines.
    QCOMPARE(entries[0].notes,
             (QStringList{QStringLiteral("Eva Huber 24.02.2010 14:30:00"),
                          QStringLiteral("left shoulder"), QStringLiteral("after lunch")}));
    // The int() gives both sides of QCOMPARE the same type. 20 is Eva's first record, and Paul's
    // below has 40.
    QCOMPARE(int(entries[0].record.Risk[0]), 20);
    QCOMPARE(entries[1].patient, QStringLiteral("Paul Zander"));
    QCOMPARE(entries[1].notes, (QStringList{QStringLiteral("Paul Zander 03.03.2010 08:15:00"),
                                            QStringLiteral("right side")}));
    QCOMPARE(int(entries[1].record.Risk[0]), 40);

    QVERIFY(rig.panel.removeButton->isEnabled());
    // The signal tells whether there are any entries, not how many. Two were added, but only the
    // first one changed that, so it came once, with true.
    QCOMPARE(rig.entriesSignal.size(), 1);
    QCOMPARE(rig.entriesSignal[0][0].toBool(), true);
    QVERIFY(rig.dialogs.messages.isEmpty());
}

void ComparisonTest::anotherPatientStartsAtHisFirstMeasurement() {
    PanelRig rig;
    // Row 3 of Eva's measurements. Paul has only row 0, so a row number kept over the change of
    // patient would point at nothing.
    rig.pick(rig.measurementGrid(), WithComplaints);
    rig.pick(rig.patientGrid(), 1); // Paul has fewer measurements than that
    // The notes already follow the new patient, before anything is added.
    QCOMPARE(rig.panel.measurementNotes->toPlainText(), QStringLiteral("right side"));
    QTest::mouseClick(rig.panel.addButton, Qt::LeftButton);
    QCOMPARE(rig.items(),
             QStringList{QStringLiteral("Paul Zander 03.03.2010 08:15:00 Hard. w/o Compl.")});
}

void ComparisonTest::labelsShowTheStartOrItsPlaceholder_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("item");

    // The cast is needed because Qt Test checks each value against the type of its column, and the
    // column is declared as int.
    QTest::newRow("known start") << int(Shoulder) << "Eva Huber 24.02.2010 14:30:00"
                                 << "Eva Huber 24.02.2010 14:30:00 Hard. w/o Compl.";
    // The placeholder has no seconds, unlike a known start.
    QTest::newRow("unknown start") << int(NoStart) << "Eva Huber xx.xx.xxxx xx:xx"
                                   << "Eva Huber xx.xx.xxxx xx:xx Hard. w/o Compl.";
    // The label does not show the mode; only the line in the list does.
    QTest::newRow("with complaints") << int(WithComplaints) << "Eva Huber 26.02.2010 14:30:00"
                                     << "Eva Huber 26.02.2010 14:30:00 Hard. with Compl.";
}

void ComparisonTest::labelsShowTheStartOrItsPlaceholder() {
    QFETCH(int, row);
    QFETCH(QString, label);
    QFETCH(QString, item);

    PanelRig rig;
    rig.addMeasurement(0, row);
    QCOMPARE(rig.labels(), QStringList{label});
    QCOMPARE(rig.items(), QStringList{item});
}

void ComparisonTest::refusedMeasurementsAreNotAdded_data() {
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("times"); // the first measurement is added this often
    QTest::addColumn<int>("nextRow");
    QTest::addColumn<QString>("message");
    QTest::addColumn<MessageKind>("kind");

    // The message names the limit between two texts. The 10 is written out here, so it has to
    // change together with MaxEvaluationEntries.
    QTest::newRow("eleventh") << int(Shoulder) << MaxEvaluationEntries << int(Shoulder)
                              << text(msg::MeasurementLimitPrefix) + QStringLiteral("10") +
                                     text(msg::MeasurementLimitSuffix)
                              << MessageKind::Info;
    // The Forearm row differs from the first one only in its application, 2 instead of 1.
    QTest::newRow("another application")
        << int(Shoulder) << 1 << int(Forearm) << text(msg::MixedApplicationsNotice)
        << MessageKind::Caution;
    // Both rows have application 1, so only the sensitivity can be the reason. It is refused with
    // two entries in the list just as with one.
    QTest::newRow("another sensitivity")
        << int(NoStart) << 2 << int(WithComplaints) << text(msg::MixedSensitivitiesNotice)
        << MessageKind::Caution;
}

void ComparisonTest::refusedMeasurementsAreNotAdded() {
    QFETCH(int, firstRow);
    QFETCH(int, times);
    QFETCH(int, nextRow);
    QFETCH(QString, message);
    QFETCH(MessageKind, kind);

    PanelRig rig;
    // Picked once and added several times: the same measurement may stand in the comparison more
    // than once, and each click counts towards the limit.
    rig.pick(rig.measurementGrid(), firstRow);
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(rig.panel.addButton, Qt::LeftButton);
    // Kept before the refused attempt, so the comparison afterwards shows that no line was added,
    // lost or changed.
    const QStringList items = rig.items();
    QCOMPARE(items.size(), times);

    rig.addMeasurement(0, nextRow);
    QCOMPARE(rig.items(), items);
    QCOMPARE(rig.panel.comparison().count(), times);
    // Exactly one message: the additions that succeeded before it showed none.
    QCOMPARE(rig.dialogs.messages.size(), 1);
    QCOMPARE(rig.dialogs.messages[0].text, message);
    QCOMPARE(rig.dialogs.messages[0].kind, kind);
    QCOMPARE(rig.dialogs.messages[0].seconds, 10);
}

void ComparisonTest::removeTakesTheSelectedItem_data() {
    QTest::addColumn<QList<int>>("added"); // Eva's measurement rows
    QTest::addColumn<int>("selected");     // -1: none
    QTest::addColumn<QList<int>>("left");  // indexes into added
    QTest::addColumn<QList<bool>>("signalled");

    // Removing the last entry empties the comparison, so false follows the true of the first
    // addition.
    QTest::newRow("the only one") << QList<int>{Shoulder} << 0 << QList<int>{}
                                  << QList<bool>{true, false};
    // Shoulder is added twice and must stay both times. The list is not empty afterwards, so no
    // second signal is expected.
    QTest::newRow("the middle one")
        << QList<int>{Shoulder, NoStart, Shoulder} << 1 << QList<int>{0, 2} << QList<bool>{true};
    // Without a selection the button may be pressed but takes nothing away.
    QTest::newRow("none selected")
        << QList<int>{Shoulder, NoStart} << -1 << QList<int>{0, 1} << QList<bool>{true};
}

void ComparisonTest::removeTakesTheSelectedItem() {
    QFETCH(QList<int>, added);
    QFETCH(int, selected);
    QFETCH(QList<int>, left);
    QFETCH(QList<bool>, signalled);

    PanelRig rig;
    for (int row : added)
        rig.addMeasurement(0, row);
    const QStringList items = rig.items();
    const QStringList labels = rig.labels();
    // Set in both cases, so the test does not depend on which line adding leaves selected.
    if (selected >= 0)
        rig.list()->item(selected)->setSelected(true);
    else
        rig.list()->clearSelection();
    QTest::mouseClick(rig.panel.removeButton, Qt::LeftButton);

    // Picked out of the lines kept before the click: with {0, 2} the first and third of the three
    // must be left, in this order.
    QStringList leftItems;
    QStringList leftLabels;
    for (int i : left) {
        leftItems.append(items[i]);
        leftLabels.append(labels[i]);
    }
    QCOMPARE(rig.items(), leftItems);
    QCOMPARE(rig.labels(), leftLabels);
    // The button follows the entries and not the selection: it stays enabled with none selected,
    // as long as something is in the list.
    QCOMPARE(rig.panel.removeButton->isEnabled(), !left.isEmpty());
    // Each emission is a list of its arguments, and the first one tells whether there are entries.
    QList<bool> signals;
    for (const QList<QVariant>& emitted : rig.entriesSignal)
        signals.append(emitted[0].toBool());
    QCOMPARE(signals, signalled);
}

void ComparisonTest::startingAgainEmptiesTheComparison() {
    PanelRig rig;
    rig.addMeasurement(0, Shoulder);
    // The grid is left open on purpose, to show that startComparison() folds it up as well.
    QTest::mouseClick(rig.patientGrid()->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    QVERIFY(rig.patientGrid()->isExpanded());

    rig.panel.startComparison();
    QCOMPARE(rig.list()->count(), 0);
    QCOMPARE(rig.panel.comparison().count(), 0);
    QVERIFY(!rig.panel.removeButton->isEnabled());
    QVERIFY(!rig.patientGrid()->isExpanded());
    QCOMPARE(rig.patientGrid()->height(), DropDownGrid::CollapsedHeight);
    // True came with the first entry, false comes with the emptying.
    QCOMPARE(rig.entriesSignal.size(), 2);
    QCOMPARE(rig.entriesSignal[1][0].toBool(), false);
    // A new comparison takes the modes of its own first measurement.
    rig.addMeasurement(0, Forearm);
    // Forearm has application 2, while the emptied comparison was bound to 1. The entry would be
    // refused if the old modes were still in force.
    QCOMPARE(rig.list()->count(), 1);
}

void ComparisonTest::shortOrMissingBlobsLoadAsZeros_data() {
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("configuration");
    QTest::addColumn<int>("application");

    // QByteArray() is null, which the test takes as a sign to store no blobs at all.
    QTest::newRow("missing") << QByteArray() << QByteArray() << 0;
    // The one byte of the configuration is loaded as MeasMode 2 and the rest counts as 0. The
    // record's three bytes of 7 must show up neither in Count nor in the first risk.
    QTest::newRow("short") << QByteArray(3, '\x07') << QByteArray(1, '\x02') << 2;
}

void ComparisonTest::shortOrMissingBlobsLoadAsZeros() {
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, configuration);
    QFETCH(int, application);

    PanelRig rig;
    QVERIFY(addPatient(rig.t.db, QStringLiteral("Adler"), QStringLiteral("Udo")));
    // Writes the blobs straight into the rows, since append() takes a whole record and could not
    // make a short one. isNull() tells the two cases of the table apart.
    QVERIFY(samplerows::addMeasurementBlobs(
        rig.t.db, measurementstart::storedDateTime(0),
        record.isNull() ? std::nullopt : std::optional(std::pair(record, configuration))));

    rig.pick(rig.patientGrid(), 0); // Adler comes first
    // Added without picking a measurement: choosing the patient has already made his first one the
    // chosen one.
    QTest::mouseClick(rig.panel.addButton, Qt::LeftButton);
    QVERIFY(rig.dialogs.messages.isEmpty());
    // The two spaces at the end are the separators in front of the two mode texts, which are both
    // empty. This holds for the short blob too, although its application is loaded as 2.
    QCOMPARE(rig.items(), QStringList{QStringLiteral("Udo Adler xx.xx.xxxx xx:xx  ")});
    // value(0) gives a default entry if the list is empty, where [0] would not be allowed. The
    // const reference keeps the returned entry alive to the end of the test.
    const EvaluationEntry& entry = rig.panel.comparison().entries().value(0);
    QCOMPARE(int(entry.record.Count), 0);
    QCOMPARE(int(entry.record.Risk[0]), 0);
    QCOMPARE(int(entry.configuration.MeasMode), application);
    QCOMPARE(int(entry.configuration.SchmerzMode), 0);
    QCOMPARE(entry.notes, QStringList{QStringLiteral("Udo Adler xx.xx.xxxx xx:xx")});
}

void ComparisonTest::withoutMeasurementsAddDoesNothing_data() {
    QTest::addColumn<bool>("patient"); // one without measurements, or none at all

    QTest::newRow("patient without measurements") << true;
    QTest::newRow("no patients") << false;
}

void ComparisonTest::withoutMeasurementsAddDoesNothing() {
    QFETCH(bool, patient);

    // Set up by hand, because a PanelRig comes with two patients and their measurements.
    TempDatabase t;
    if (patient)
        QVERIFY(addPatient(t.db, QStringLiteral("Huber"), QStringLiteral("Eva")));
    RecordingDialogs dialogs;
    CurrentSelection selection(t.db);
    ComparisonPanel panel(t.db, selection, dialogs, englishTexts());
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.startComparison();

    // Two clicks are what it takes to open a grid and choose a row in it. Whether it has rows or
    // not, it must be folded up at the end.
    for (DropDownGrid* grid : {panel.patientDropDown, panel.measurementDropDown}) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(!grid->isExpanded());
    }
    QTest::mouseClick(panel.addButton, Qt::LeftButton);
    QCOMPARE(panel.chosenList->count(), 0);
    // Having nothing to add is not worth a message: the click is passed over in silence.
    QVERIFY(dialogs.messages.isEmpty());
    QVERIFY(panel.measurementNotes->toPlainText().isEmpty());
}

void ComparisonTest::gridsDropDownOverTheControlsBelow() {
    PanelRig rig;
    DropDownGrid* patients = rig.patientGrid();
    DropDownGrid* measurements = rig.measurementGrid();
    QCOMPARE(patients->height(), DropDownGrid::CollapsedHeight);
    QCOMPARE(measurements->height(), DropDownGrid::CollapsedHeight);

    // Dropped down, the patient grid lies over the measurement grid.
    const QPoint belowPatients = measurements->geometry().center();
    QTest::mouseClick(patients->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    QCOMPARE(patients->height(), 218);
    // childAt() gives the topmost widget at the point. What it hits is a part of the grid, such as
    // its viewport, so the test asks for the ancestor and does not compare with the grid itself.
    QVERIFY(patients->isAncestorOf(rig.panel.childAt(belowPatients)));
    const QRect paul = patients->visualRect(patients->model()->index(1, 0));
    QTest::mouseClick(patients->viewport(), Qt::LeftButton, {}, paul.center());
    QCOMPARE(patients->height(), DropDownGrid::CollapsedHeight);
    QCOMPARE(rig.currentForename(), QStringLiteral("Paul"));
    // The measurement grid now holds Paul's only measurement instead of Eva's four.
    QCOMPARE(measurements->model()->rowCount(), 1);
    QCOMPARE(rig.panel.measurementNotes->toPlainText(), QStringLiteral("right side"));

    // Back to Eva: the measurement grid drops down over the buttons.
    rig.pick(patients, 0);
    QCOMPARE(measurements->model()->rowCount(), int(EvaRows));
    const QPoint add = rig.panel.addButton->geometry().center();
    QTest::mouseClick(measurements->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    QCOMPARE(measurements->height(), 188);
    // The point was the middle of the Add button, so a click there now reaches the open grid and
    // not the button.
    QVERIFY(measurements->isAncestorOf(rig.panel.childAt(add)));
    const QRect forearm = measurements->visualRect(measurements->model()->index(Forearm, 0));
    QTest::mouseClick(measurements->viewport(), Qt::LeftButton, {}, forearm.center());
    QCOMPARE(measurements->height(), DropDownGrid::CollapsedHeight);
    // The id shows that the clicked row and the stored measurement belong together, which the row
    // number alone would not.
    QCOMPARE(rig.selection.currentMeasurement().value().id, rig.evaMeasurements[Forearm]);
    // Folded up, the grid shows the chosen row.
    QCOMPARE(measurements->indexAt(QPoint(4, 4)).row(), int(Forearm));
}

void ComparisonTest::keysDropDownChooseAndFoldUp_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
    QTest::newRow("enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("F4") << int(Qt::Key_F4) << Qt::KeyboardModifiers();
    // Only with Alt does the key open the grid. Down by itself moves the current row, as the test
    // uses it afterwards.
    QTest::newRow("alt down") << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::AltModifier);
}

void ComparisonTest::keysDropDownChooseAndFoldUp() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    PanelRig rig;
    DropDownGrid* grid = rig.patientGrid();
    QTest::keyClick(grid, Qt::Key(key), modifiers);
    QCOMPARE(grid->height(), 218);
    // Moves from Eva in row 0 to Paul in row 1. The grid stays open, so moving alone does not end
    // the choice.
    QTest::keyClick(grid, Qt::Key_Down);
    QVERIFY(grid->isExpanded());
    // Return chooses and folds up while the grid is open. In the row "enter" the same key has
    // opened it before, so its effect depends on the state of the grid.
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(grid->height(), DropDownGrid::CollapsedHeight);
    QCOMPARE(rig.currentForename(), QStringLiteral("Paul"));

    // Opened a second time because Return has folded it up. Escape must fold it without a choice
    // by Return.
    QTest::keyClick(grid, Qt::Key(key), modifiers);
    QVERIFY(grid->isExpanded());
    QTest::keyClick(grid, Qt::Key_Escape);
    QVERIFY(!grid->isExpanded());
}

void ComparisonTest::leavingAGridFoldsItUp() {
    PanelRig rig;
    // A widget has the keyboard focus only in the active window, so without this wait hasFocus()
    // below could be false for a reason that has nothing to do with the grid.
    rig.panel.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&rig.panel));
    DropDownGrid* grid = rig.measurementGrid();

    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    QVERIFY(grid->hasFocus() && grid->isExpanded());
    // Tab moves the focus on to another widget, and losing it is what folds the grid up.
    QTest::keyClick(grid, Qt::Key_Tab);
    QVERIFY(!grid->hasFocus());
    QVERIFY(!grid->isExpanded());

    // A click beside the grids folds them up too.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    QVERIFY(grid->isExpanded());
    // Here (4, 4) is counted from the corner of the panel and not of the grid, and the click is
    // sent to the panel itself.
    QTest::mouseClick(&rig.panel, Qt::LeftButton, {}, QPoint(4, 4));
    QVERIFY(!grid->isExpanded());
}

QTEST_MAIN(ComparisonTest)
#include "test_comparison.moc"
