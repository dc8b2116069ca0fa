#pragma once
// Loading the pictures of a picture library: every file is read (JPEG, Windows bitmap or icon)
// and fitted into a field picture of fixed size on a background colour.
//
// The files are decoded on worker threads (as many as the machine has cores) while the calling
// thread takes the finished field pictures in folder order, so the caller's progress events still
// arrive in order and on its own thread. A JPEG file that only has to be shrunk is decoded with
// libjpeg's DCT scaling at the smallest scale not below its place in the field picture.

#include "platform/color.h"
#include "platform/geometry.h"

#include <QImage>
#include <QString>

#include <exception>
#include <functional>
#include <vector>

namespace framed {

using platform::TRect;

// What kind of picture a file is, by the part of its name after the first full stop, compared
// exactly: "jpg", "bmp" or "ico". Anything else loads as an empty picture.
enum class TBilKind { Ingen, Jpg, Bmp, Ico };
TBilKind BilKind(const QString& fileName);

struct TBibFit {
    int FB = 0;          // the cell size less the field frame
    int FH = 0;
    int PW = 1;          // the field picture's size
    int PH = 1;
    bool RealDim = true; // the bitmap source draws the pictures at their own size
    bool Scale = true;
    bool Centrer = true;
    int IndreMargen = 0;
    QRgb Fill = 0xFFFFFFFF; // the field picture's background (resolved on the calling thread)
};

// Where a w × h picture goes in the field picture: shrunk to fit the cell less the margin
// (never enlarged, proportions kept, halves rounding to even), centred or at the margin.
TRect BeregnR(const TBibFit& fit, int w, int h);

struct TBibLoadOptions {
    bool DctScale = true; // decode JPEG files at the smallest DCT scale that still fills the place
    int Threads = 0;      // worker threads; 0: one per core; 1: everything on the calling thread
};

struct TBibBillede {
    int Bredde = 0; // the picture's own size, as stored in the file
    int Hojde = 0;
    QImage P;       // the field picture
};

// Loads one file and composes its field picture. Throws platform::EInvalidGraphic when the file
// cannot be read as a picture of its kind.
TBibBillede LoadBibBillede(const QString& path, TBilKind kind, const TBibFit& fit, bool dctScale);

// Loads all files and hands each result to `deliver` in order, on the calling thread. The first
// file that fails ends the loading: the results before it have been delivered, the error is
// thrown to the caller.
void LoadBibBilleder(const std::vector<QString>& paths, const TBibFit& fit, const TBibLoadOptions& options,
                     const std::function<void(int k, TBibBillede&& b)>& deliver);

} // namespace framed
