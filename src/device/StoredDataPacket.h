#pragma once

#include "DeviceRecords.h"

#include <QByteArrayView>
#include <optional>

namespace myovera {

// The 16-bit sum of the raw bytes at offsets 2 to 1861 of a stored-data
// packet, which the packet carries at 1862-1865.
quint16 storedDataChecksum(QByteArrayView packet);

// Decodes a stored-data packet into the image; nothing for a packet of the
// wrong size or with a checksum that does not match.
std::optional<StoredDataImage> decodeStoredDataPacket(QByteArrayView packet);

// The handler's work: a valid packet replaces the image and sets
// StoredDataValid; anything else clears the flag and keeps the image.
void applyStoredDataPacket(QByteArrayView packet, StoredDataImage& image, AnswerFlags& flags);

} // namespace myovera
