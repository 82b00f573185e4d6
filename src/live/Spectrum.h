#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <array>
#include <optional>

namespace myovera {

struct LiveChartFlags;

constexpr qsizetype SpectrumPacketSize = 25;
constexpr int SpectrumBinCount = 21;

using SpectrumBins = std::array<quint8, SpectrumBinCount>;
using SpectrumValues = std::array<int, SpectrumBinCount>;

// The 21 bins of a spectrum packet (FE A7 ... FF, marker and stop byte
// included). Nothing for a packet of another length or with a bad checksum.
std::optional<SpectrumBins> decodeSpectrumPacket(QByteArrayView bytes);

// Each bin summed with its neighbours (weights 1-1-1, 2-1 at the ends).
std::array<quint16, SpectrumBinCount> smoothSpectrum(const SpectrumBins& bins);

// The smoothed spectra of the last three packets, zero at start-up.
class SpectrumHistory {
public:
    void push(const SpectrumBins& bins);
    // Per bin, the three slots added and divided by 3 (integer division).
    SpectrumValues averages() const;

private:
    std::array<std::array<quint16, SpectrumBinCount>, 3> slots_{};
    int index_ = 0;
};

// Left axis maximum of Chart_Spectrum: the largest value plus 10 above 30,
// otherwise 32.
int spectrumAxisMaximum(const SpectrumValues& values);

// What Chart_Spectrum shows: points 1 to 21 (x = 10 to 210); point 0 stays 0.
struct SpectrumView {
    SpectrumValues points{};
    int axisMaximum = 32;
    bool operator==(const SpectrumView&) const = default;
};

struct SpectrumContext {
    bool compactEdition = false;
    bool diagramVisible = false;        // PDJXPPageControl_Diag
    bool dynamicTabActive = false;      // PDJXPTabSheet_Dyn is the active page
    bool dynamicDisplayChecked = false; // PDJXPCheckBox_DynAnzeige
};

struct SpectrumUpdate {
    // The spectrum should be visible (true) or hidden (false); nothing in the
    // compact edition, which leaves the chart as it is.
    std::optional<bool> chartVisible;
    std::optional<SpectrumView> view; // only while the dynamic display runs
};

// Keeps the history of the spectrum packets and tells the chart what to show.
class SpectrumProcessor {
public:
    explicit SpectrumProcessor(const LiveChartFlags& charts) : charts_(charts) {}

    SpectrumUpdate process(const SpectrumBins& bins, const SpectrumContext& context);

private:
    const LiveChartFlags& charts_;
    SpectrumHistory history_;
};

} // namespace myovera
