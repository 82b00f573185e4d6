// The options panel's two check boxes: start at login (the desktop's
// autostart entry is the record) and quiet time during full-screen programs
// (a setting the live part follows).
#include "app/MainWindow.h"
#include "app/OptionsPanel.h"
#include "app/Program.h"
#include "support/AccessibleNames.h"
#include "support/MainWindowDriver.h"
#include "support/QuietPlatformWarnings.h"
#include "support/TestProgram.h"
#include "ui/windows/MessageWindow.h"
#include "workflow/WorkflowEngine.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace myovera;
using namespace myovera::test;

namespace {

// The ids are spelled out here rather than asked from the program. If the program wrote its entry
// under another name, entryPath() would look for it in vain and the entry tests would fail. Any
// value other than Compact gives the workstation id.
QString desktopIdOf(Edition::Kind edition) {
    return edition == Edition::Compact ? QStringLiteral("com.velmo.Myovera.Compact")
                                       : QStringLiteral("com.velmo.Myovera.Workstation");
}

// A program of either edition on its options panel.
struct OptionsRig {
    // Showing the program already enters the edition's own first screen, so that task is settled
    // before the options task starts. The panel is therefore on show once the constructor returns,
    // and anything the boxes should pick up at that moment, such as an entry file, must exist
    // before a rig is made.
    explicit OptionsRig(Edition::Kind edition = Edition::Compact) : program(edition) {
        program.show();
        program->engine().settleTask();
        program->engine().startTask(OptionsTaskBase);
    }

    OptionsPanel& panel() { return program->mainWindow().optionsPanel(); }
    QCheckBox* startAtLogin() { return panel().startAtLoginBox; }
    QCheckBox* quiet() { return panel().quietWhenFullScreenBox; }
    // Leaves the panel and comes back, as a user going through another task does.
    void showPanelAgain() {
        // show() on a widget that is already showing does nothing, so the panel has to be hidden
        // first. The tests rely on the boxes being read afresh from their records on this second
        // show.
        panel().hide();
        panel().show();
    }

    // The arrow reaches the running Program with its windows and engine; the dot reaches what the
    // test holds itself, such as the settings and the clock.
    TestProgram program;
};

} // namespace

// Each test, and each data row, builds its own OptionsRig, works the boxes through it and then
// looks at the record behind them: the entry file or the stored setting. The tests share only the
// configuration folder, which init() clears of entries before each run, so their order doesn't
// matter.
class OptionsCheckBoxesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();

    void bothEditionsShowBothBoxes_data();
    void bothEditionsShowBothBoxes();
    void tabReachesBothBoxes();
    void captionsFitInEveryLanguage_data();
    void captionsFitInEveryLanguage();
    void checkingWritesTheEntryAndUncheckingRemovesIt_data();
    void checkingWritesTheEntryAndUncheckingRemovesIt();
    void startAtLoginShowsTheEntryEachTimeThePanelShows();
    void failureShowsTheReasonAndPutsTheBoxBack();
    void quietBoxStoresTheSettingAndTellsTheLivePart();

private:
    QString autostartFolder() const { return config_.filePath(QStringLiteral("autostart")); }
    // The file name is the edition's desktop id plus ".desktop", so the two editions have separate
    // entries in the one folder.
    QString entryPath(Edition::Kind edition) const {
        return autostartFolder() + u'/' + desktopIdOf(edition) + QStringLiteral(".desktop");
    }

    // The desktop's configuration folder of these tests (XDG_CONFIG_HOME).
    QTemporaryDir config_;
};

void OptionsCheckBoxesTest::initTestCase() {
    quietPlatformWarnings();
    QVERIFY(config_.isValid());
    // Has to be set before the first rig is made. Without it the entries would go to the
    // configuration folder of whoever runs the tests, and entryPath() would point to the wrong
    // place.
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
}

void OptionsCheckBoxesTest::init() {
    // The failure test leaves a plain file where the folder belongs. removeRecursively() leaves
    // such a file alone and still reports success, so the file is removed separately. When the
    // path is a folder or missing, this call just fails and its result is ignored.
    QFile::remove(autostartFolder());
    QVERIFY(QDir(autostartFolder()).removeRecursively());
}

void OptionsCheckBoxesTest::bothEditionsShowBothBoxes_data() {
    QTest::addColumn<Edition::Kind>("edition");
    QTest::newRow("compact") << Edition::Compact;
    QTest::newRow("workstation") << Edition::Workstation;
}

