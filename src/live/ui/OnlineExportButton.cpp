// ThSpeedButt_OnlineDatSave: every click toggles the export of the dynamic
// samples into a text file.
#include "LiveDisplay.h"

#include "LiveBottomBar.h"
#include "i18n/MessageCatalogue.h"
#include "ui/controls/LedSpeedButton.h"
#include "workflow/UserDialogs.h"

#include <QLocale>

namespace myovera {

void LiveDisplay::exportButtonClicked() {
    LedSpeedButton& button = *bottom_.ThSpeedButt_OnlineDatSave;
    if (!button.isDown()) {
        export_.setActive(false); // the file stays open for the next start
        return;
    }
    const WorkingTexts& texts = c_.texts;
    const bool reuse = export_.canReuse() &&
                       c_.dialogs.askQuestion(texts[msg::ExportReuseFileQuestion],
                                              texts[msg::YesButton], texts[msg::NoButton]) == 1;
    bool cancelled = false;
    if (openOnlineExport(reuse, cancelled)) {
        export_.setActive(true);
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
    return export_.open(fileName, now(), QLocale());
}

} // namespace myovera
