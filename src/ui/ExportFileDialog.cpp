/*
 * Runs the save dialog for exports and settles which path and file type the caller gets.
 * chooseExportFile starts in the folder from exportStartFolder, keeps the default suffix in step
 * with the chosen filter, corrects the result with withChosenSuffix and stores the folder for the
 * next export. filterSuffix links the filter texts to file suffixes.
 */
#include "ExportFileDialog.h"

#include "settings/SettingsStore.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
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

QString filterSuffix(const QString& filter) {
    // The capture ends at a space or the closing bracket, so "(*.htm *.html)" gives "htm". A
    // filter such as "(*)" does not match and gives an empty string.
    static const QRegularExpression FirstPattern(QStringLiteral(R"(\(\*\.([^ )]+))"));
    return FirstPattern.match(filter).captured(1);
}

QString withChosenSuffix(const QString& path, const QStringList& filters, int chosen) {
    const QString suffix = QFileInfo(path).suffix();
    // value() gives an empty string for an index outside the list, and the path then stays as it
    // is.
    const QString wanted = filterSuffix(filters.value(chosen));
    if (suffix.isEmpty() || wanted.isEmpty() || suffix.compare(wanted, Qt::CaseInsensitive) == 0)
        return path;
    for (const QString& filter : filters) {
        // With RTF and PDF filters and PDF chosen, "a.rtf" becomes "a.pdf", but "report.v2" stays,
        // since "v2" belongs to no filter and may be part of the name.
        if (suffix.compare(filterSuffix(filter), Qt::CaseInsensitive) == 0)
            return path.left(path.size() - suffix.size()) + wanted;
    }
    return path;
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
    // A filter without a suffix of its own leaves the earlier default in force.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
                         const QString chosen = filterSuffix(filter);
                         if (!chosen.isEmpty())
                             dialog.setDefaultSuffix(chosen);
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // indexOf gives -1 for a filter that is not in the list; the first type is then taken.
    const int filter = std::max(int(filters.indexOf(dialog.selectedNameFilter())), 0);
    const QString selected = dialog.selectedFiles().constFirst();
    const QString path = withChosenSuffix(selected, filters, filter);
    settings.writeExportFolder(QFileInfo(path).absolutePath());
    // The dialog could only ask about the name it returned, so its question covers path only when
    // both are equal.
    return {path, filter, path == selected};
}

} // namespace myovera
