#pragma once
// The button panel's keyboard navigation as a plain calculation: from the panel's fields, its
// grid and its settings to what a key press makes the panel do. The arrow keys step along the
// rows (or down the columns), Home and End jump, Page Up and Page Down page, and a move passes
// over fields that cannot be chosen; Enter, Insert and Delete are reported to the owner.
// TKnapPan::KeyDown works a key out here and carries the answer out; nothing here needs a widget.
//
// Field numbers count the grid's fields (cells); item numbers are field + StartNr.

#include <optional>
#include <vector>

namespace toolkit::framed {

// One field as the keyboard sees it.
struct TKnapFelt {
    bool Inaktiv = false; // disabled
    bool Down = false;    // switched down (tool mode)
    bool Fokus = false;   // holds the mouse or keyboard focus
};

// The panel's state a key is worked out from.
struct TKnapTilstand {
    std::vector<TKnapFelt> Felter; // the panel's field records
    int AntalVandret = 1;          // columns
    int AntalLodret = 1;           // rows
    bool NumLodret = false;        // fields numbered down the columns
    int Antal = 0;                 // fields in use
    int AntalIalt = 0;             // items in the whole sequence
    int StartNr = 0;               // the item of field 0
    int SlutNr = 0;                // the item of the last field in use
    int ANr = -1;                  // the current field
    bool FocusOver = true;         // the keyboard moves the focus at all
    bool RulRundt = true;          // moves wrap around the visible fields instead of paging
    bool ToolFunktion = false;
    bool AlleOppe = false;
};

enum TKnapHandling {
    khIntet,  // nothing happens: no field can be chosen, or the keyboard does not move the focus
    khFokus,  // Felt takes the focus
    khEnter,  // tool mode takes Felt (ToolEnter), then the key is reported with Felt's item
    khMeld,   // the key is reported with Felt's item
    khFlyt,   // the steps are taken, the panel pages to NytStart when set, and the current field
              // takes the focus
    khStop,   // the steps are taken and no field takes the focus
};

// One step of a move: the field it leaves and the current field after it.
struct TKnapSkridt {
    int Forlad = -1; // loses its focus and is reported as left (OnMusOut); −1 for none
    int ANr = -1;

    bool operator==(const TKnapSkridt&) const = default;
};

// What the panel must do for a key, in this order: the steps, then the handling.
struct TKnapSvar {
    TKnapHandling Handling = khIntet;
    int Felt = -1;
    std::vector<TKnapSkridt> Skridt;
    std::optional<int> NytStart;
};

// Whether the keyboard may move to field n: a field in use, enabled, and in tool mode without
// AlleOppe not the down one.
bool KnapValgbar(const TKnapTilstand& t, int n);

// The start number that shows T, the field a move without wrap-around aimed at (it may lie
// before or after the visible fields): the visible fields move just far enough, and never past
// the last item.
int KnapStartNr(const TKnapTilstand& t, int T);

// The start number Sider pages on (back when negative) from StartNr, a page being the Antal
// fields in use, kept within the AntalIalt items: what Page Up and Page Down do, and the mouse
// wheel of the picture library.
int KnapSide(int StartNr, int Antal, int AntalIalt, int Sider);

// What key Key (a virtual key code) does.
TKnapSvar KnapTast(const TKnapTilstand& t, int Key);

} // namespace toolkit::framed
