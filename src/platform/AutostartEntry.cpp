/*
 * Switches a program's start at login on and off by writing or deleting one desktop entry file.
 * write() takes the built-in entry, lets text() put in the command and the start key, and stores
 * the result; isOn() reads the file afresh on each call, so changes made by the desktop or the
 * user count at once. execValue() turns the program path into a command the desktop reads back as
 * one argument.
 */
#include "AutostartEntry.h"

#include "WholeFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace myovera {

namespace {

const QByteArray MainGroup = QByteArrayLiteral("[Desktop Entry]");
const QByteArray StartKey = QByteArrayLiteral("X-GNOME-Autostart-enabled");

// The key of a "key=value" line, or nothing for comments and group headers.
QByteArray keyOf(const QByteArray& line) {
    // An equals sign at position 0 has no key before it, so such a line counts as having none.
    const qsizetype equals = line.indexOf('=');
    if (equals <= 0 || line.startsWith('#') || line.startsWith('['))
        return {};
    return line.left(equals).trimmed();
}

QByteArray valueOf(const QByteArray& line) {
    // Cuts at the first equals sign, so a value may contain more of them.
    return line.mid(line.indexOf('=') + 1).trimmed();
}

bool makeFolder(const QString& folder, QString& error) {
    if (QFileInfo(folder).isDir())
        return true;
    std::error_code code;
    // The overload with an error code doesn't throw, and its message tells the user why the folder
    // could not be made.
    std::filesystem::create_directories(std::filesystem::path(folder.toStdU16String()), code);
    if (code || !QFileInfo(folder).isDir()) {
        error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(folder),
                                             code ? QString::fromLocal8Bit(code.message())
                                                  : QStringLiteral("not a folder"));
        return false;
    }
    return true;
}

} // namespace

AutostartEntry::AutostartEntry(QString desktopId, QString program, QString folder)
    : desktopId_(std::move(desktopId)), program_(std::move(program)), folder_(std::move(folder)) {}

QString AutostartEntry::desktopFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart");
}

QString AutostartEntry::filePath() const {
    return QDir(folder_).filePath(desktopId_ + QStringLiteral(".desktop"));
}

bool AutostartEntry::isOn() const {
    QFile file(filePath());
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    bool inMainGroup = false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        // Other groups may hold the same keys for their own purposes, so each header decides anew
        // whether the following lines count.
        if (line.startsWith('['))
            inMainGroup = line == MainGroup;
        if (!inMainGroup)
            continue;
        const QByteArray key = keyOf(line);
        // Only these exact values switch the entry off; a missing key or another value leaves it
        // on.
        if ((key == "Hidden" && valueOf(line) == "true") ||
            (key == StartKey && valueOf(line) == "false"))
            return false;
    }
    return true;
}

bool AutostartEntry::write(QString& error) const {
    // Opened before anything on disk is touched, so an unknown id leaves no new folder behind.
    QFile model(QStringLiteral(":/desktop/%1.desktop").arg(desktopId_));
    if (!model.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("no desktop entry for %1").arg(desktopId_);
        return false;
    }
    if (!makeFolder(folder_, error))
        return false;
    // A link someone made to another entry stays theirs: ours replaces the link.
    const QString path = filePath();
    if (QFileInfo(path).isSymLink() && !QFile::remove(path)) {
        error = QStringLiteral("%1 could not be replaced.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (!writeWholeFile(path, text(model.readAll(), program_), error)) {
        error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), error);
        return false;
    }
    return true;
}

bool AutostartEntry::remove(QString& error) const {
    const QFileInfo entry(filePath());
    // Only an entry of ours is removed: a folder in its place is left alone.
    if (!entry.isFile() && !entry.isSymLink())
        return true;
    // Removing a link deletes the link and not its target. A link whose target is gone is no file,
    // but isSymLink() still brings it here.
    QFile file(entry.filePath());
    if (!file.remove()) {
        error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(entry.filePath()),
                                             file.errorString());
        return false;
    }
    return true;
}

QByteArray AutostartEntry::text(const QByteArray& desktopEntry, const QString& program) {
    const QByteArray exec = "Exec=" + execValue(program).toUtf8();
    QList<QByteArray> lines;
    bool inMainGroup = false;
    bool execWritten = false;
    // Closes the main group: its command (where it had none) and the start at login.
    const auto endMainGroup = [&] {
        if (!execWritten)
            lines << exec;
        // text() drops an earlier start key, so this is the only one in the group.
        lines << StartKey + "=true";
        inMainGroup = false;
    };
    for (const QByteArray& raw : desktopEntry.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            // A new header ends the main group, so the missing lines must go in before the header
            // itself is added.
            if (inMainGroup)
                endMainGroup();
            inMainGroup = line == MainGroup;
        }
        const QByteArray key = keyOf(line);
        // Both keys could switch the entry off: Hidden is left out for good, and the start key is
        // written again at the end of the group.
        if (inMainGroup && (key == StartKey || key == "Hidden"))
            continue;
        if (inMainGroup && key == "Exec") {
            lines << exec;
            execWritten = true;
            continue;
        }
        lines << raw;
    }
    // A final line break leaves an empty last element after the split. It goes, so that the added
    // keys follow the last entry directly and the text ends in one line break.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    // When the main group is the last one, no further header has closed it.
    if (inMainGroup)
        endMainGroup();
    return lines.join('\n') + '\n';
}

QString AutostartEntry::execValue(const QString& program) {
    // The characters the Exec key reserves: an argument holding one is quoted.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString value = program;
    if (std::any_of(value.cbegin(), value.cend(), [](QChar c) { return reserved.contains(c); })) {
        QString quoted;
        for (const QChar c : std::as_const(value)) {
            // Inside double quotes these four still have a meaning of their own and need a
            // backslash.
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                quoted += u'\\';
            quoted += c;
        }
        value = u'"' + quoted + u'"';
    }
    // A single percent sign would start a field code such as %f; doubled, it stands for itself.
    value.replace(u'%', QStringLiteral("%%"));
    // Then the escapes of every string value in the file.
    value.replace(u'\\', QStringLiteral("\\\\"));
    // Must come after the backslashes are doubled, or the ones added here would be doubled too.
    // For /opt/a$b the quoting gives "/opt/a\$b" and the doubling "/opt/a\\$b"; a reader undoes
    // the two in reverse.
    value.replace(u'\n', QStringLiteral("\\n"));
    value.replace(u'\t', QStringLiteral("\\t"));
    value.replace(u'\r', QStringLiteral("\\r"));
    return value;
}

} // namespace myovera
