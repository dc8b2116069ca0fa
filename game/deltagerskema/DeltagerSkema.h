#pragma once
// The participants' score table (deltagerSkema) of the control panel and of the board window:
// a two-column table with the header row "Point", the two participants' names in the header
// column and their points in the value cells. Both tables write through the control panel's
// text writer PointTekst. The game changes a table only through TekstFelt, in the cells
// game::kCellNavn and game::kCellPoint give for each participant.

#include "game/core/visninger.h"
#include "toolkit/fieldgrid/CompoTekst.h"
#include "toolkit/fieldgrid/Felter.h"

#include "platform/bitmap.h"

namespace game::deltagerskema {

// The window a table sits in; the board window's table is one pixel wider.
enum class TSkemaVindue { Kontrolpanel, Quizbord };

constexpr int SkemaBreddeKontrolpanel = 271;
constexpr int SkemaBreddeQuizbord = 272;
constexpr int SkemaHojde = 106;

// Applies every setting of the text writer PointTekst.
void OpsaetPointTekst(toolkit::fieldgrid::TCompoTekst& PointTekst);

// Applies every setting of a score table, writing through PointTekst (not owned; it must live
// as long as the table).
void OpsaetDeltagerSkema(toolkit::fieldgrid::TSkema& Skema, toolkit::fieldgrid::TCompoTekst* PointTekst, TSkemaVindue Vindue);

// The tables' 170 x 170 background texture in money green.
platform::TBitmap SkemaBaggrund();

} // namespace game::deltagerskema
