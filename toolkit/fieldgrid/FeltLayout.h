#pragma once
// The cell layout of a field grid as a plain calculation: from the grid's counts, the content
// rectangle and the measures of its two cell frames to the rectangle and role of every cell.
// The grid control (TXFelter) lays its cells out through it; nothing here needs a widget.

#include "toolkit/fieldgrid/XRamme.h"

#include <vector>

namespace toolkit::fieldgrid {

// What the layout is computed from.
struct TFeltLayoutInd {
    // The content rectangle of the control (corners as the control's frame gives them).
    TRect CompoRekt;
    int AntalVandret = 0; // columns
    int AntalLodret = 0;  // rows
    int AntalFelter = 0;  // cells wanted; lowered to columns x rows
    // True: the cell size shares out the content rectangle. False: FeltBredde and FeltHojde are
    // used as they stand and the cells start at the content rectangle's corner.
    bool AutoDim = true;
    // Numbers the cells down the columns instead of along the rows.
    bool NumLodret = false;
    int FeltBredde = 0;
    int FeltHojde = 0;

    // The frame of the ordinary cells (the grid's FeltRamme).
    int RammeBredde = 0;
    int AfstandLodret = 0;  // gap between columns
    int AfstandVandret = 0; // gap between rows

    // The frame of the header cells (the grid's SkemaRamme).
    int SkemaFeltBredde = 0; // fixed width of the first column, 0 for none
    int SkemaFeltHojde = 0;  // fixed height of the first row, 0 for none
    int SkemaRammeBredde = 0;
    bool SkemaIndreFelt = false;
    TRetning Retning = reLodret;
    TKlikType KlikType = ktLodret;
    bool NoNulMus = false;
};

// One cell. Corners are inclusive.
struct TFeltPlads {
    TRect YR;  // the outer rectangle, on which the cell frame is drawn
    TRect IR;  // inside of an ordinary cell, and the area that answers the mouse
    TRect SIR; // text and picture area of a header cell
    bool SkemaFelt = false;
    bool NoRespons = false;
};

struct TFeltLayout {
    // The cell size: computed with AutoDim (when there are cells), otherwise as given.
    int FeltBredde = 0;
    int FeltHojde = 0;
    // Cell i at index i; as many cells as the grid has room for.
    std::vector<TFeltPlads> Felter;
};

// Lays the cells out. The first column and the first row take the header frame's fixed width
// and height and are always reckoned across the rows, also when the cells are numbered down
// the columns.
TFeltLayout BeregnFeltLayout(const TFeltLayoutInd& ind);

} // namespace toolkit::fieldgrid
