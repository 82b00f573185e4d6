#pragma once

#include "reports/RtfPictures.h"

#include <QFrame>
#include <functional>

class QPushButton;
class QTextDocument;

namespace myovera {

class Clock;
class ReportEditor;
class SettingsStore;
class UserDialogs;
class WorkingTexts;

// Panel_ContainerBericht: the report in its editor, with the buttons that
// export it (RTF, HTML, PDF), store it in the database, preview and print it.
class ReportEditorPanel final : public QFrame {
    Q_OBJECT
public:
    // Asks for the file to write: dialog title, proposed name, file type
    // filter; empty when the user cancelled.
    using FileChooser = std::function<QString(const QString& title, const QString& proposedName,
                                              const QString& filter)>;

    ReportEditorPanel(const WorkingTexts& texts, UserDialogs& dialogs, Clock& clock,
                      SettingsStore& settings, QWidget* parent = nullptr);

    // Tests choose without a dialog.
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    QTextDocument& document();
    void setDatabaseButtonVisible(bool visible);
    void retranslate(const WorkingTexts& texts);

    ReportEditor* reportEditor;
    QPushButton* rtfButton;
    QPushButton* htmlButton;
    QPushButton* pdfButton;
    QPushButton* saveToDatabaseButton;
    QPushButton* printPreviewButton;
    QPushButton* printButton;

protected:
    void showEvent(QShowEvent* event) override; // the caret goes into the editor

Q_SIGNALS:
    // The report went into a file.
    void exported();
    void saveRequested();

private:
    enum class FileType { Rtf, Html, Pdf };
    void exportAs(FileType type);
    void printPreview();
    void print();

    const WorkingTexts& texts_;
    UserDialogs& dialogs_;
    Clock& clock_;
    FileChooser chooseFile_;
    // The report's pictures for an RTF file, drawn while the user writes.
    RtfPictures rtfPictures_;
};

} // namespace myovera
