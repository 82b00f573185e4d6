// The live session recorded as EDF+ through the online export button, read
// back by MNE-Python: the values the simulated device sent and the events.
#include "LiveRig.h"
#include "live/LivePacket.h"
#include "live/ui/LiveBottomBar.h"
#include "recording/LiveRecording.h"
#include "support/EdfReadBack.h"
#include "support/QuietPlatformWarnings.h"
#include "ui/controls/LedSpeedButton.h"
#include "ui/windows/MessageWindow.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>

using namespace myovera;
using namespace myovera::test;

namespace {

// The values with the marks for "no sample" left out and repeats joined.
QList<int> distinctValues(const QList<int>& values) {
    QList<int> distinct;
    for (const int v : values) {
        // Compares with the last value kept, not the one just before, so a gap between equal
        // values joins them too: 3, 3, NoSample, 3, 4 becomes 3, 4.
        if (v != EdfFile::NoSample && (distinct.isEmpty() || distinct.last() != v))
            distinct << v;
    }
    return distinct;
}

// Rounds because EDF stores scaled numbers, while the values sent are whole. A signal missing from
// the file gives an empty list.
QList<int> signal(const QJsonObject& file, const char* name) {
    QList<int> values;
    for (const QJsonValue& v : file[QStringLiteral("signals")][QLatin1String(name)].toArray())
        values << qRound(v.toDouble());
    return values;
}

} // namespace

// Both tests use the online export button; the file chooser they install decides where the
// recording goes.
class SessionRecordingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    void exportButtonRecordsTheSessionAsEdf();
    void unwritableRecordingIsToldAndEnds();
};

void SessionRecordingTest::exportButtonRecordsTheSessionAsEdf() {
    LiveRig rig;
    rig.reachLiveDisplay();
    rig.choosePage(true);
    rig.run(3000);

    QList<int> sentRms;
    QList<int> sentRisk;
    bool recording = false;
    // Notes what the link delivers, independently of the recording, and only while the flag is
    // set. Static values are capped at 100, as the recorded risk is.
    QObject::connect(&rig.link(), &DeviceLink::livePacket, &rig.link(),
                     [&](const QByteArray& bytes) {
                         const auto packet = decodeLivePacket(bytes);
                         if (!packet || !recording)
                             return;
                         if (packet->kind() == SampleKind::Dynamic)
                             sentRms << packet->EArms;
                         else if (packet->kind() == SampleKind::Static)
                             sentRisk << qMin<int>(packet->StaticValue, 100);
                     });
    const QString file = rig.program.directory.filePath(QStringLiteral("session.edf"));
    rig.live().setExportFileChooser([&] { return file; });
    LedSpeedButton& button = *rig.bottom().onlineExportButton;
    // Set before the click and cleared after the closing one, so packets that arrive during either
    // click are counted as well.
    recording = true;
    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(rig.live().recording().isRecording());
    QVERIFY(!rig.live().onlineExport().isActive()); // no text file meanwhile

    // Leads through the events compared below: static page, dynamic page, then a silence long
    // enough to lose the link and time for it to come back.
    rig.run(10'000);
    rig.choosePage(false);
    rig.run(25'000);
    rig.choosePage(true);
    rig.run(5000);
    rig.device->setSilent(true);
    rig.run(20'000);
    rig.device->setSilent(false);
    rig.run(20'000);
    rig.choosePage(true);
    rig.run(5000);
    QTest::mouseClick(&button, Qt::LeftButton);
    recording = false;
    QVERIFY(!rig.live().recording().isRecording());

    // Read after the second click has ended the recording. An empty result fails here, before two
    // empty lists could compare as equal.
    const QJsonObject read = readEdfBack(file);
    QVERIFY(!read.isEmpty());
    // Both sides are reduced to their changes, so how often a value is repeated does not matter,
    // but a lost, added or reordered change does.
    QCOMPARE(distinctValues(signal(read, "EA(rms)")), distinctValues(sentRms));
    QCOMPARE(distinctValues(signal(read, "Tension risk")), distinctValues(sentRisk));
    QStringList events;
    for (const QJsonValue& a : read[QStringLiteral("annotations")].toArray())
        events << a[1].toString();
    // Keeps the first of each text, so the order is that of first appearance and a repeated page
    // event counts once.
    events.removeDuplicates();
    QCOMPARE(events, QStringList({"Display: static page", "Display: dynamic page", "Link lost",
                                  "Link back", "End"}));
}

void SessionRecordingTest::unwritableRecordingIsToldAndEnds() {
    LiveRig rig;
    rig.reachLiveDisplay();
    rig.choosePage(true);
    // The folder does not exist, so the file cannot be created.
    rig.live().setExportFileChooser([] { return QStringLiteral("/nonexistent/session.edf"); });
    LedSpeedButton& button = *rig.bottom().onlineExportButton;
    QTest::mouseClick(&button, Qt::LeftButton);
    // The button has to come up again, or it would show a recording that never began.
    QVERIFY(!button.isDown());
    QVERIFY(!rig.live().recording().isRecording());
    QCOMPARE(rig.program->messageWindow().messageLabel->text(),
             rig.texts()[msg::ExportCreateErrorAlarm]);
}

QTEST_MAIN(SessionRecordingTest)
#include "test_session_recording.moc"
