#pragma once

#include <QFile>
#include <QStringEncoder>

class QDateTime;
class QLocale;
class QTime;

namespace myovera {

class WorkingTexts;
struct DynamicSample;

// The online export file: a text file in the Windows character set with
// CR LF line ends, kept open while exporting. Every line goes to the
// operating system as soon as it is written, so what is written stays
// written whatever happens later.
class OnlineExport {
public:
    explicit OnlineExport(const WorkingTexts& texts);

    // Closes the previous file, opens fileName for appending (creating it)
    // and writes the header. False when the file cannot be opened or written
    // (message 76); the name is remembered either way.
    bool open(const QString& fileName, const QDateTime& created, const QLocale& locale);

    // Appends one data line. False when the file is not open, no longer
    // exists or cannot be written (message 74); the export goes on.
    bool appendLine(const QTime& time, const DynamicSample& sample);

    void close();
    bool isOpen() const { return file_.isOpen(); }

    // The file named last, for the question whether to write into it again.
    QString namedFile() const { return namedFile_; }
    // A file was named before and still exists.
    bool canReuse() const;
    // The save dialog was cancelled: no file is named any more.
    void forgetNamedFile() { namedFile_.clear(); }

    // OnlineExportActive: dynamic samples are written (the export button is down).
    bool isActive() const { return active_; }
    void setActive(bool active) { active_ = active; }

private:
    bool writeLines(const QStringList& lines);

    const WorkingTexts& texts_;
    QFile file_;
    QString namedFile_;
    QStringEncoder encoder_;
    bool active_ = false;
};

} // namespace myovera
