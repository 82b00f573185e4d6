#pragma once

#include <QtGlobal>

namespace myovera {

// The brand byte of the identity packet. Bit 1 marks devices sold under this
// program's own brand, Velmo; the brand check tests only that bit. The two
// values the device-information view names:
//   0x01  made and sold by the maker, Korvant
//   0x02  the distributor brand Velmo
inline constexpr quint8 OwnBrandMark = 0x02;
inline constexpr quint8 BrandByteKorvant = 0x01;
inline constexpr quint8 BrandByteVelmo = 0x02;

enum class DeviceBrand { Other, Korvant, Velmo };

// Whether the device may be used with this program.
constexpr bool isOwnBrand(quint8 brandByte) {
    return (brandByte & OwnBrandMark) != 0;
}

// Which brand the byte names, for the device-information view.
constexpr DeviceBrand brandOf(quint8 brandByte) {
    switch (brandByte) {
    case BrandByteKorvant:
        return DeviceBrand::Korvant;
    case BrandByteVelmo:
        return DeviceBrand::Velmo;
    default:
        return DeviceBrand::Other;
    }
}

} // namespace myovera
