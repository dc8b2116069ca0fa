#pragma once
// The picture library of the person panel editor, described once: its style objects and the
// settings of its panel (size, grid, look and behaviour). The editor shows it; the gallery, the
// benchmarks and the tests set up the same library through it, so they see what the editor shows.

#include "platform/imagelist.h"
#include "toolkit/framed/BibPan.h"
#include "toolkit/framed/BitmapX.h"
#include "toolkit/framed/RammeX.h"

namespace authoring {

// The library's size, and its grid of 6 x 3 portraits (cells of 70 x 100, pictures of 67 x 97),
// which a folder is loaded with (NewDirectory, NyeFelterVL).
constexpr int kBibBredde = 468;
constexpr int kBibHojde = 321;
constexpr int kBibVandret = 6;
constexpr int kBibLodret = 3;

// The style objects the library panel draws with; they must outlive the panel's use of them.
struct TBibStil {
    toolkit::framed::TRammeGrundX BibR;          // the outer frame
    toolkit::framed::TRammeFeltX BibRF;          // the field frames
    platform::TImageList BibList{67, 97};
    toolkit::framed::TBitmapX BibBitmap;         // the portraits, from BibList
};

// Describes the styles and the panel: its size (kBibBredde x kBibHojde; the owner places it),
// frames, field pictures and how it answers the pointer and the keys. The grid comes with the
// folder, when it is loaded; the panel's events are left to the owner.
void DescribeBibPan(TBibStil& stil, toolkit::framed::TBibPan& pan);

} // namespace authoring
