#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace myovera::test {

// The bytes of the golden file at path, to compare a written file with. With
// MYOVERA_REFRESH_GOLDEN set in the environment, written becomes the golden
// file first; review the diff.
inline QByteArray goldenFile(const QString& path, const QByteArray& written) {
    if (qEnvironmentVariableIsSet("MYOVERA_REFRESH_GOLDEN")) {
        QFile golden(path);
        if (golden.open(QIODevice::WriteOnly | QIODevice::Truncate))
            golden.write(written);
    }
    QFile golden(path);
    return golden.open(QIODevice::ReadOnly) ? golden.readAll() : QByteArray();
}

} // namespace myovera::test
