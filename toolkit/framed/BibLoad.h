#pragma once
// Loading the pictures of a picture library: every file is read (JPEG, Windows bitmap or icon)
// and fitted into a field picture of fixed size on a background colour.
//
// The files are decoded on worker threads (as many as the machine has cores) while the calling
// thread takes the finished field pictures in folder order, so the caller's progress events still
// arrive in order and on its own thread. The workers go on while the caller does other things:
// it takes what it needs first (the pictures on screen) and the rest as they are ready. A JPEG file that only has to be shrunk is decoded with
// libjpeg's DCT scaling at the smallest scale not below its place in the field picture.

#include "platform/color.h"
#include "platform/geometry.h"

#include <QImage>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace toolkit::framed {

using platform::TRect;

// What kind of picture a file is, by the part of its name after the first full stop, compared
// exactly: "jpg" or "jpeg", "bmp", "png" or "ico". Anything else loads as an empty picture.
enum class TBilKind { Ingen, Jpg, Bmp, Ico, Png };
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

// The decoding of a list of files on worker threads, started at once; the caller takes the results
// in order. Destroying it stops the workers after the file each is decoding.
class TBibLaeser {
public:
    // graense: the workers decode the files before this number only, until SetGraense; -1: all.
    TBibLaeser(std::vector<QString> paths, const TBibFit& fit, const TBibLoadOptions& options, int graense = -1);
    ~TBibLaeser();
    TBibLaeser(const TBibLaeser&) = delete;
    TBibLaeser& operator=(const TBibLaeser&) = delete;

    int Antal() const { return int(paths_.size()); }
    // True when file k has been decoded (or failed) and can be taken without waiting.
    bool Klar(int k);
    // The workers decode only the files before this number (all when it is not set), so that the
    // files needed first do not share the processor with the rest; raising it lets them go on.
    void SetGraense(int n);
    // The result of file k, waiting for it when needed (with one thread it is decoded here). Each
    // file is taken once. Throws the file's error when it could not be read.
    TBibBillede Tag(int k);

private:
    struct Slot;
    void Worker();
    TBibBillede Load(int k) const;

    std::vector<QString> paths_;
    TBibFit fit_;
    TBibLoadOptions options_;
    std::vector<Slot> slots_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::atomic<int> next_{0};
    int graense_ = 0; // guarded by mutex_
    std::condition_variable more_;
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

} // namespace toolkit::framed
