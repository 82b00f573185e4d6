// A recorded live session played back through the simulated device into a
// fresh program on virtual time: the program receives, shows and exports what
// the recorded one did, and the replay speed scales time.
#include "LiveRig.h"
#include "live/LivePacket.h"
#include "live/LiveState.h"
#include "recording/LiveRecording.h"
#include "recording/RecordedSession.h"
#include "support/QuietPlatformWarnings.h"
#include "ui/controls/LedSpeedButton.h"

#include <QCheckBox>
#include <QFile>

using namespace myovera;
using namespace myovera::test;

namespace {

const QDateTime Start(QDate(2026, 12, 14), QTime(10, 0));

// The EA(rms), EA(rel) and MF columns of an online export file, a line each.
QStringList exportedSamples(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList samples;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split('\t');
        bool number = false;
        fields.first().toInt(&number);
        if (number && fields.size() == 7)
            samples << QString::fromLatin1(fields.mid(4).join('\t'));
    }
    return samples;
}

bool isLiveOutputCommand(quint8 command) {
    return command == CmdLiveStatic || command == CmdLiveDynamic;
}

// Writes into an EDF+ recording what the program's link delivers, from the
// first live output the program asks for on: where a replay starts.
class SessionRecorder {
public:
    SessionRecorder(LiveRig& rig, const QString& fileName) {
        const Clock& clock = rig.program.clock;
        QObject::connect(rig.device, &DeviceSimulator::commandReceived, &context_,
                         [this, &clock, fileName](quint8 command) {
                             if (isLiveOutputCommand(command) && !recording.isRecording() &&
                                 recording.recordsWritten() == 0)
                                 QVERIFY(recording.start(fileName, clock.tickMs(), Start, {}));
                         });
        QObject::connect(&rig.link(), &DeviceLink::livePacket, &context_,
                         [this, &clock](const QByteArray& bytes) {
                             const std::optional<LivePacket> packet = decodeLivePacket(bytes);
                             if (!packet || !recording.isRecording())
                                 return;
                             const qint64 now = clock.tickMs();
                             switch (packet->kind()) {
                             case SampleKind::Static:
                                 recording.addStatic(now, qMin<int>(packet->StaticValue, 100));
                                 break;
                             case SampleKind::Dynamic:
                                 recording.addDynamic(
                                     now, DynamicSample{packet->EArms, packet->EArel, packet->MF});
                                 break;
                             case SampleKind::FigureUpdate:
                                 recording.addTrend(now, packet->TrendByte);
                                 break;
                             case SampleKind::None:
                                 break;
                             }
                         });
    }

    LiveRecording recording;

private:
    QObject context_;
};

// The same road in the recorded and in the replayed session: the dynamic
// page with the online export running, four seconds; three seconds of
// static output (the display switch off), four more seconds dynamic.
void playSession(LiveRig& rig, const QString& exportFile) {
    rig.reachLiveDisplay();
    rig.choosePage(true);
    rig.live().setExportFileChooser([exportFile] { return exportFile; });
    QTest::mouseClick(rig.bottom().onlineExportButton, Qt::LeftButton);
    QVERIFY(rig.live().onlineExport().isActive());
    rig.run(4000);
    clickIndicator(rig.pages().dynamicDisplayBox);
    rig.run(3000);
    clickIndicator(rig.pages().dynamicDisplayBox);
    rig.run(4000);
}

} // namespace

class LiveReplayTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    void replayedSessionExportsTheRecordedSamples();
    void replaySpeedScalesTime_data();
    void replaySpeedScalesTime();
};

void LiveReplayTest::replayedSessionExportsTheRecordedSamples() {
    QTemporaryDir dir;
    const QString recordingFile = dir.filePath(QStringLiteral("session.edf"));
    const QString recordedExport = dir.filePath(QStringLiteral("recorded.txt"));
    const QString replayedExport = dir.filePath(QStringLiteral("replayed.txt"));
    constexpr int RecordedTension = 57; // the replaying device's own would be 30
    {
        LiveRig recorded;
        recorded.device->setTension(RecordedTension);
        SessionRecorder recorder(recorded, recordingFile);
        playSession(recorded, recordedExport);
        QVERIFY(recorder.recording.finish(recorded.program.clock.tickMs()));
    }
    const QStringList samples = exportedSamples(recordedExport);
    QVERIFY(samples.size() >= 35); // five a second, eight seconds
    QVERIFY(QSet<QString>(samples.cbegin(), samples.cend()).size() > samples.size() / 2);

    auto session = std::make_shared<RecordedSession>();
    QVERIFY2(session->open(recordingFile), qPrintable(session->errorString()));
    LiveRig replayed;
    replayed.device->setLiveSource(replaySource(session, 1.0));
    playSession(replayed, replayedExport);
    QCOMPARE(exportedSamples(replayedExport), samples);
    QCOMPARE(replayed.window().figure().staticValue(), RecordedTension);
}

void LiveReplayTest::replaySpeedScalesTime_data() {
    QTest::addColumn<int>("speed");
    QTest::newRow("as recorded") << 1;
    QTest::newRow("ten times as fast") << 10;
}

// A minute of dynamic samples whose EA(rms) counts them (MF stays below 0xFE,
// which a live packet cannot carry): the device sends every speed-th, and
// the last about a speed-th of a minute after the replay started.
void LiveReplayTest::replaySpeedScalesTime() {
    QFETCH(int, speed);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("minute.edf"));
    constexpr int Points = 300;
    constexpr qint64 DurationMs = 60'000;
    {
        LiveRecording recording;
        QVERIFY(recording.start(file, 0, Start, {}));
        QVERIFY(recording.addStatic(0, 25));
        QVERIFY(recording.addTrend(0, 45));
        for (int i = 0; i < Points; ++i)
            QVERIFY(recording.addDynamic(
                i * 200, DynamicSample{quint16(i), quint16(1000 + i), quint8(40 + i % 100)}));
        QVERIFY(recording.finish(DurationMs));
    }
    auto session = std::make_shared<RecordedSession>();
    QVERIFY(session->open(file));

    LiveRig rig;
    rig.device->setLiveSource(replaySource(session, speed));
    qint64 startMs = -1;
    QObject context;
    QObject::connect(rig.device, &DeviceSimulator::commandReceived, &context, [&](quint8 command) {
        if (isLiveOutputCommand(command) && startMs < 0)
            startMs = rig.program.clock.tickMs();
    });
    QList<int> counts;
    qint64 lastMs = -1;
    QObject::connect(&rig.link(), &DeviceLink::livePacket, &context, [&](const QByteArray& bytes) {
        const std::optional<LivePacket> packet = decodeLivePacket(bytes);
        if (packet && packet->kind() == SampleKind::Dynamic) {
            counts << packet->EArms;
            QCOMPARE(int(packet->EArel), 1000 + packet->EArms);
            lastMs = rig.program.clock.tickMs();
        }
    });
    rig.reachLiveDisplay();
    rig.choosePage(true);
    rig.run(DurationMs / speed + 1000);

    QVERIFY(startMs >= 0);
    QVERIFY(counts.size() > 10);
    // After the sample that answered the command, the stream's.
    for (int i = 2; i < counts.size(); ++i)
        QCOMPARE(counts[i] - counts[i - 1], speed);
    QVERIFY(counts.last() > Points - 1 - speed);
    QVERIFY2(qAbs(lastMs - startMs - DurationMs / speed) <= 400,
             qPrintable(QString::number(lastMs - startMs)));
}

QTEST_MAIN(LiveReplayTest)
#include "test_live_replay.moc"
