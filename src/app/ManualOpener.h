#pragma once

#include <QString>

class QWidget;

namespace myovera {

class Shell;
class WorkingTexts;

// OpenManual: the manual of the current language from the start directory,
// with the question for details when it cannot be opened.
class ManualOpener {
public:
    ManualOpener(Shell& shell, const WorkingTexts& texts, QString startDirectory)
        : shell_(shell), texts_(texts), startDirectory_(std::move(startDirectory)) {}

    void open(QWidget* parent);

    // The detail text for an error code of the desktop's open action.
    static QString errorText(int code);

private:
    Shell& shell_;
    const WorkingTexts& texts_;
    QString startDirectory_;
};

} // namespace myovera
