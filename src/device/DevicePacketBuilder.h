#pragma once

#include "DeviceRecords.h"
#include "InfoPacket.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <array>

// The packets as the device builds them: for the simulated device, tests and
// benchmarks.
namespace myovera::devicepackets {

inline constexpr int InfoPayloadSize = 14;
inline constexpr int SpectrumBinCount = 21;

// An information packet of any kind with the payload bytes as given.
QByteArray info(quint8 kind, const std::array<quint8, InfoPayloadSize>& payload);
// A short answer (calibration started, configuration accepted...): zero payload.
QByteArray answer(InfoKind kind);
// The identity; the flags come from the configuration the device holds.
QByteArray identity(const DeviceIdentity& device, const DeviceConfiguration& held);
QByteArray configuration(const DeviceConfiguration& held);

// What one live data packet carries; raw fields go out unchanged.
struct LiveContent {
    quint8 status = 0; // bits 1-0 sample kind, bit 3 battery valid, bit 4 overload
    quint16 eaRms = 0;
    quint16 staticValue = 0;
    quint8 trend = 0;
    quint16 eaRel = 0;
    quint8 medianFrequency = 0;
    quint8 battery = 0;
};
QByteArray live(const LiveContent& content);
QByteArray spectrum(const std::array<quint8, SpectrumBinCount>& bins);
QByteArray storedData(const StoredDataImage& image);
// The four header bytes the device writes before a measurement's samples:
// day, month << 4 | (year - 2008) modulo 16, hour, minute.
QList<int> storedHeader(const QDateTime& start);
// A device memory holding these measurements one after the other, each its
// four header bytes and its sample bytes.
StoredDataImage storedImage(const QList<QList<int>>& measurements);

} // namespace myovera::devicepackets
