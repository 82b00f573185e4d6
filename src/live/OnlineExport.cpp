#include "OnlineExport.h"

#include "OnlineExportFormat.h"

#include <QFileInfo>

namespace myovera {

namespace {

QStringEncoder windowsEncoder() {
    QStringEncoder encoder("windows-1252");
    return encoder.isValid() ? std::move(encoder) : QStringEncoder(QStringEncoder::Latin1);
}

} // namespace

OnlineExport::OnlineExport(const WorkingTexts& texts) : texts_(texts), encoder_(windowsEncoder()) {}

bool OnlineExport::open(const QString& fileName, const QDateTime& created, const QLocale& locale) {
    close();
    namedFile_ = fileName;
    file_.setFileName(fileName);
    // Unbuffered: each line reaches the file with its own write.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    return writeLines(onlineExportHeader(texts_, created, locale));
}

bool OnlineExport::appendLine(const QTime& time, const DynamicSample& sample) {
    // A file whose directory was removed would swallow every line unseen.
    if (!file_.isOpen() || !QFileInfo::exists(file_.fileName()))
        return false;
    return writeLines({onlineExportLine(time, sample)});
}

bool OnlineExport::writeLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += encoder_.encode(line) + QByteArrayLiteral("\r\n");
    const qint64 before = file_.size();
    if (file_.write(bytes) == bytes.size())
        return true;
    // A full disk may have taken part of the lines: cut it off again, so that
    // the file never ends in half a line that the next line would run into.
    if (file_.size() != before)
        file_.resize(before);
    return false;
}

void OnlineExport::close() {
    file_.close();
}

bool OnlineExport::canReuse() const {
    return !namedFile_.isEmpty() && QFileInfo::exists(namedFile_);
}

} // namespace myovera
