/*
 * Puts together the text that lists a device's configuration: a lead text, then the application,
 * discomfort and storage settings in that order. Each setting is first turned into a line, or into
 * an empty string if its value is unknown, and the chosen form then decides which lines are used
 * and how far apart they stand.
 */
#include "ConfigurationSummary.h"

#include "device/DeviceRecords.h"
#include "i18n/MessageCatalogue.h"

namespace myovera {

namespace {

// A count of 0 gives an empty string, so a line can end the text without a break.
QString lineEnds(int count) {
    return QString(count, QLatin1Char('\n'));
}

// A setting with two values: firstValue reads firstText, the next value
// secondText. Other values give no line.
QString settingLine(const WorkingTexts& texts, quint8 value, quint8 firstValue, msg::Id firstText,
                    msg::Id secondText) {
    // With firstValue 1, a value of 1 takes firstText, 2 takes secondText, and 0 or 3 gives an
    // empty string. The sum is computed as int, so it cannot wrap round.
    if (value != firstValue && value != firstValue + 1)
        return {};
    return QChar(0x00A4) + QStringLiteral(" ") +
           texts[value == firstValue ? firstText : secondText];
}

} // namespace

QString configurationSummary(SummaryForm form, const WorkingTexts& texts,
                             const DeviceIdentity& identity,
                             const DeviceConfiguration& configuration) {
    const QString application = settingLine(texts, identity.Application, devicecode::Shoulder,
                                            msg::ShoulderApplication, msg::ForearmApplication);
    const QString discomfort =
        settingLine(texts, configuration.SchmerzMode, devicecode::NormalSensitivity,
                    msg::NormalSensitivity, msg::HigherSensitivity);
    const QString storage =
        settingLine(texts, configuration.DataStorage, devicecode::WithoutStorage,
                    msg::WithoutDataStorage, msg::WithDataStorage);

    QString summary;
    // An empty line is dropped together with its line ends, so an unknown setting leaves no gap.
    auto append = [&summary](const QString& line, int ends) {
        if (!line.isEmpty())
            summary += line + lineEnds(ends);
    };
    switch (form) {
    case SummaryForm::Configuration:
        summary = texts[msg::ConfigurationLeadText] + lineEnds(2);
        append(application, 2);
        append(discomfort, 2);
        append(storage, 2);
        break;
    case SummaryForm::PreparedForStorage:
        summary = texts[msg::StorageConfigurationLeadText] + lineEnds(2);
        append(application, 2);
        append(discomfort, 0);
        break;
    case SummaryForm::Question:
        summary = texts[msg::DeviceConfigurationQuestion] + lineEnds(1);
        append(application, 1);
        append(discomfort, 1);
        append(storage, 1);
        break;
    }
    return summary;
}

} // namespace myovera
