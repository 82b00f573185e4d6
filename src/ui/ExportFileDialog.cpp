#include "ExportFileDialog.h"

#include "settings/SettingsStore.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace myovera {

QString exportStartFolder(const SettingsStore& settings) {
    const QString last = settings.readExportFolder();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

ExportFileChoice chooseExportFile(QWidget* owner, SettingsStore& settings, const QString& title,
                                  const QString& proposedName, const QStringList& filters,
                                  int preselectedFilter) {
    QFileDialog dialog(owner, title, QDir(exportStartFolder(settings)).filePath(proposedName));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(preselectedFilter));
    // The suffix of the chosen type is added to a name typed without one.
    const QString suffix = QFileInfo(proposedName).suffix();
    if (!suffix.isEmpty())
        dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    settings.writeExportFolder(QFileInfo(path).absolutePath());
    return {path, std::max(int(filters.indexOf(dialog.selectedNameFilter())), 0)};
}

} // namespace myovera
