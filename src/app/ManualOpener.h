#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace myovera {

class Shell;
class WorkingTexts;

// OpenManual: the manual of the current language, with the question for
// details when it cannot be opened.
class ManualOpener {
public:
    // Looks for the manual in folders, in their order.
    ManualOpener(Shell& shell, const WorkingTexts& texts, QStringList folders)
        : shell_(shell), texts_(texts), folders_(std::move(folders)) {}

    // Where the manuals are for a program in programDirectory: beside it (the
    // build tree), then in the documentation folder of its installation.
    static QStringList foldersFor(const QString& programDirectory);

    // The manual of the current language from the first folder that has it;
    // when none has it, the name in the first folder.
    QString manualPath() const;
    void open(QWidget* parent);

    // The detail text for an error code of the desktop's open action.
    static QString errorText(int code);

private:
    Shell& shell_;
    const WorkingTexts& texts_;
    QStringList folders_;
};

} // namespace myovera
