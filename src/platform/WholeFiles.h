#pragma once

#include <QByteArray>
#include <QString>

namespace myovera {

// Writes bytes to path as a whole: the file either holds all of them or is
// left as it was (no file where there was none). Only regular files are
// written; on failure error says why.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString& error);

// Whether path may become a regular file of ours: it is one already or does
// not exist. Otherwise error says why.
bool isWritableFileName(const QString& path, QString& error);

} // namespace myovera