void OptionsCheckBoxesTest::bothEditionsShowBothBoxes() {
    QFETCH(Edition::Kind, edition);
    OptionsRig rig(edition);
    const WorkingTexts& texts = rig.program->texts();
    QVERIFY(rig.startAtLogin()->isVisible());
    QVERIFY(rig.quiet()->isVisible());
    QCOMPARE(rig.startAtLogin()->text(), texts[msg::StartAtLoginCheckBox]);
    QCOMPARE(rig.quiet()->text(), texts[msg::QuietWhenFullScreenCheckBox]);
    QCOMPARE(rig.quiet()->toolTip(), texts[msg::QuietWhenFullScreenHint]);
    QCOMPARE(QAccessible::queryAccessibleInterface(rig.startAtLogin())->text(QAccessible::Name),
             texts[msg::StartAtLoginCheckBox]);
    QCOMPARE(QAccessible::queryAccessibleInterface(rig.quiet())->text(QAccessible::Name),
             texts[msg::QuietWhenFullScreenCheckBox]);
    // The helper returns the controls that have no accessible name, so an empty list is the good
    // result and a failure shows what was found.
    QCOMPARE(unnamedControls(rig.panel()), QStringList());
    // Below the buttons, above the update link.
    const QWidget* lastButton = edition == Edition::Compact ? rig.panel().deviceInfoButton
                                                            : rig.panel().databaseServerButton;
    // y() and geometry() count from a widget's parent, so these comparisons give the order on
    // screen only while the widgets share one parent. bottom() is the last row inside a widget: a
    // button at y 10 with height 20 ends at 29, and a box starting at 30 passes.
    QVERIFY(rig.startAtLogin()->y() > lastButton->geometry().bottom());
    QVERIFY(rig.quiet()->y() > rig.startAtLogin()->geometry().bottom());
    QVERIFY(rig.panel().PDJShape1->y() > rig.quiet()->geometry().bottom());
}

void OptionsCheckBoxesTest::tabReachesBothBoxes() {
    OptionsRig rig;
    MainWindow& main = rig.program->mainWindow();
    // Keyboard focus exists only in an active window; without one focusWidget() would return null
    // and there would be nothing to send the Tab key to.
    QApplication::setActiveWindow(&main);
    QVERIFY(QTest::qWaitForWindowActive(&main));
    rig.panel().manualButton->setFocus();
    QList<QWidget*> reached;
    // Stops as soon as the quiet box has the focus. The limit of 40 ends the loop when the box is
    // not in the tab order at all, since Tab would otherwise go round for ever.
    for (int tabs = 0; tabs < 40 && !reached.contains(rig.quiet()); ++tabs) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    // Needed before the comparison of positions: indexOf() returns -1 for a box that was not
    // reached, and -1 would count as coming before the quiet box.
    QVERIFY(reached.contains(rig.startAtLogin()));
    QVERIFY(reached.indexOf(rig.startAtLogin()) < reached.indexOf(rig.quiet()));
    // Space switches the focused box as a click does.
    QTest::keyClick(rig.quiet(), Qt::Key_Space);
    QVERIFY(rig.quiet()->isChecked());
    // A new SettingsStore over the same settings reads what the key press stored, not merely what
    // the box shows.
    QVERIFY(SettingsStore(*rig.program.settings).readQuietWhenFullScreen());
}

// The numbers are the language indexes that applyLanguage() takes.
void OptionsCheckBoxesTest::captionsFitInEveryLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("German") << 0;
    QTest::newRow("English") << 1;
    QTest::newRow("Dutch") << 2;
    QTest::newRow("French") << 3;
}

void OptionsCheckBoxesTest::captionsFitInEveryLanguage() {
    QFETCH(int, language);
    OptionsRig rig;
    rig.program->applyLanguage(language);
    // New captions only mark the layout as out of date, and it would be redone later from the
    // event loop. Activating it here makes the widths below those of the new language.
    rig.panel().layout()->activate();
    const int inside = rig.panel().contentsRect().right();
    for (QCheckBox* box : {rig.startAtLogin(), rig.quiet()}) {
        // sizeHint() is the width the caption needs, width() what the layout granted; a smaller
        // width would cut the text off.
        QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(box->text()));
        // right() is the last column inside a rectangle, so equal values still fit: in contents
        // from 0 with width 300, a box at 10 with width 290 ends at 299, as the contents do.
        QVERIFY2(box->geometry().right() <= inside, qPrintable(box->text()));
    }
}

void OptionsCheckBoxesTest::checkingWritesTheEntryAndUncheckingRemovesIt_data() {
    bothEditionsShowBothBoxes_data();
}

void OptionsCheckBoxesTest::checkingWritesTheEntryAndUncheckingRemovesIt() {
    QFETCH(Edition::Kind, edition);
    OptionsRig rig(edition);
    QVERIFY(!rig.startAtLogin()->isChecked());

    rig.startAtLogin()->click();
    QVERIFY(rig.startAtLogin()->isChecked());
    QFile entry(entryPath(edition));
    QVERIFY(entry.open(QIODevice::ReadOnly));
    // Read whole so that a key can be matched with the line break before it. "\nExec=" cannot
    // match inside a longer key such as TryExec, and the break right after the path leaves no room
    // for arguments.
    const QByteArray text = entry.readAll();
    entry.close();
    // This very program, without arguments: the compact edition opens its
    // guided welcome by itself.
    QVERIFY(text.contains("\nExec=" + QCoreApplication::applicationFilePath().toUtf8() + '\n'));
    QVERIFY(text.contains("\nX-GNOME-Autostart-enabled=true\n"));
    // Success is silent; the message window is for the failure case.
    QVERIFY(!rig.program->messageWindow().isVisible());

    rig.startAtLogin()->click();
    QVERIFY(!rig.startAtLogin()->isChecked());
    QVERIFY(!QFile::exists(entryPath(edition)));
    QVERIFY(!rig.program->messageWindow().isVisible());
}

