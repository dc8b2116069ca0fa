#pragma once
// Small helpers shared by the source files of the grid layers (not part of the toolkit's
// interface).

#include "toolkit/fieldgrid/XRamme.h"

#include <cstdint>

namespace toolkit::fieldgrid::detail {

// The rectangle shrunk by n on every side.
inline TRect Indad(const TRect& r, int n)
{
    return {r.Left + n, r.Top + n, r.Right - n, r.Bottom - n};
}

// Cell states that count as active, and as hovered.
inline bool ErAktiv(std::uint8_t s) { return s == fsAktiv || s == fsOverAktiv; }
inline bool ErOver(std::uint8_t s) { return s == fsOver || s == fsOverAktiv; }

} // namespace toolkit::fieldgrid::detail
