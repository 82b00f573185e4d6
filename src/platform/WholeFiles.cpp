#include "WholeFiles.h"

#include <QFileInfo>
#include <QSaveFile>

namespace myovera {

bool isWritableFileName(const QString& path, QString& error) {
    const QFileInfo target(path);
    // A device, a pipe or a folder is never replaced by a file.
    if (target.exists() && !target.isFile()) {
        error = QStringLiteral("%1 is not a file.").arg(target.fileName());
        return false;
    }
    return true;
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString& error) {
    if (!isWritableFileName(path, error))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    // Flushed before the commit: the commit alone would not notice that the
    // last buffered bytes did not fit on the disk.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        error =
            QStringLiteral("Not all of the file could be written (%1).").arg(file.errorString());
        return false;
    }
    return true;
}

} // namespace myovera
