/*
 * Creates folders and restricts files so that only their owner has access, reporting failure as
 * false.
 */
#include "PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace myovera::privatefiles {

bool makePrivatePath(const QString& folder) {
    QStringList missing;
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    while (!QFileInfo::exists(path)) {
        // Prepending puts the outermost folder first, so each parent exists before its child is
        // made.
        missing.prepend(path);
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            return false;
        path = parent;
    }
    for (const QString& created : std::as_const(missing)) {
        // mkdir() also fails when someone else has just created the folder; that is accepted.
        if (!QDir().mkdir(created) && !QFileInfo(created).isDir())
            return false;
        QFile::setPermissions(created, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return true;
}

bool makeFilePrivate(const QString& file) {
    return QFileInfo(file).isFile() &&
           QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace myovera::privatefiles