void OptionsCheckBoxesTest::startAtLoginShowsTheEntryEachTimeThePanelShows() {
    // Written before the program started, as by an earlier run.
    QVERIFY(QDir().mkpath(autostartFolder()));
    QFile written(entryPath(Edition::Compact));
    QVERIFY(written.open(QIODevice::WriteOnly));
    written.write("[Desktop Entry]\nType=Application\nName=Myovera Compact\nExec=myovera\n");
    written.close();
    OptionsRig rig;
    // The entry has no X-GNOME-Autostart-enabled line and the box is still checked, so a missing
    // key counts as on.
    QVERIFY(rig.startAtLogin()->isChecked());

    // Switched off in the desktop's settings meanwhile.
    QVERIFY(written.open(QIODevice::Append));
    written.write("X-GNOME-Autostart-enabled=false\n");
    written.close();
    rig.showPanelAgain();
    QVERIFY(!rig.startAtLogin()->isChecked());

    // Checking it again writes an entry that is on.
    rig.startAtLogin()->click();
    // Shown again so that the check below sees the state read from the file and not the one the
    // click left in the box.
    rig.showPanelAgain();
    QVERIFY(rig.startAtLogin()->isChecked());

    // Removed by hand meanwhile.
    QVERIFY(QFile::remove(entryPath(Edition::Compact)));
    rig.showPanelAgain();
    QVERIFY(!rig.startAtLogin()->isChecked());
}

void OptionsCheckBoxesTest::failureShowsTheReasonAndPutsTheBoxBack() {
    // A file where the autostart folder should be.
    QFile blocker(autostartFolder());
    // Opening for writing creates the empty file, which keeps a folder of the same name from being
    // made.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    OptionsRig rig;

    rig.startAtLogin()->click();
    QVERIFY(!rig.startAtLogin()->isChecked());
    MessageWindow& message = rig.program->messageWindow();
    QVERIFY(message.isVisible());
    QCOMPARE(message.currentKind(), quint8(MessageKind::Alarm));
    QVERIFY(message.closeButton->isVisible());
    const QString text = message.messageLabel->text();
    const QString template_ = rig.program->texts()[msg::StartAtLoginFailedMessage];
    // Compares only the part before the placeholder, since the path filled in there is checked
    // separately. A template "Cannot write %1." would be compared as "Cannot write ".
    QVERIFY2(text.startsWith(template_.left(template_.indexOf(QStringLiteral("%1")))),
             qPrintable(text));
    QVERIFY2(text.contains(QDir::toNativeSeparators(autostartFolder())), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("%1")));

    // It stays its ten seconds and then closes by itself.
    rig.program.clock.advance(9900);
    // The test's own clock stands 9.9 seconds on here and 11.9 after the next step, so the closing
    // must fall between the two. No real time is spent waiting.
    QVERIFY(message.isVisible());
    rig.program.clock.advance(2000);
    QVERIFY(!message.isVisible());
    // The failed attempt must not have replaced or removed the file that was in its way.
    QVERIFY(QFileInfo(autostartFolder()).isFile());
}

void OptionsCheckBoxesTest::quietBoxStoresTheSettingAndTellsTheLivePart() {
    OptionsRig rig(Edition::Workstation);
    SettingsStore settings(*rig.program.settings);
    QVERIFY(!rig.quiet()->isChecked());
    settings.writeQuietWhenFullScreen(true); // as another instance of the program would
    rig.showPanelAgain();
    QVERIFY(rig.quiet()->isChecked());

    // Made only after the box has taken over the stored value, so the count below covers the two
    // clicks alone.
    QSignalSpy toggled(&rig.panel(), &OptionsPanel::quietWhenFullScreenToggled);
    rig.quiet()->click();
    QVERIFY(!settings.readQuietWhenFullScreen());
    rig.quiet()->click();
    QVERIFY(settings.readQuietWhenFullScreen());
    QCOMPARE(toggled.count(), 2);
    // The first index is the emission, the second its argument. The box was checked, so the first
    // click reports false and the second true.
    QCOMPARE(toggled[0][0].toBool(), false);
    QCOMPARE(toggled[1][0].toBool(), true);
    // The start-at-login box is a record of its own.
    QVERIFY(!QFile::exists(entryPath(Edition::Workstation)));
}

QTEST_MAIN(OptionsCheckBoxesTest)
#include "test_options_check_boxes.moc"
