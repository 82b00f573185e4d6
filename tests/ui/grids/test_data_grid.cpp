// The data grid and its table share one current row: whatever moves the
// table moves the grid's selection into sight, a click or key in the grid
// moves the table, and a new row not yet stored shows no selection.
#include "db/DbTestSupport.h"

#include "db/DbTable.h"
#include "db/GridSources.h"
#include "support/QuietPlatformWarnings.h"
#include "ui/grids/DataGrid.h"

#include <QScrollBar>
#include <QTest>
#include <functional>

using namespace myovera;
using namespace myovera::test;

namespace {

// Thirty patients in a grid with room for ten rows.
struct Rig {
    // The member initialisers run before this body, so the grid already watches the table while
    // the patients are added. The loop gives P10 to P39, thirty rows numbered 0 to 29; with two
    // digits throughout, the names sort as text in the same order as their numbers.
    Rig() {
        for (int n = 10; n < 40; ++n)
            addPatient(t.db, QStringLiteral("P%1").arg(n), QStringLiteral("A"));
        grid.setFixedSize(360, 10 * DataGrid::RowHeight + 2);
        grid.show();
    }

    // Gives -1 both for no selection and for several selected rows, so a comparison with a row
    // number also proves that just one row is selected.
    int selectedRow() const {
        const QModelIndexList rows = grid.selectionModel()->selectedRows();
        return rows.size() == 1 ? rows.first().row() : -1;
    }
    // The whole cell must lie inside the viewport; a row cut off at the edge doesn't count as in
    // sight.
    bool inSight(int row) const {
        return grid.viewport()->rect().contains(grid.visualRect(grid.model()->index(row, 0)));
    }
    // In viewport coordinates, which is why the click is sent to the viewport and not to the grid.
    QPoint centreOf(int row) const { return grid.visualRect(grid.model()->index(row, 0)).center(); }

    // Must stay the first member: patients and grid are initialised from its database, and members
    // are destroyed in reverse order, so the database outlives both.
    TempDatabase t;
    DbTable& patients = patientRows(t.db).table;
    DataGrid grid{patientRows(t.db), {100, 100, 80, 60}};
};

using Move = std::function<bool(DbTable&)>;

} // namespace

// Lets QTest carry the function through a data column, which stores its values by meta type.
Q_DECLARE_METATYPE(Move)

class DataGridTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    void selectionFollowsTheTableIntoSight_data();
    void selectionFollowsTheTableIntoSight();
    void gridMovesTheTable_data();
    void gridMovesTheTable();
    void newRowShowsNoSelectionUntilStored();
};

void DataGridTest::selectionFollowsTheTableIntoSight_data() {
    QTest::addColumn<Move>("move");
    QTest::addColumn<int>("row");
    QTest::newRow("first") << Move([](DbTable& table) { return table.first(); }) << 0;
    QTest::newRow("last") << Move([](DbTable& table) { return table.last(); }) << 29;
    QTest::newRow("out of sight") << Move([](DbTable& table) { return table.moveTo(17); }) << 17;
    // If moveTo(9) fails, next() is skipped and the move returns false, which the test checks
    // before it looks at rows.
    QTest::newRow("next") << Move([](DbTable& table) { return table.moveTo(9) && table.next(); })
                          << 10;
}

void DataGridTest::selectionFollowsTheTableIntoSight() {
    QFETCH(Move, move);
    QFETCH(int, row);
    Rig rig;
    QVERIFY(move(rig.patients));
    QCOMPARE(rig.patients.currentRow(), row);
    QCOMPARE(rig.selectedRow(), row);
    // Qt keeps the current index apart from the selection, so both are compared with the table's
    // row.
    QCOMPARE(rig.grid.currentIndex().row(), row);
    QVERIFY(rig.inSight(row));
}

void DataGridTest::gridMovesTheTable_data() {
    QTest::addColumn<int>("key"); // 0: a click on the fourth row in sight
    QTest::addColumn<int>("row");
    // The expected rows start from row 5 at the top: the fourth row in sight is 8, one down is 6,
    // and one up is 4, just above the view.
    QTest::newRow("click") << 0 << 8;
    QTest::newRow("Down") << int(Qt::Key_Down) << 6;
    QTest::newRow("Up") << int(Qt::Key_Up) << 4;
}

void DataGridTest::gridMovesTheTable() {
    QFETCH(int, key);
    QFETCH(int, row);
    Rig rig;
    QVERIFY(rig.patients.moveTo(5));
    rig.grid.verticalScrollBar()->setValue(5); // row 5 at the top
    rig.grid.setFocus();
    if (key == 0)
        QTest::mouseClick(rig.grid.viewport(), Qt::LeftButton, {}, rig.centreOf(8));
    else
        QTest::keyClick(&rig.grid, Qt::Key(key));
    QCOMPARE(rig.patients.currentRow(), row);
    QCOMPARE(rig.selectedRow(), row);
    // Equal row numbers don't prove the same record, so the table's own field is compared with the
    // text the grid shows in that row.
    QCOMPARE(rig.patients.text(patientRows(rig.t.db).fields.first()),
             rig.grid.model()->index(row, 0).data().toString());
}

void DataGridTest::newRowShowsNoSelectionUntilStored() {
    Rig rig;
    QVERIFY(rig.patients.moveTo(12));
    QVERIFY(rig.patients.append());
    // The appended row is current in the table but not stored, so the grid must not leave the old
    // row 12 selected.
    QCOMPARE(rig.selectedRow(), -1);
    QVERIFY(rig.patients.cancel());
    QCOMPARE(rig.selectedRow(), 12); // back where it was

    QVERIFY(addPatient(rig.t.db, QStringLiteral("P245"), QStringLiteral("B")));
    // The row is read from the table, not assumed, as it depends on where the new name is placed;
    // the next comparison proves that the table stands on P245.
    const int stored = rig.patients.currentRow();
    QCOMPARE(rig.grid.model()->index(stored, 0).data().toString(), QStringLiteral("P245"));
    QCOMPARE(rig.selectedRow(), stored);
    QVERIFY(rig.inSight(stored));
}

QTEST_MAIN(DataGridTest)
#include "test_data_grid.moc"
