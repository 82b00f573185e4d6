// What every selection panel shares: the keys go to the grid one chooses in,
// the workflow hears only when the table becomes empty or gets its first
// row, and the delete question counts only for the row it asked about.
#include "db/DbTestSupport.h"

#include "db/DbTable.h"
#include "db/GridSources.h"
#include "support/QuietPlatformWarnings.h"
#include "ui/grids/DataGrid.h"
#include "ui/panels/SelectionPanel.h"
#include "workflow/UserDialogs.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

using namespace myovera;
using namespace myovera::test;

namespace {

// The question window as the user answers it: ask says what happens while
// the question is up and which button is pressed.
struct QuestionAnswers final : UserDialogs {
    std::function<int(const QStringList& question)> ask;
    int askQuestion(const QString& text, const QString& left, const QString& right) override {
        return ask({text, left, right});
    }
    void showMessage(const QString&, int, bool, MessageKind, bool) override {}
    void closeMessage() override {}
};

// A panel over the patients with a grid that only shows the current row
// above the grid to choose in, as the measurement panels have.
class PatientPanel final : public SelectionPanel {
public:
    PatientPanel(Database& db, UserDialogs& dialogs)
        : SelectionPanel(patientRows(db).table, dialogs, englishTexts(), "Panel_Test",
                         "PDJLabel_Test", nullptr),
          shownOnly(new DataGrid(patientRows(db), {100, 100}, this)),
          choice(new DataGrid(patientRows(db), {100, 100}, this)) {
        shownOnly->showCurrentRowOnly();
        panelLayout()->addWidget(shownOnly);
        panelLayout()->addWidget(choice);
    }

    using SelectionPanel::confirmDelete;

    DataGrid* shownOnly;
    DataGrid* choice;
    int buttonUpdates = 0;

protected:
    void updateButtons() override { ++buttonUpdates; }
};

struct Rig {
    TempDatabase t;
    QuestionAnswers dialogs;
    DbTable& patients = patientRows(t.db).table;
};

} // namespace

class SelectionPanelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    void keysGoToTheGridThatChooses();
    void workflowHearsOnlyWhenTheTableEmptiesOrFills();
    void deleteCountsOnlyForTheRowAsked_data();
    void deleteCountsOnlyForTheRowAsked();
};

void SelectionPanelTest::keysGoToTheGridThatChooses() {
    Rig rig;
    addPatient(rig.t.db, QStringLiteral("Berg"), QStringLiteral("Eva"));
    PatientPanel panel(rig.t.db, rig.dialogs);
    panel.show();
    QCOMPARE(panel.focusWidget(), panel.choice);
    QVERIFY(panel.buttonUpdates > 0);
}

void SelectionPanelTest::workflowHearsOnlyWhenTheTableEmptiesOrFills() {
    Rig rig;
    PatientPanel panel(rig.t.db, rig.dialogs);
    panel.show();
    QVERIFY(!panel.hasRows());
    QSignalSpy news(&panel, &SelectionPanel::hasRowsChanged);
    // Each step, and the news it brings: true for a first row, false for an
    // empty table, nothing when neither changes.
    const QList<std::pair<std::function<bool()>, QVariantList>> steps{
        {[&] { return addPatient(rig.t.db, QStringLiteral("Berg"), QStringLiteral("Eva")) > 0; },
         {true}},
        {[&] { return addPatient(rig.t.db, QStringLiteral("Adam"), QStringLiteral("Paul")) > 0; },
         {}},
        {[&] { return rig.patients.deleteCurrent(); }, {}},
        {[&] { return rig.patients.deleteCurrent(); }, {false}},
    };
    for (const auto& [step, heard] : steps) {
        news.clear();
        const int updates = panel.buttonUpdates;
        QVERIFY(step());
        QVariantList said;
        for (const QList<QVariant>& arguments : news)
            said.append(arguments.first());
        QCOMPARE(said, heard);
        QVERIFY(panel.buttonUpdates > updates); // the buttons follow every change
        QCOMPARE(panel.hasRows(), !rig.patients.isEmpty());
    }
}

void SelectionPanelTest::deleteCountsOnlyForTheRowAsked_data() {
    QTest::addColumn<int>("answer"); // 1 left, 2 right
    QTest::addColumn<bool>("goneMeanwhile");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("No") << 1 << false << false;
    QTest::newRow("Yes") << 2 << false << true;
    QTest::newRow("Yes, the row deleted elsewhere meanwhile") << 2 << true << false;
}

void SelectionPanelTest::deleteCountsOnlyForTheRowAsked() {
    QFETCH(int, answer);
    QFETCH(bool, goneMeanwhile);
    QFETCH(bool, confirmed);
    Rig rig;
    addPatient(rig.t.db, QStringLiteral("Adam"), QStringLiteral("Paul"));
    addPatient(rig.t.db, QStringLiteral("Berg"), QStringLiteral("Eva"));
    addPatient(rig.t.db, QStringLiteral("Claus"), QStringLiteral("Carl"));
    QVERIFY(rig.patients.moveTo(1));
    PatientPanel panel(rig.t.db, rig.dialogs);
    QStringList asked;
    rig.dialogs.ask = [&](const QStringList& question) {
        asked = question;
        if (goneMeanwhile)
            rig.patients.deleteCurrent();
        return answer;
    };
    QCOMPARE(panel.confirmDelete(), confirmed);
    // Asked with No on the left: 2, the right answer, is Yes.
    QCOMPARE(asked, QStringList({englishTexts()[msg::DeleteRecordQuestion],
                                 englishTexts()[msg::NoButton], englishTexts()[msg::YesButton]}));
    QCOMPARE(rig.patients.rowCount(), goneMeanwhile ? 2 : 3); // the panel itself deletes nothing
}

QTEST_MAIN(SelectionPanelTest)
#include "test_selection_panel.moc"
