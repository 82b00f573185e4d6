#include "ReportEditorPanel.h"

#include "ReportEditor.h"
#include "i18n/MessageCatalogue.h"
#include "platform/Clock.h"
#include "reports/ReportFiles.h"
#include "reports/ReportHtml.h"
#include "reports/ReportPdf.h"
#include "reports/ReportRtf.h"
#include "ui/ExportFileDialog.h"
#include "ui/panels/PanelLook.h"
#include "workflow/UserDialogs.h"

#include <QDir>
#include <QGridLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace myovera {

namespace {

constexpr QSize EditorSize{766, 353};

struct FileTypeTexts {
    msg::Id title;
    const char* suffix;
    const char* filter;
};

} // namespace

ReportEditorPanel::ReportEditorPanel(const WorkingTexts& texts, UserDialogs& dialogs, Clock& clock,
                                     SettingsStore& settings, QWidget* parent)
    : QFrame(parent), RichViewEdit_Report(new ReportEditor(this)),
      PDJXPButton_Save_RTF(panellook::makeButton(this, "PDJXPButton_Save_RTF")),
      PDJXPButton_Save_HTML(panellook::makeButton(this, "PDJXPButton_Save_HTML")),
      PDJXPButton_Save_PDF(panellook::makeButton(this, "PDJXPButton_Save_PDF")),
      PDJXPButt_SaveToDB(panellook::makeButton(this, "PDJXPButt_SaveToDB")),
      PDJXPButton_PrintPreview(panellook::makeButton(this, "PDJXPButton_PrintPreview")),
      PDJXPButton_Print(panellook::makeButton(this, "PDJXPButton_Print")), texts_(texts),
      dialogs_(dialogs), clock_(clock) {
    setObjectName(QStringLiteral("Panel_ContainerBericht"));
    panellook::styleContainer(*this);
    RichViewEdit_Report->setFixedSize(EditorSize);
    setFixedWidth(EditorSize.width() + 28);

    // Two rows of three, in reading order: the files, then the database and
    // the paper.
    auto* buttons = new QGridLayout;
    buttons->setSpacing(6);
    const QList<QPushButton*> order{PDJXPButton_Save_RTF,     PDJXPButton_Save_HTML,
                                    PDJXPButton_Save_PDF,     PDJXPButt_SaveToDB,
                                    PDJXPButton_PrintPreview, PDJXPButton_Print};
    for (int i = 0; i < order.size(); ++i)
        buttons->addWidget(order[i], i / 3, i % 3);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(8);
    layout->addWidget(RichViewEdit_Report);
    layout->addLayout(buttons);

    connect(PDJXPButton_Save_RTF, &QPushButton::clicked, this, [this] { exportAs(FileType::Rtf); });
    connect(PDJXPButton_Save_HTML, &QPushButton::clicked, this,
            [this] { exportAs(FileType::Html); });
    connect(PDJXPButton_Save_PDF, &QPushButton::clicked, this, [this] { exportAs(FileType::Pdf); });
    connect(PDJXPButt_SaveToDB, &QPushButton::clicked, this, &ReportEditorPanel::saveRequested);
    connect(PDJXPButton_PrintPreview, &QPushButton::clicked, this,
            &ReportEditorPanel::printPreview);
    connect(PDJXPButton_Print, &QPushButton::clicked, this, &ReportEditorPanel::print);
    chooseFile_ = [this, &settings](const QString& title, const QString& proposedName,
                                    const QString& filter) {
        return chooseExportFile(window(), settings, title, proposedName, {filter}).path;
    };
    retranslate(texts);
}

QTextDocument& ReportEditorPanel::document() {
    return *RichViewEdit_Report->document();
}

void ReportEditorPanel::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    RichViewEdit_Report->setFocus();
}

void ReportEditorPanel::setDatabaseButtonVisible(bool visible) {
    PDJXPButt_SaveToDB->setVisible(visible);
}

void ReportEditorPanel::retranslate(const WorkingTexts& texts) {
    RichViewEdit_Report->setAccessibleName(texts[msg::ReportEditorName]);
    PDJXPButton_Save_RTF->setText(texts[msg::SaveRtfButton]);
    PDJXPButton_Save_HTML->setText(texts[msg::SaveHtmlButton]);
    PDJXPButton_Save_PDF->setText(texts[msg::SavePdfButton]);
    PDJXPButt_SaveToDB->setText(texts[msg::SaveReportButton]);
    PDJXPButton_PrintPreview->setText(texts[msg::PrintPreviewButton]);
    PDJXPButton_Print->setText(texts[msg::PrintButton]);
}

void ReportEditorPanel::exportAs(FileType type) {
    static const FileTypeTexts Types[] = {
        {msg::SaveRtfDialogTitle, ".rtf", "Rich Text Format (*.rtf)"},
        {msg::SaveHtmlDialogTitle, ".html", "HTML (*.html *.htm)"},
        {msg::SavePdfDialogTitle, ".pdf", "PDF (*.pdf)"},
    };
    const FileTypeTexts& chosen = Types[int(type)];
    const QString path =
        chooseFile_(texts_[chosen.title],
                    proposedExportFileName(clock_.now().date()) + QLatin1String(chosen.suffix),
                    QLatin1String(chosen.filter));
    if (path.isEmpty())
        return;
    QString error;
    bool written = false;
    switch (type) {
    case FileType::Rtf:
        written = writeReportRtf(path, document(), error);
        break;
    case FileType::Html:
        written = writeReportHtml(path, document(), error);
        break;
    case FileType::Pdf:
        written = writeReportPdf(path, document(), error);
        break;
    }
    if (!written) {
        dialogs_.showMessageAndWait(
            texts_[msg::ReportExportFailedMessage].arg(QDir::toNativeSeparators(path), error),
            MessageKind::Alarm);
        return;
    }
    Q_EMIT exported();
}

void ReportEditorPanel::printPreview() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(reportPageLayout());
    QPageSetupDialog setup(&printer, window());
    if (setup.exec() != QDialog::Accepted)
        return;
    QPrintPreviewDialog preview(&printer, window());
    preview.setWindowState(Qt::WindowMaximized);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { printReport(document(), *target); });
    preview.exec();
}

void ReportEditorPanel::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(reportPageLayout());
    QPrintDialog dialog(&printer, window());
    if (dialog.exec() == QDialog::Accepted)
        printReport(document(), printer);
}

} // namespace myovera
