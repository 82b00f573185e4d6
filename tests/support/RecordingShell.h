#pragma once

#include "platform/Shell.h"

namespace myovera::test {

// Remembers what the program asked the desktop to open and answers with a
// preset result.
class RecordingShell final : public Shell {
public:
    int openDocument(const QString& path) override {
        openedDocuments.append(path);
        return documentResult;
    }
    bool openUrl(const QString& url) override {
        openedUrls.append(url);
        return true;
    }
    bool startProgram(const QString& program, const QStringList& arguments) override {
        startedPrograms.append(program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')));
        return true;
    }

    int documentResult = 0;
    QStringList openedDocuments;
    QStringList openedUrls;
    QStringList startedPrograms;
};

} // namespace myovera::test
