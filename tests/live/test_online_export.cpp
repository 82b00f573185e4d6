// The online export file: header and data lines, and what happens when the
// file cannot be written.
//
// The golden file holds the exact bytes (Windows character set, CR LF) for
// French texts under the French locale. To refresh it after a deliberate
// format change, run the test with MYOVERA_REFRESH_GOLDEN=1 set; it rewrites
// tests/live/golden/online_export_fr.txt in the source tree. Review the diff.
#include "i18n/MessageCatalogue.h"
#include "live/LiveState.h"
#include "live/OnlineExport.h"
#include "live/OnlineExportFormat.h"
#include "support/GoldenFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace myovera;
using namespace myovera::test;

namespace {

// A fixed creation time keeps the header the same on every run, which a comparison byte by byte
// needs.
const QDateTime Created(QDate(2008, 2, 24), QTime(14, 5, 7));

// Opened without text mode, so CR LF arrives unchanged. A file that cannot be opened reads as
// empty and makes the comparison that follows fail.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The tests share the filled texts and one temporary directory but each builds its own
// OnlineExport. Since opening an existing file appends to it, every test must keep to its own file
// name. Success and failure are reported through the return values of open and appendLine, which
// the tests check at each step.
class OnlineExportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void fileMatchesTheGoldenFile();
    void dataLineFormat_data();
    void dataLineFormat();
    void reopeningAppendsToWhatIsThere();
    void fileThatCannotBeCreatedIsReported_data();
    void fileThatCannotBeCreatedIsReported();
    void removedDirectoryIsReportedAndTheExportGoesOn();

private:
    MessageCatalogue catalogue_{MessageCatalogue::Edition::Workstation};
    WorkingTexts texts_;
    QTemporaryDir dir_;
};

// Qt Test runs this before all other slots and skips them if it fails, so they can count on the
// directory and the French texts.
void OnlineExportTest::initTestCase() {
    QVERIFY(dir_.isValid());
    texts_.fill(catalogue_, LanguageIndex::French);
}

void OnlineExportTest::fileMatchesTheGoldenFile() {
    const QString path = dir_.filePath(QStringLiteral("golden.txt"));
    {
        // The inner block destroys the exporter, and with it its hold on the file, before the
        // bytes are read.
        OnlineExport exporter(texts_);
        QVERIFY(exporter.open(path, Created, QLocale(QLocale::French, QLocale::France)));
        QVERIFY(exporter.appendLine(QTime(14, 5, 9, 120), {512, 98, 63}));
        // 16383 is the largest 14-bit value and 255 the largest byte, so the golden file also
        // covers the widest numbers.
        QVERIFY(exporter.appendLine(QTime(0, 0, 0, 5), {16383, 0, 255}));
    }
    const QByteArray written = readAll(path);
    // The written bytes are also passed to goldenFile, which needs them when the golden file is to
    // be refreshed.
    QCOMPARE(written,
             goldenFile(QStringLiteral(MYOVERA_LIVE_GOLDEN_DIR "/online_export_fr.txt"), written));
}

void OnlineExportTest::dataLineFormat_data() {
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("rms");
    QTest::addColumn<int>("rel");
    QTest::addColumn<int>("mf");
    QTest::addColumn<QString>("line");
    // Hour, minute, second and millisecond are separate columns without leading zeros:
    // 14:05:09.120 starts the line as 14, 5, 9, 120, followed by the three values, with tabs
    // between.
    QTest::newRow("plain numbers")
        << QTime(14, 5, 9, 120) << 512 << 98 << 63 << QStringLiteral("14\t5\t9\t120\t512\t98\t63");
    QTest::newRow("midnight, largest values") << QTime(0, 0, 0, 0) << 16383 << 16383 << 255
                                              << QStringLiteral("0\t0\t0\t0\t16383\t16383\t255");
}

void OnlineExportTest::dataLineFormat() {
    QFETCH(QTime, time);
    QFETCH(int, rms);
    QFETCH(int, rel);
    QFETCH(int, mf);
    QFETCH(QString, line);
    QCOMPARE(onlineExportLine(time, {quint16(rms), quint16(rel), quint8(mf)}), line);
}

