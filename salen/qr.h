#pragma once
// The room's address as a QR code (libqrencode): the modules, dark or light, row by row.

#include <QString>

#include <cstdint>
#include <vector>

namespace salen {

struct TQrKode {
    int side = 0; // modules per side, without the quiet zone
    std::vector<std::uint8_t> moduler; // side * side, 1 for dark
};

// Empty (side 0) when the text cannot be encoded.
TQrKode LavQr(const QString& tekst);

} // namespace salen
