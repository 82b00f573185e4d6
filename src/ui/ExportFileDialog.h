#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace myovera {

class SettingsStore;

// Where the save dialogs of the exports (reports, CSV) open: the folder of
// the last file exported while it still exists, else the user's documents
// folder, else the home folder.
QString exportStartFolder(const SettingsStore& settings);

struct ExportFileChoice {
    QString path;   // empty when the user cancelled
    int filter = 0; // the index of the chosen file type in filters
    // Whether the dialog asked before replacing path (it did not when path
    // got another suffix after it closed).
    bool replaceAsked = true;
};

// The suffix of a name filter's first pattern: "edf" for "EDF+ file (*.edf)".
QString filterSuffix(const QString& filter);

// path with the suffix of the chosen filter where it ends in the suffix of
// another of the filters (the proposed name kept after choosing another
// type); otherwise path as it is.
QString withChosenSuffix(const QString& path, const QStringList& filters, int chosen);

// Asks for the file to export to, proposing proposedName in the export
// folder with the file type preselected, and remembers the chosen file's
// folder for the next export. A name typed without a suffix gets the chosen
// type's; a proposed name left with the suffix of another type gets the
// chosen one's.
ExportFileChoice chooseExportFile(QWidget* owner, SettingsStore& settings, const QString& title,
                                  const QString& proposedName, const QStringList& filters,
                                  int preselectedFilter = 0);

} // namespace myovera
