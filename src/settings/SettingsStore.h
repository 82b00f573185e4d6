#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>
#include <optional>

class QSettings;

namespace myovera {

// Top-left corner of the biofeedback window on the screen.
struct MiniWindowPos {
    int top = 25;
    int left = 25;

    // A position that would put the window (195 x 170) off the given screen
    // moves to 10, 10.
    MiniWindowPos fittedTo(QSize screen) const;
    bool operator==(const MiniWindowPos&) const = default;
};

// The values that outlive a run, in the per-user store shared by both
// editions (QSettings "Velmo"/"Myovera"). Nothing is cached: every call reads
// or writes the store anew, and no failure reaches the caller: reads fall back
// to their defaults, writes report false.
class SettingsStore {
public:
    static constexpr const char* InvalidDatabaseMarker = "XXX";

    explicit SettingsStore(QSettings& settings) : settings_(settings) {}

    // The stored language index, or nothing when absent or not an integer.
    // Values above 3 are returned as stored (they stand for German).
    std::optional<int> readLanguage() const;
    bool writeLanguage(quint8 index);

    QString readDatabasePath() const;
    bool writeDatabasePath(const QString& path);
    // The database server's connection (a service name or connection string
    // without password); empty while the database file is used.
    QString readDatabaseServer() const;
    bool writeDatabaseServer(const QString& connection);

    QString readLastUser() const;
    bool writeLastUser(const QString& name);

    // The folder of the last file exported (reports, CSV); empty at first.
    QString readExportFolder() const;
    bool writeExportFolder(const QString& folder);

    // Quiet time: its end (UTC), or nothing when none was started or it was
    // ended; openEnded when it runs until the user ends it.
    struct QuietTimeRecord {
        QDateTime end;
        bool openEnded = false;
    };
    std::optional<QuietTimeRecord> readQuietTime() const;
    bool writeQuietTime(const std::optional<QuietTimeRecord>& quiet);

    // Quiet time starts by itself while another program fills the screen.
    bool readQuietWhenFullScreen() const;
    bool writeQuietWhenFullScreen(bool on);

    MiniWindowPos readMiniWindowPos() const;
    bool writeMiniWindowPos(int top, int left);

    // n = 1 (newest) .. 3 (oldest); anything else gives an empty string.
    QString readLastWorkingPort(int n) const;
    // Moves port to the front of the three remembered ports.
    bool rememberWorkingPort(const QString& port);

private:
    std::optional<int> readInt(const QString& name) const;
    QString readString(const QString& name) const;
    bool write(const QString& name, const QVariant& value);

    QSettings& settings_;
};

} // namespace myovera
