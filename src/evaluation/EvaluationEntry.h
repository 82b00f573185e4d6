#pragma once

#include "db/MeasurementRecord.h"
#include "db/RiskSummary.h"
#include "device/DeviceRecords.h"

#include <QString>
#include <QStringList>
#include <algorithm>

namespace myovera {

// One stored measurement as the evaluation chart draws it: the four blobs of
// its TabMessung row, the text the legend shows for it and its notes.
struct EvaluationEntry {
    DeviceIdentity identity;           // Info; Application 1 shoulder, 2 forearm
    DeviceConfiguration configuration; // Konfig; MeasMode and SchmerzMode
    MeasurementRecord record;          // MessDat
    RiskSummary summary;               // MessErgeb as stored
    QString label;                     // the series' title in the legend
    QStringList notes;                 // the label, then the lines of the row's Memo
    QString patient;                   // forename and surname of the measurement's patient
};

// The chart holds at most this many measurements, one series each.
inline constexpr int MaxEvaluationEntries = 10;

// Sample i of a record was taken this many minutes times i after the start.
inline constexpr int SampleIntervalMinutes = 10;

// The samples of a record that can be drawn: a damaged blob may claim more
// than the record holds.
inline int sampleCount(const MeasurementRecord& record) {
    return std::min<int>(record.Count, MeasurementRecord::MaxSamples);
}

} // namespace myovera
