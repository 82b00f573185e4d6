#pragma once

#include <QByteArray>
#include <QString>

namespace myovera {

// The desktop's autostart entry of one edition (XDG autostart): the file
// <folder>/<desktop id>.desktop, which starts the program when the user logs
// in. It is the edition's desktop entry (packaging/linux, built in) with this
// program's path as its command. The file is the only record: nothing else
// remembers whether the program starts at login.
class AutostartEntry {
public:
    // desktopId names the edition's desktop entry ("com.velmo.Myovera.Compact"),
    // program is the absolute path of the program to start.
    AutostartEntry(QString desktopId, QString program, QString folder = desktopFolder());

    // Where the desktop looks for the user's entries (~/.config/autostart).
    static QString desktopFolder();

    QString filePath() const;
    // Whether the desktop starts the program at login: the entry is there and
    // not switched off (Hidden, X-GNOME-Autostart-enabled=false).
    bool isOn() const;
    // Writes the entry as a whole, making the folder where it is missing. On
    // failure error says why and no entry, or the one before, is left.
    bool write(QString& error) const;
    // Removes the entry; where there is none, nothing fails.
    bool remove(QString& error) const;

    // desktopEntry with its command replaced by program and started at login.
    static QByteArray text(const QByteArray& desktopEntry, const QString& program);
    // program as the value of a desktop entry's Exec key: quoted where it holds
    // a character the key reserves, escaped as the key and the file want it.
    static QString execValue(const QString& program);

private:
    QString desktopId_;
    QString program_;
    QString folder_;
};

} // namespace myovera
