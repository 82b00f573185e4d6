/*
 * Builds the packets a device sends: info, live values, spectrum and stored data. Each starts with
 * its format's two marker bytes and ends with a checksum and the stop byte. Values that need
 * encoding are split over two bytes by append8 or append14, while the others go in as they are.
 * Info, live and spectrum packets are closed by seal7; stored data has a wider checksum of its
 * own.
 */
#include "DevicePacketBuilder.h"

#include "CommandFrames.h"
#include "PacketFormat.h"
#include "StoredDataPacket.h"
#include "ValueEncoding.h"

namespace myovera::devicepackets {

namespace {

QByteArray begin(const PacketFormat& format) {
    QByteArray packet;
    packet.reserve(format.size);
    packet.append(char(format.start[0])).append(char(format.start[1]));
    return packet;
}

void append8(QByteArray& packet, quint8 value) {
    const auto [a, b] = encoding::encode8(value);
    packet.append(char(a)).append(char(b));
}

void append14(QByteArray& packet, quint16 value) {
    const auto [a, b] = encoding::encode14(value);
    packet.append(char(a)).append(char(b));
}

// Appends the 7-bit checksum of everything after the marker and the stop byte.
QByteArray seal7(QByteArray packet) {
    // The sum starts at index 2 to leave out the marker and is taken before its own byte is
    // appended, so this must follow the last content byte.
    packet.append(char(encoding::checksum7(packet, 2, packet.size())));
    packet.append(char(PacketStopByte));
    return packet;
}

// Identity and configuration packets report the same flags byte that a configure frame sends, so
// both sides share one bit layout.
quint8 flagsOf(const DeviceConfiguration& configuration) {
    return configurationFlags(configuration.MeasMode, configuration.SchmerzMode,
                              configuration.DataStorage);
}

} // namespace

QByteArray info(quint8 kind, const std::array<quint8, InfoPayloadSize>& payload) {
    QByteArray packet = begin(InfoPacketFormat);
    packet.append(char(kind));
    for (quint8 byte : payload)
        packet.append(char(byte));
    return seal7(packet);
}

// The empty braces make a payload of zeros, so an answer carries nothing but its kind and is as
// long as any other info packet.
QByteArray answer(InfoKind kind) {
    return info(quint8(kind), {});
}

QByteArray identity(const DeviceIdentity& device, const DeviceConfiguration& held) {
    QByteArray payload;
    append8(payload, flagsOf(held));
    payload.append(char(device.OperatingState));
    append8(payload, 0);
    append8(payload, device.FirmwareVersion);
    for (quint8 serial : device.SerialNumber)
        append8(payload, serial);
    payload.append(char(device.BrandCode));
    // The array starts zeroed, so bytes after the brand code are sent as 0. std::copy checks no
    // bounds: the payload must not outgrow InfoPayloadSize.
    std::array<quint8, InfoPayloadSize> bytes{};
    std::copy(payload.cbegin(), payload.cend(), bytes.begin());
    return info(quint8(InfoKind::Identity), bytes);
}

QByteArray configuration(const DeviceConfiguration& held) {
    QByteArray payload;
    append8(payload, flagsOf(held));
    append8(payload, held.PatientIdHigh);
    append8(payload, held.PatientIdLow);
    for (quint8 check : held.PatientCheck)
        append8(payload, check);
    payload.append(char(held.ReadOut));
    // The fields above fill 13 bytes, six encoded pairs and the read-out flag; the rest stays 0.
    std::array<quint8, InfoPayloadSize> bytes{};
    std::copy(payload.cbegin(), payload.cend(), bytes.begin());
    return info(quint8(InfoKind::Configuration), bytes);
}

QByteArray live(const LiveContent& content) {
    QByteArray packet = begin(LivePacketFormat);
    packet.append(char(content.status));
    append14(packet, content.eaRms);
    append14(packet, content.staticValue);
    packet.append(char(content.trend));
    append14(packet, content.eaRel);
    packet.append(char(content.medianFrequency));
    packet.append(char(content.battery));
    return seal7(packet);
}

QByteArray spectrum(const std::array<quint8, SpectrumBinCount>& bins) {
    QByteArray packet = begin(SpectrumPacketFormat);
    for (quint8 bin : bins)
        packet.append(char(bin));
    return seal7(packet);
}

QByteArray storedData(const StoredDataImage& image) {
    QByteArray packet = begin(StoredDataPacketFormat);
    // The whole index table precedes the data, high byte first: 0x0123 goes out as encoded 0x01,
    // then encoded 0x23.
    for (quint16 endIndex : image.EndIndex) {
        append8(packet, quint8(endIndex >> 8));
        append8(packet, quint8(endIndex & 0xFF));
    }
    for (quint8 byte : image.Data)
        append8(packet, byte);
    // Taken before the sum itself is appended, so it covers only the marker, indexes and data.
    const quint16 sum = storedDataChecksum(packet);
    append8(packet, quint8(sum >> 8));
    append8(packet, quint8(sum & 0xFF));
    packet.append(char(PacketStopByte));
    return packet;
}

QList<int> storedHeader(const QDateTime& start) {
    constexpr int FirstYear = 2008;
    const QDate date = start.date();
    // Packs month and year as startCalibrationFrame does: 15 March 2025, 8:00 becomes 15, 0x31, 8,
    // 0. The year wraps after 16 years.
    return {date.day(), date.month() << 4 | ((date.year() - FirstYear) & 15), start.time().hour(),
            start.time().minute()};
}

StoredDataImage storedImage(const QList<QList<int>>& measurements) {
    StoredDataImage image;
    std::size_t next = 0;
    for (qsizetype m = 0; m < measurements.size() && m < StoredDataImage::EndIndexCount; ++m) {
        for (int byte : measurements[m]) {
            // Bytes beyond the image's capacity are dropped, and next stops at the end of the
            // data.
            if (next < image.Data.size())
                image.Data[next++] = quint8(byte);
        }
        // Measurements lie back to back and each index names the last byte, not the one after it:
        // lengths of 52 and 34 give 51 and 85.
        image.EndIndex[std::size_t(m)] = quint16(next - 1);
    }
    return image;
}

} // namespace myovera::devicepackets