void OnlineExportTest::reopeningAppendsToWhatIsThere() {
    const QString path = dir_.filePath(QStringLiteral("again.txt"));
    const QLocale locale(QLocale::French, QLocale::France);
    OnlineExport exporter(texts_);
    // Nothing can be reused until a file has been named through open.
    QVERIFY(!exporter.canReuse());
    QVERIFY(exporter.open(path, Created, locale));
    QVERIFY(exporter.appendLine(QTime(10, 0), {1, 2, 3}));
    // Reading while the exporter is still open shows that each line reaches the disk at once and
    // is not held back in a buffer.
    const QByteArray first = readAll(path); // already on disk, file still open
    QVERIFY(first.endsWith("10\t0\t0\t0\t1\t2\t3\r\n"));

    QVERIFY(exporter.canReuse());
    QVERIFY(exporter.open(exporter.namedFile(), Created, locale));
    QVERIFY(exporter.appendLine(QTime(11, 0), {4, 5, 6}));
    const QByteArray both = readAll(path);
    // The earlier bytes must be untouched, so reopening may neither truncate nor overwrite.
    QVERIFY(both.startsWith(first));
    QVERIFY(both.endsWith("11\t0\t0\t0\t4\t5\t6\r\n"));

    exporter.forgetNamedFile();
    QVERIFY(!exporter.canReuse());
}

void OnlineExportTest::fileThatCannotBeCreatedIsReported_data() {
    QTest::addColumn<QString>("path");
    // The directory gone is never created, and open does not create it either.
    QTest::newRow("missing directory") << dir_.filePath(QStringLiteral("gone/export.txt"));
    // This Linux device can be opened, but every write to it fails for lack of space. It shows
    // that open must report a failed write, not just a failed opening.
    QTest::newRow("disk full") << QStringLiteral("/dev/full");
}

void OnlineExportTest::fileThatCannotBeCreatedIsReported() {
    QFETCH(QString, path);
    if (path.startsWith(QLatin1String("/dev/")) && !QFile::exists(path))
        QSKIP("no /dev/full on this system");
    // Qt warns about seeking on this device. The message is expected here, and the test would also
    // fail if it did not appear.
    if (path.startsWith(QLatin1String("/dev/")))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("seek")));
    OnlineExport exporter(texts_);
    QVERIFY(!exporter.open(path, Created, QLocale::c()));
    QVERIFY(!exporter.appendLine(QTime(12, 0), {1, 2, 3}));
    // The name is kept even though opening failed.
    QCOMPARE(exporter.namedFile(), path);
}

void OnlineExportTest::removedDirectoryIsReportedAndTheExportGoesOn() {
    QTemporaryDir removed;
    const QString path = QDir(removed.path()).filePath(QStringLiteral("export.txt"));
    OnlineExport exporter(texts_);
    QVERIFY(exporter.open(path, Created, QLocale::c()));
    QVERIFY(exporter.appendLine(QTime(12, 0), {1, 2, 3}));
    // On Unix an open file survives the removal of its name, so a write to the old handle could
    // still succeed. The two calls below must report failure all the same, the second no less than
    // the first.
    QVERIFY(removed.remove());

    QVERIFY(!exporter.appendLine(QTime(12, 0, 1), {1, 2, 3}));
    QVERIFY(!exporter.appendLine(QTime(12, 0, 2), {1, 2, 3}));

    // A new file takes the export up again.
    const QString elsewhere = dir_.filePath(QStringLiteral("elsewhere.txt"));
    // The same exporter is used again, so an earlier failure must not block a new file.
    QVERIFY(exporter.open(elsewhere, Created, QLocale::c()));
    QVERIFY(exporter.appendLine(QTime(12, 0, 3), {7, 8, 9}));
    QVERIFY(readAll(elsewhere).endsWith("12\t0\t3\t0\t7\t8\t9\r\n"));
}

QTEST_GUILESS_MAIN(OnlineExportTest)
#include "test_online_export.moc"
