/*
 * Reads and writes named values in a QSettings object, through small typed methods on top of
 * readInt, readString and write. These helpers sync around their access, so that values written by
 * another process are seen and own values reach the store at once. The list of working ports is
 * the one value that is rewritten from what it held before.
 */
#include "SettingsStore.h"

#include "platform/PrivateFiles.h"

#include <QSettings>

namespace myovera {

namespace {
constexpr int MiniWindowWidth = 195;
constexpr int MiniWindowHeight = 170;

QString portValueName(int n) {
    return QStringLiteral("LastWorkingCPort%1").arg(n);
}
} // namespace

// On a 1920 x 1080 screen the greatest values kept are left 1725 and top 910. If either one is
// larger, both are replaced, so left 1726 with top 25 gives 10, 10.
MiniWindowPos MiniWindowPos::fittedTo(QSize screen) const {
    if (screen.width() - MiniWindowWidth < left || screen.height() - MiniWindowHeight < top)
        return {10, 10};
    return *this;
}

std::optional<int> SettingsStore::readInt(const QString& name) const {
    settings_.sync();
    const QVariant value = settings_.value(name);
    if (!value.isValid())
        return std::nullopt;
    // toInt gives 0 for text that is no number; ok tells that apart from a stored 0.
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

QString SettingsStore::readString(const QString& name) const {
    settings_.sync();
    return settings_.value(name).toString();
}

bool SettingsStore::write(const QString& name, const QVariant& value) {
    settings_.setValue(name, value);
    // The sync must come before the next step: it writes the file, which may not exist until then.
    settings_.sync();
    // It names the last examiner and where the patient data lie.
    privatefiles::makeFilePrivate(settings_.fileName());
    return settings_.status() == QSettings::NoError && settings_.isWritable();
}

std::optional<int> SettingsStore::readLanguage() const {
    return readInt(QStringLiteral("Language"));
}

bool SettingsStore::writeLanguage(quint8 index) {
    return write(QStringLiteral("Language"), int(index));
}

QString SettingsStore::readDatabasePath() const {
    return readString(QStringLiteral("Database"));
}

bool SettingsStore::writeDatabasePath(const QString& path) {
    return write(QStringLiteral("Database"), path);
}

QString SettingsStore::readDatabaseServer() const {
    return readString(QStringLiteral("DatabaseServer"));
}

bool SettingsStore::writeDatabaseServer(const QString& connection) {
    return write(QStringLiteral("DatabaseServer"), connection);
}

QString SettingsStore::readLastUser() const {
    return readString(QStringLiteral("LastUser"));
}

bool SettingsStore::writeLastUser(const QString& name) {
    return write(QStringLiteral("LastUser"), name);
}

QString SettingsStore::readExportFolder() const {
    return readString(QStringLiteral("LastExportFolder"));
}

bool SettingsStore::writeExportFolder(const QString& folder) {
    return write(QStringLiteral("LastExportFolder"), folder);
}

std::optional<SettingsStore::QuietTimeRecord> SettingsStore::readQuietTime() const {
    const QString value = readString(QStringLiteral("QuietTimeEnd"));
    // Tested before the date is parsed, since "open" is no ISO date and would otherwise count as
    // no quiet time. A missing value reads as an empty string, fails the parse and gives nothing.
    if (value == QLatin1String("open"))
        return QuietTimeRecord{{}, true};
    const QDateTime end = QDateTime::fromString(value, Qt::ISODate);
    if (!end.isValid())
        return std::nullopt;
    return QuietTimeRecord{end.toUTC(), false};
}

bool SettingsStore::writeQuietTime(const std::optional<QuietTimeRecord>& quiet) {
    // No quiet time is stored as a missing entry, which readQuietTime turns back into nothing.
    if (!quiet) {
        settings_.remove(QStringLiteral("QuietTimeEnd"));
        settings_.sync();
        return settings_.status() == QSettings::NoError;
    }
    // This ISO format holds whole seconds, so an end at 12:00:00.750 is read back as 12:00:00.
    return write(QStringLiteral("QuietTimeEnd"), quiet->openEnded
                                                     ? QStringLiteral("open")
                                                     : quiet->end.toUTC().toString(Qt::ISODate));
}

bool SettingsStore::readQuietWhenFullScreen() const {
    // Only a stored 1 means on; a missing entry, text or another number means off.
    return readInt(QStringLiteral("QuietWhenFullScreen")).value_or(0) == 1;
}

bool SettingsStore::writeQuietWhenFullScreen(bool on) {
    return write(QStringLiteral("QuietWhenFullScreen"), on ? 1 : 0);
}

MiniWindowPos SettingsStore::readMiniWindowPos() const {
    MiniWindowPos pos;
    const auto top = readInt(QStringLiteral("WindowPos.Top"));
    // Without a stored top, left is not looked at and both keep their default of 25. A top of 300
    // without a left gives top 300, left 25.
    if (!top)
        return pos;
    pos.top = *top;
    if (const auto left = readInt(QStringLiteral("WindowPos.Left")))
        pos.left = *left;
    return pos;
}

bool SettingsStore::writeMiniWindowPos(int top, int left) {
    const bool topWritten = write(QStringLiteral("WindowPos.Top"), top);
    // The write stands before the &&, so left is stored even when top failed.
    return write(QStringLiteral("WindowPos.Left"), left) && topWritten;
}

QString SettingsStore::readLastWorkingPort(int n) const {
    if (n < 1 || n > 3)
        return {};
    return readString(portValueName(n));
}

bool SettingsStore::rememberWorkingPort(const QString& port) {
    // All three entries are read before the first write, because each write replaces a value that
    // another place still needs.
    const QString first = readLastWorkingPort(1);
    const QString second = readLastWorkingPort(2);
    const QString third = readLastWorkingPort(3);
    int found = 0;
    if (first == port)
        found = 1;
    if (second == port)
        found = 2;
    if (third == port)
        found = 3;

    bool ok = true;
    // With A, B, C stored, A changes nothing, B gives B, A, C, C gives C, A, B, and an unknown D
    // gives D, A, B. Entries that are still empty move along like the others.
    switch (found) {
    case 1:
        break;
    case 2:
        // As ok comes last in each condition, a failed write does not keep the following ones from
        // being tried.
        ok = write(portValueName(2), first) && ok;
        ok = write(portValueName(1), port) && ok;
        break;
    default: // 0 or 3: the oldest entry drops out or moves up
        ok = write(portValueName(3), second) && ok;
        ok = write(portValueName(2), first) && ok;
        ok = write(portValueName(1), port) && ok;
        break;
    }
    return ok;
}

} // namespace myovera
