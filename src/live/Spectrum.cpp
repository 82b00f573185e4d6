/*
 * Unpacks a spectrum packet and smooths it twice: over neighbouring bins when it enters the
 * history, and over the last three packets when the averages are read. process() pushes the bins
 * before it decides whether a view is due, so the averages are current as soon as the display is
 * switched on.
 */
#include "Spectrum.h"

#include "LiveChartFlags.h"
#include "device/ValueEncoding.h"

#include <algorithm>

namespace myovera {

std::optional<SpectrumBins> decodeSpectrumPacket(QByteArrayView bytes) {
    constexpr qsizetype ChecksumOffset = 2 + SpectrumBinCount;
    if (bytes.size() != SpectrumPacketSize)
        return std::nullopt;
    if (encoding::checksum7(bytes, 2, ChecksumOffset) != (quint8(bytes[ChecksumOffset]) & 0x7F))
        return std::nullopt;
    SpectrumBins bins;
    for (int j = 0; j < SpectrumBinCount; ++j)
        bins[j] = quint8(bytes[2 + j]);
    return bins;
}

std::array<quint16, SpectrumBinCount> smoothSpectrum(const SpectrumBins& b) {
    constexpr int Last = SpectrumBinCount - 1;
    std::array<quint16, SpectrumBinCount> s;
    // An end bin stands in for its missing neighbour, so all sums have weight 3 and reach at most
    // 765.
    s[0] = quint16(2 * b[0] + b[1]);
    for (int i = 1; i < Last; ++i)
        s[i] = quint16(b[i - 1] + b[i] + b[i + 1]);
    s[Last] = quint16(b[Last - 1] + 2 * b[Last]);
    return s;
}

void SpectrumHistory::push(const SpectrumBins& bins) {
    index_ = (index_ + 1) % int(slots_.size());
    slots_[index_] = smoothSpectrum(bins);
}

SpectrumValues SpectrumHistory::averages() const {
    SpectrumValues a;
    // The division removes only the three packets, not the smoothing weight: bins steady at 10
    // average 30.
    for (int i = 0; i < SpectrumBinCount; ++i)
        a[i] = (slots_[0][i] + slots_[1][i] + slots_[2][i]) / 3;
    return a;
}

int spectrumAxisMaximum(const SpectrumValues& values) {
    const int largest = std::max(0, *std::max_element(values.begin(), values.end()));
    // The axis jumps at the limit: 30 gives 32, 31 gives 41.
    return largest > 30 ? largest + 10 : 32;
}

SpectrumUpdate SpectrumProcessor::process(const SpectrumBins& bins,
                                          const SpectrumContext& context) {
    SpectrumUpdate update;
    if (!context.compactEdition)
        update.chartVisible = context.diagramVisible && context.dynamicTabActive;
    history_.push(bins);
    if (context.dynamicDisplayChecked && charts_.DynamicChartActive) {
        const SpectrumValues averages = history_.averages();
        update.view = SpectrumView{averages, spectrumAxisMaximum(averages)};
    }
    return update;
}

} // namespace myovera
