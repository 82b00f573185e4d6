// ThSpeedButt_OnlineDatSave: every click toggles the export of the dynamic
// samples into a text file, or the recording of the session as EDF+.
#include "LiveDisplay.h"

#include "LiveBottomBar.h"
#include "i18n/MessageCatalogue.h"
#include "live/LiveState.h"
#include "platform/Clock.h"
#include "ui/controls/LedSpeedButton.h"
#include "workflow/UserDialogs.h"

#include <QLocale>

namespace myovera {

namespace {

bool isRecordingFile(const QString& fileName) {
    return fileName.endsWith(QLatin1String(".edf"), Qt::CaseInsensitive);
}

} // namespace

void LiveDisplay::exportButtonClicked() {
    LedSpeedButton& button = *bottom_.onlineExportButton;
    if (!button.isDown()) {
        export_.setActive(false); // the file stays open for the next start
        // A recording cannot be continued: it ends.
        if (!finishRecording())
            recordingFailed();
        return;
    }
    const WorkingTexts& texts = c_.texts;
    const bool reuse = export_.canReuse() &&
                       c_.dialogs.askQuestion(texts[msg::ExportReuseFileQuestion],
                                              texts[msg::YesButton], texts[msg::NoButton]) == 1;
    bool cancelled = false;
    if (openOnlineExport(reuse, cancelled)) {
        export_.setActive(!recording_.isRecording());
        return;
    }
    button.setDown(false);
    if (!cancelled)
        c_.dialogs.showMessage(texts[msg::ExportCreateErrorAlarm], 10, true, MessageKind::Alarm,
                               true);
}

bool LiveDisplay::openOnlineExport(bool reuse, bool& cancelled) {
    export_.close();
    QString fileName = export_.namedFile();
    if (!reuse) {
        fileName = chooseExportFile_();
        if (fileName.isEmpty()) {
            export_.forgetNamedFile();
            cancelled = true;
            return false;
        }
    }
    if (isRecordingFile(fileName)) {
        // The save dialog asked before an existing file is replaced.
        return recording_.start(fileName, c_.clock.tickMs(), now(),
                                EdfIdentity{{}, {}, {}, {}, QStringLiteral("Myovera")});
    }
    return export_.open(fileName, now(), QLocale());
}

// Every live quantity goes into the recording when it arrives; the
// recording puts it on its time grid.
void LiveDisplay::recordLiveUpdate(const LiveUpdate& update) {
    if (!recording_.isRecording())
        return;
    const qint64 tick = c_.clock.tickMs();
    bool written = true;
    switch (update.kind) {
    case SampleKind::Static:
        written = recording_.addStatic(tick, live_.StaticValue);
        break;
    case SampleKind::Dynamic:
        written = recording_.addDynamic(tick, DynamicSample{live_.EArms, live_.EArel, live_.MF});
        break;
    case SampleKind::FigureUpdate:
        written = recording_.addTrend(tick, live_.TrendByte);
        break;
    case SampleKind::None:
        break;
    }
    if (!written)
        recordingFailed();
}

// Events in the recording are in English, as the signal names: the file is
// read by programs and people in any language.
void LiveDisplay::annotateRecording(const QString& event) {
    if (recording_.isRecording())
        recording_.annotate(c_.clock.tickMs(), event);
}

void LiveDisplay::advanceRecording() {
    if (recording_.isRecording() && !recording_.advanceTo(c_.clock.tickMs()))
        recordingFailed();
}

bool LiveDisplay::finishRecording() {
    if (!recording_.isRecording())
        return true;
    annotateRecording(QStringLiteral("End"));
    return recording_.finish(c_.clock.tickMs());
}

void LiveDisplay::recordingFailed() {
    bottom_.onlineExportButton->setDown(false);
    c_.dialogs.showMessage(c_.texts[msg::RecordingWriteErrorAlarm].arg(recording_.errorString()),
                           10, false, MessageKind::Alarm, true);
}

} // namespace myovera
