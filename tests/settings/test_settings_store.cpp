// The per-user settings: defaults, value names and the remembered ports.
#include "settings/SettingsStore.h"
#include "ui/ExportFileDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <memory>

using namespace myovera;

// Runs a SettingsStore on a real INI file in a temporary folder that init makes anew for each test
// function and data row. The tests reach that file from two sides: they write through store_ and
// read the plain keys with a second QSettings, or they put plain values in through settings_ and
// ask store_ for them. That pins down both the key names and how missing or odd values are read.
// Fitting the window position needs no stored value at all, and the export folder is tested
// through exportStartFolder, which takes the store.
class SettingsStoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void emptyStoreGivesDefaults();
    void valuesRoundTripUnderTheirNames();
    void languageThatIsNotANumberCountsAsMissing();
    void positionReadStopsAtTheFirstMissingValue();
    void positionOffTheScreenMovesTo10_10_data();
    void positionOffTheScreenMovesTo10_10();
    void rememberedPortsRotate_data();
    void rememberedPortsRotate();
    void readsSeeChangesMadeByAnotherInstance();
    void exportsStartInTheLastFolderWhileItExists();

private:
    QStringList ports() const;

    // The order of these three matters: members are destroyed from the last to the first, so the
    // store goes before the QSettings it was built on, and that one, which may still write on
    // destruction, goes before its folder.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QSettings> settings_;
    std::unique_ptr<SettingsStore> store_;
};

// Qt Test calls this before every test function and again before every data row, so no value leaks
// from one row into the next.
void SettingsStoreTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    settings_ = std::make_unique<QSettings>(dir_->filePath(QStringLiteral("Myovera.conf")),
                                            QSettings::IniFormat);
    store_ = std::make_unique<SettingsStore>(*settings_);
}

// The remembered ports with the most recent first; the slots count from 1.
QStringList SettingsStoreTest::ports() const {
    return {store_->readLastWorkingPort(1), store_->readLastWorkingPort(2),
            store_->readLastWorkingPort(3)};
}

void SettingsStoreTest::emptyStoreGivesDefaults() {
    // Language and quiet time are optionals: a missing value stays distinguishable from any stored
    // number or time.
    QVERIFY(!store_->readLanguage());
    QCOMPARE(store_->readDatabasePath(), QString());
    QCOMPARE(store_->readLastUser(), QString());
    QCOMPARE(store_->readMiniWindowPos(), (MiniWindowPos{25, 25}));
    QVERIFY(!store_->readQuietTime());
    QVERIFY(!store_->readQuietWhenFullScreen());
    QCOMPARE(ports(), QStringList({QString(), QString(), QString()}));
    // Only slots 1 to 3 exist; the numbers just outside give an empty name instead of failing.
    QCOMPARE(store_->readLastWorkingPort(0), QString());
    QCOMPARE(store_->readLastWorkingPort(4), QString());
}

