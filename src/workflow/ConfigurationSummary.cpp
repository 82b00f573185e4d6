#include "ConfigurationSummary.h"

#include "device/DeviceRecords.h"
#include "i18n/MessageCatalogue.h"

namespace myovera {

namespace {

QString lineEnds(int count) {
    return QString(count, QLatin1Char('\n'));
}

// A setting with two values: firstValue has firstMessage, the next value the
// message after it. Other values give no line.
QString settingLine(const WorkingTexts& texts, quint8 value, quint8 firstValue, int firstMessage) {
    if (value != firstValue && value != firstValue + 1)
        return {};
    return QChar(0x00A4) + QStringLiteral(" ") + texts[firstMessage + value - firstValue];
}

} // namespace

QString ConfigurationSummary(SummaryForm form, const WorkingTexts& texts,
                             const DeviceIdentity& identity,
                             const DeviceConfiguration& configuration) {
    const QString application = settingLine(texts, identity.Application, 1, 79);
    const QString discomfort = settingLine(texts, configuration.SchmerzMode, 0, 82);
    const QString storage = settingLine(texts, configuration.DataStorage, 0, 98);

    QString summary;
    auto append = [&summary](const QString& line, int ends) {
        if (!line.isEmpty())
            summary += line + lineEnds(ends);
    };
    switch (form) {
    case SummaryForm::Configuration:
        summary = texts[89] + lineEnds(2);
        append(application, 2);
        append(discomfort, 2);
        append(storage, 2);
        break;
    case SummaryForm::PreparedForStorage:
        summary = texts[90] + lineEnds(2);
        append(application, 2);
        append(discomfort, 0);
        break;
    case SummaryForm::Question:
        summary = texts[94] + lineEnds(1);
        append(application, 1);
        append(discomfort, 1);
        append(storage, 1);
        break;
    }
    return summary;
}

} // namespace myovera
