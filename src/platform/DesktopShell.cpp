/*
 * Hands documents, addresses and programs to the desktop. A success tells that the hand-over
 * worked, not how the other program fared.
 */
#include "Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace myovera {

int DesktopShell::openDocument(const QString& path) {
    const QFileInfo file(path);
    // Tested before the file: a missing folder means a missing file too, and 3 would never be
    // returned.
    if (!file.absoluteDir().exists())
        return 3;
    if (!file.exists())
        return 2;
    if (!file.isReadable())
        return 5;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath())) ? 0 : 31;
}

bool DesktopShell::openUrl(const QString& url) {
    QUrl target = QUrl::fromUserInput(url);
    return target.isValid() && QDesktopServices::openUrl(target);
}

bool DesktopShell::startProgram(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

} // namespace myovera
