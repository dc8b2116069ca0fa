#pragma once
// The room's address as a QR code (libqrencode).

#include "salen/core/serverflade.h"

#include <QString>

namespace salen {

// Empty (side 0) when the text cannot be encoded.
TQrKode LavQr(const QString& tekst);

} // namespace salen
