#pragma once

#include <QString>
#include <QStringList>

namespace myovera {

// The desktop's "open" action for documents, web pages and programs.
class Shell {
public:
    virtual ~Shell() = default;

    // Opens a local document with its registered viewer. Returns 0 on success,
    // otherwise the error code of the manual's error table (2 file not found,
    // 3 path not found, 31 no application for the file type).
    virtual int openDocument(const QString& path) = 0;
    virtual bool openUrl(const QString& url) = 0;
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
};

class DesktopShell final : public Shell {
public:
    int openDocument(const QString& path) override;
    bool openUrl(const QString& url) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
};

} // namespace myovera
