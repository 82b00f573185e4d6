#pragma once

#include <QString>

namespace myovera {

class WorkingTexts;
struct DeviceConfiguration;
struct DeviceIdentity;

// The three ways the device's configuration is listed.
enum class SummaryForm {
    Configuration,      // message 89: the running device (states 9, 23, 44)
    PreparedForStorage, // message 90: no storage line (state 10)
    Question,           // message 94: lead of the question of state 24
};

// A lead text and one line per setting (application, discomfort, data
// storage), each line starting with the currency sign and a space.
QString configurationSummary(SummaryForm form, const WorkingTexts& texts,
                             const DeviceIdentity& identity,
                             const DeviceConfiguration& configuration);

} // namespace myovera
