/*
 * Puts the text editor above its buttons and carries out what they ask. The file buttons meet in
 * exportAs, which gets a path from chooseFile_, hands the document to the writer for the type,
 * then emits exported or shows the error. Preview and printing set up a printer for the one call
 * and draw through printReport, while storing only goes out as saveRequested. All work on the
 * editor's own document, which rtfPictures_ follows from construction on.
 */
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

// rtfPictures_ keeps a reference to the document of reportEditor, so reportEditor must stay
// declared before it and must keep this document. On destruction rtfPictures_ goes first, as a
// member, and the editor later, as a child widget.
ReportEditorPanel::ReportEditorPanel(const WorkingTexts& texts, UserDialogs& dialogs, Clock& clock,
                                     SettingsStore& settings, QWidget* parent)
    : QFrame(parent), reportEditor(new ReportEditor(this)),
      rtfButton(panellook::makeButton(this, "PDJXPButton_Save_RTF")),
      htmlButton(panellook::makeButton(this, "PDJXPButton_Save_HTML")),
      pdfButton(panellook::makeButton(this, "PDJXPButton_Save_PDF")),
      saveToDatabaseButton(panellook::makeButton(this, "PDJXPButt_SaveToDB")),
      printPreviewButton(panellook::makeButton(this, "PDJXPButton_PrintPreview")),
      printButton(panellook::makeButton(this, "PDJXPButton_Print")), texts_(texts),
      dialogs_(dialogs), clock_(clock), rtfPictures_(*reportEditor->document()) {
    setObjectName(QStringLiteral("Panel_ContainerBericht"));
    panellook::styleContainer(*this);
    reportEditor->setFixedSize(EditorSize);
    // The 28 are the layout's left and right margins of 14 each: 766 + 28 = 794.
    setFixedWidth(EditorSize.width() + 28);

    // Two rows of three, in reading order: the files, then the database and
    // the paper.
    auto* buttons = new QGridLayout;
    buttons->setSpacing(6);
    const QList<QPushButton*> order{rtfButton,          htmlButton, pdfButton, saveToDatabaseButton,
                                    printPreviewButton, printButton};
    // Index 4, the preview button, lands in row 4 / 3 = 1, column 4 % 3 = 1.
    for (int i = 0; i < order.size(); ++i)
        buttons->addWidget(order[i], i / 3, i % 3);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(8);
    layout->addWidget(reportEditor);
    layout->addLayout(buttons);

    connect(rtfButton, &QPushButton::clicked, this, [this] { exportAs(FileType::Rtf); });
    connect(htmlButton, &QPushButton::clicked, this, [this] { exportAs(FileType::Html); });
    connect(pdfButton, &QPushButton::clicked, this, [this] { exportAs(FileType::Pdf); });
    connect(saveToDatabaseButton, &QPushButton::clicked, this, &ReportEditorPanel::saveRequested);
    connect(printPreviewButton, &QPushButton::clicked, this, &ReportEditorPanel::printPreview);
    connect(printButton, &QPushButton::clicked, this, &ReportEditorPanel::print);
    // The default chooser holds settings by reference, so the store must outlive the panel. It
    // passes a single filter, so the dialog offers no other file type.
    chooseFile_ = [this, &settings](const QString& title, const QString& proposedName,
                                    const QString& filter) {
        return chooseExportFile(window(), settings, title, proposedName, {filter}).path;
    };
    retranslate(texts);
}

QTextDocument& ReportEditorPanel::document() {
    return *reportEditor->document();
}

void ReportEditorPanel::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    reportEditor->setFocus();
}

void ReportEditorPanel::setDatabaseButtonVisible(bool visible) {
    saveToDatabaseButton->setVisible(visible);
}

void ReportEditorPanel::retranslate(const WorkingTexts& texts) {
    reportEditor->setAccessibleName(texts[msg::ReportEditorName]);
    rtfButton->setText(texts[msg::SaveRtfButton]);
    htmlButton->setText(texts[msg::SaveHtmlButton]);
    pdfButton->setText(texts[msg::SavePdfButton]);
    saveToDatabaseButton->setText(texts[msg::SaveReportButton]);
    printPreviewButton->setText(texts[msg::PrintPreviewButton]);
    printButton->setText(texts[msg::PrintButton]);
}

void ReportEditorPanel::exportAs(FileType type) {
    // Rows stand in the order of FileType, whose value is the index: Html is 1 and takes the
    // second row. A new type needs its row here and its case below.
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
        written = writeReportRtfDrawnAhead(path, rtfPictures_, error);
        break;
    case FileType::Html:
        written = writeReportHtml(path, document(), error);
        break;
    case FileType::Pdf:
        written = writeReportPdf(path, document(), error);
        break;
    }
    if (!written) {
        // Both values go into one arg call, so a %1 or %2 inside the path is left as it is.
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
    // The preview uses printer until it closes, so printer is declared first and destroyed last.
    QPrintPreviewDialog preview(&printer, window());
    preview.setWindowState(Qt::WindowMaximized);
    // The preview asks again whenever its pages must be laid out anew, so the report is drawn
    // afresh for the page setup of the moment.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { printReport(document(), *target); });
    preview.exec();
}

void ReportEditorPanel::print() {
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens, so that the user starts from the report's layout and can still
    // change it.
    printer.setPageLayout(reportPageLayout());
    QPrintDialog dialog(&printer, window());
    if (dialog.exec() == QDialog::Accepted)
        printReport(document(), printer);
}

} // namespace myovera