void SettingsStoreTest::valuesRoundTripUnderTheirNames() {
    QVERIFY(store_->writeLanguage(3));
    QVERIFY(
        store_->writeDatabasePath(QString::fromUtf8("/home/jörg/Praxis Daten/Myovera_V_1_0.db")));
    QVERIFY(store_->writeLastUser(QString::fromUtf8("Dr. Müller")));
    QVERIFY(store_->writeExportFolder(QString::fromUtf8("/home/jörg/Berichte")));
    QVERIFY(store_->writeMiniWindowPos(300, 400));
    QVERIFY(store_->rememberWorkingPort(QStringLiteral("rfcomm0")));
    // 15:30 at 3600 seconds east of UTC is 14:30 UTC, the form expected in the file below.
    const QDateTime quietEnd(QDate(2026, 12, 14), QTime(15, 30), QTimeZone(3600));
    QVERIFY(store_->writeQuietTime(SettingsStore::QuietTimeRecord{quietEnd, false}));
    QVERIFY(store_->writeQuietWhenFullScreen(true));

    QSettings reread(dir_->filePath(QStringLiteral("Myovera.conf")), QSettings::IniFormat);
    QCOMPARE(reread.value(QStringLiteral("Language")).toInt(), 3);
    QCOMPARE(reread.value(QStringLiteral("Database")).toString(),
             QString::fromUtf8("/home/jörg/Praxis Daten/Myovera_V_1_0.db"));
    QCOMPARE(reread.value(QStringLiteral("LastUser")).toString(), QString::fromUtf8("Dr. Müller"));
    QCOMPARE(reread.value(QStringLiteral("LastExportFolder")).toString(),
             QString::fromUtf8("/home/jörg/Berichte"));
    // The arguments of writeMiniWindowPos are top, then left: 300 and 400 would land in each
    // other's keys if swapped.
    QCOMPARE(reread.value(QStringLiteral("WindowPos.Top")).toInt(), 300);
    QCOMPARE(reread.value(QStringLiteral("WindowPos.Left")).toInt(), 400);
    QCOMPARE(reread.value(QStringLiteral("LastWorkingCPort1")).toString(),
             QStringLiteral("rfcomm0"));
    QCOMPARE(reread.value(QStringLiteral("QuietTimeEnd")).toString(),
             QStringLiteral("2026-12-14T14:30:00Z"));
    QCOMPARE(reread.value(QStringLiteral("QuietWhenFullScreen")).toInt(), 1);
    // QDateTime compares moments, not clock faces, so this holds even if the time comes back in
    // UTC.
    QCOMPARE(store_->readQuietTime()->end, quietEnd);
    QVERIFY(store_->readQuietWhenFullScreen());
    QVERIFY(store_->writeQuietTime(SettingsStore::QuietTimeRecord{{}, true}));
    QCOMPARE(store_->readQuietTime()->openEnded, true);
    // Writing nullopt clears the record just written, so that the read finds none.
    QVERIFY(store_->writeQuietTime(std::nullopt));
    QVERIFY(!store_->readQuietTime());
    // It names the last examiner and where the patient data lie: its owner's alone.
    QCOMPARE(QFileInfo(dir_->filePath(QStringLiteral("Myovera.conf"))).permissions() &
                 ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Text gives no value rather than the 0 that a plain conversion to int would yield, while a number
// comes back uninterpreted.
void SettingsStoreTest::languageThatIsNotANumberCountsAsMissing() {
    settings_->setValue(QStringLiteral("Language"), QStringLiteral("english"));
    QVERIFY(!store_->readLanguage());
    settings_->setValue(QStringLiteral("Language"), 7); // stands for German, kept as it is
    QCOMPARE(store_->readLanguage(), std::optional<int>(7));
}

// Top is read before left. With only top stored, left falls back to 25; with top missing, the
// stored left of 300 is ignored as well, so the result is 25, 25 and not 25, 300.
void SettingsStoreTest::positionReadStopsAtTheFirstMissingValue() {
    settings_->setValue(QStringLiteral("WindowPos.Top"), 200);
    QCOMPARE(store_->readMiniWindowPos(), (MiniWindowPos{200, 25}));
    settings_->remove(QStringLiteral("WindowPos.Top"));
    settings_->setValue(QStringLiteral("WindowPos.Left"), 300);
    QCOMPARE(store_->readMiniWindowPos(), (MiniWindowPos{25, 25}));
}

// The window fits while left + 195 <= 1280 and top + 170 <= 1024. The greatest left is therefore
// 1085 and the greatest top 854; each edge is tried at that value and one pixel beyond.
void SettingsStoreTest::positionOffTheScreenMovesTo10_10_data() {
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("kept");
    // Screen 1280 x 1024: the window (195 x 170) must fit.
    QTest::newRow("inside") << 500 << 600 << true;
    QTest::newRow("right edge exactly") << 100 << 1280 - 195 << true;
    QTest::newRow("one pixel too far right") << 100 << 1280 - 194 << false;
    QTest::newRow("bottom edge exactly") << 1024 - 170 << 100 << true;
    QTest::newRow("one pixel too low") << 1024 - 169 << 100 << false;
    QTest::newRow("former second monitor") << 200 << 2500 << false;
}

// One coordinate out of range replaces both: top 100 with left 1086 becomes 10, 10, not 100, 10.
void SettingsStoreTest::positionOffTheScreenMovesTo10_10() {
    QFETCH(int, top);
    QFETCH(int, left);
    QFETCH(bool, kept);
    const MiniWindowPos stored{top, left};
    const MiniWindowPos expected = kept ? stored : MiniWindowPos{10, 10};
    QCOMPARE(stored.fittedTo(QSize(1280, 1024)), expected);
}

// The lists run from newest to oldest. A known port moves to the front and those before it slip
// back by one, so finding COM9 gives COM9, COM3, COM7. An unknown one shifts all three, and COM9
// falls out.
void SettingsStoreTest::rememberedPortsRotate_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QStringList>("after");
    const QStringList list = {"COM3", "COM7", "COM9"};
    QTest::newRow("second moves to the front")
        << list << "COM7" << QStringList{"COM7", "COM3", "COM9"};
    QTest::newRow("third moves to the front")
        << list << "COM9" << QStringList{"COM9", "COM3", "COM7"};
    QTest::newRow("new port pushes the oldest out")
        << list << "COM4" << QStringList{"COM4", "COM3", "COM7"};
    QTest::newRow("newest stays") << list << "COM3" << list;
    // Differing only in case makes it a new port: COM3 stays in the list beside com3, and COM9 is
    // dropped.
    QTest::newRow("names compare exactly") << list << "com3" << QStringList{"com3", "COM3", "COM7"};
    QTest::newRow("empty list fills from the front")
        << QStringList{"", "", ""} << "ttyUSB0" << QStringList{"ttyUSB0", "", ""};
}

void SettingsStoreTest::rememberedPortsRotate() {
    QFETCH(QStringList, before);
    QFETCH(QString, found);
    QFETCH(QStringList, after);
    for (int i = 0; i < 3; ++i) {
        // Empty names are not written, so the row with the empty list starts from missing keys, as
        // on a first run.
        if (!before[i].isEmpty())
            settings_->setValue(QStringLiteral("LastWorkingCPort%1").arg(i + 1), before[i]);
    }
    QVERIFY(store_->rememberWorkingPort(found));
    QCOMPARE(ports(), after);
}

void SettingsStoreTest::readsSeeChangesMadeByAnotherInstance() {
    // The other edition writes through its own settings object.
    QSettings other(dir_->filePath(QStringLiteral("Myovera.conf")), QSettings::IniFormat);
    // Reading before the change matters: a store that kept this first answer would fail the second
    // read.
    QCOMPARE(store_->readLastUser(), QString());
    other.setValue(QStringLiteral("LastUser"), QStringLiteral("Anna"));
    other.sync();
    QCOMPARE(store_->readLastUser(), QStringLiteral("Anna"));
}

void SettingsStoreTest::exportsStartInTheLastFolderWhileItExists() {
    QStandardPaths::setTestModeEnabled(true);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The expected folder is worked out on the spot, since a machine may lack a documents folder;
    // home then takes its place.
    const QString fallback = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    QCOMPARE(exportStartFolder(*store_), fallback); // nothing exported yet

    // Held by pointer so that the folder can be deleted in mid-test while the store still
    // remembers its path.
    auto exported = std::make_unique<QTemporaryDir>();
    QVERIFY(store_->writeExportFolder(exported->path()));
    QCOMPARE(exportStartFolder(*store_), exported->path());
    const QString gone = exported->path();
    exported.reset();
    QVERIFY(!QFileInfo::exists(gone));
    QCOMPARE(exportStartFolder(*store_), fallback);
}

// Runs with a QCoreApplication only, so no test here may create a widget.
QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "test_settings_store.moc"
