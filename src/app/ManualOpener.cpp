/*
 * Finds the manual for the current language and hands it to the desktop to open. open() takes the
 * path from manualPath(), which tries the folders in their given order; foldersFor() builds such a
 * list for a program directory. A non-zero result from the shell leads to a warning and, if the
 * user asks, to the sentence errorText() has for that code.
 */
#include "ManualOpener.h"

#include "i18n/MessageCatalogue.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace myovera {

QString ManualOpener::errorText(int code) {
    // Shown in English in every language.
    switch (code) {
    case 0:
        return QStringLiteral("The operating system is out of memory or resources.");
    case 2:
        return QStringLiteral("The specified file was not found.");
    case 3:
        return QStringLiteral("The specified path was not found.");
    case 5:
        return QStringLiteral("The operating system denied access to the specified file.");
    case 8:
        return QStringLiteral("There was not enough memory to complete the operation.");
    case 11:
        return QStringLiteral("The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).");
    case 26:
        return QStringLiteral("A sharing violation occurred.");
    case 27:
        return QStringLiteral("The filename association is incomplete or invalid.");
    case 28:
        return QStringLiteral(
            "The DDE transaction could not be completed because the request timed out.");
    case 29:
        return QStringLiteral("The DDE transaction failed.");
    case 30:
        return QStringLiteral("The DDE transaction could not be completed because other DDE "
                              "transactions were being processed.");
    case 31:
        return QStringLiteral("There is no application associated with the given filename "
                              "extension.");
    case 32:
        return QStringLiteral("The specified dynamic-link library was not found.");
    // Codes without a sentence of their own, 1 or 4 for example, end here, so a caller has
    // something to show for every number.
    default:
        return QStringLiteral("Sorry, no details available for this error.");
    }
}

QStringList ManualOpener::foldersFor(const QString& programDirectory) {
    // The macro must expand to a string literal. cleanPath() resolves the ".." steps a relative
    // path may hold: "../doc" seen from /opt/x/bin would give /opt/x/doc.
    return {programDirectory,
            QDir::cleanPath(QDir(programDirectory).filePath(QStringLiteral(MYOVERA_DOC_FROM_BIN)))};
}

QString ManualOpener::manualPath() const {
    // Read on each call, so a change of language takes effect without a new opener.
    const QString name = texts_[msg::ManualFileName];
    for (const QString& folder : folders_) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo::exists(path))
            return path;
    }
    // value(0) yields a default string for an empty list, where indexing would run out of range.
    return QDir(folders_.value(0)).filePath(name);
}

void ManualOpener::open(QWidget* parent) {
    const int code = shell_.openDocument(manualPath());
    if (code == 0)
        return;
    // No is the default button, so Enter skips the details. With code 2, Yes leads to "The
    // specified file was not found."
    const auto answer =
        QMessageBox::warning(parent, texts_[msg::VersionText], texts_[msg::ManualNotFoundWarning],
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        QMessageBox::information(parent, texts_[msg::VersionText], errorText(code),
                                 QMessageBox::Ok);
}

} // namespace myovera
