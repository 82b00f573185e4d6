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
};

// Asks for the file to export to, proposing proposedName in the export
// folder with the file type preselected, and remembers the chosen file's
// folder for the next export.
ExportFileChoice chooseExportFile(QWidget* owner, SettingsStore& settings, const QString& title,
                                  const QString& proposedName, const QStringList& filters,
                                  int preselectedFilter = 0);

} // namespace myovera
