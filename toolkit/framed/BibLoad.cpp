#include "toolkit/framed/BibLoad.h"

#include "toolkit/framed/PreFelter.h"

#include "platform/bitmap.h"
#include "platform/jpeg.h"
#include "platform/core/billedgraense.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"

#include <QFile>
#include <QPainter>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace toolkit::framed {

TBilKind BilKind(const QString& fileName)
{
    const QString ext = TPreFelter::GetExt(fileName);
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        return TBilKind::Jpg;
    if (ext == QLatin1String("png"))
        return TBilKind::Png;
    if (ext == QLatin1String("bmp"))
        return TBilKind::Bmp;
    if (ext == QLatin1String("ico"))
        return TBilKind::Ico;
    return TBilKind::Ingen;
}

// Shrinks to fit inside the margins, keeps the proportions and does not enlarge, as both factors
// stop at 1. With a 100 by 100 field, margin 5 and a 180 by 90 picture, the room is 90 by 90, the
// factor 0.5 and the size 90 by 45; centred, the result is 5, 27, 95, 72.
TRect BeregnR(const TBibFit& fit, int w, int h)
{
    const int m = fit.IndreMargen;
    const int fb = fit.FB - 2 * m;
    const int fh = fit.FH - 2 * m;
    const double sx = w > fb && w > 0 ? double(fb) / w : 1.0;
    const double sy = h > fh && h > 0 ? double(fh) / h : 1.0;
    const double s = std::min(sx, sy);
    w = int(std::nearbyint(w * s));
    h = int(std::nearbyint(h * s));
    if (!fit.Centrer)
        return {m, m, m + w, m + h};
    const int dx = (w < fb ? (fb - w) / 2 : 0) + m;
    const int dy = (h < fh ? (fh - h) / 2 : 0) + m;
    return {dx, dy, dx + w, dy + h};
}

namespace {

// An icon's transparent pixels (white in the mask, black in the colour image) get a fixed
// colour, red 192, green 192, blue 128.
QImage IconPicture(const QString& path)
{
    platform::TIcon icon;
    icon.LoadFromFile(path);
    QImage colour = icon.Color;
    const QRgb fill = qRgb(192, 192, 128);
    for (int y = 0; y < colour.height(); ++y) {
        auto* c = reinterpret_cast<QRgb*>(colour.scanLine(y));
        // The mask is read with the colour image's width and height, so it must be at least as
        // large and have 32-bit pixels.
        const auto* m = reinterpret_cast<const QRgb*>(icon.Mask.constScanLine(y));
        for (int x = 0; x < colour.width(); ++x)
            if ((m[x] & 0xFFFFFF) == 0xFFFFFF && (c[x] & 0xFFFFFF) == 0)
                c[x] = fill;
    }
    return colour;
}

// A regular file of picture size only: the library lists whatever lies in the folder.
QByteArray ReadFile(const QString& path)
{
    try {
        return platform::ReadWholeFile(path, platform::kStoersteBilledfil);
    } catch (const platform::EInOutError& e) {
        throw platform::EInvalidGraphic(e.what());
    }
}

} // namespace

TBibBillede LoadBibBillede(const QString& path, TBilKind kind, const TBibFit& fit, bool dctScale)
{
    TBibBillede out;
    QImage L;
    switch (kind) {
    case TBilKind::Jpg: {
        const QByteArray data = ReadFile(path);
        int minW = 0, minH = 0;
        // Works out the smallest size that is still useful, so the decoder may deliver a reduced
        // picture. With scaling off the picture is drawn at its own size, so no minimum is passed
        // and both stay 0.
        if (dctScale && fit.Scale) {
            const platform::TJpegInfo info = platform::ReadJpegInfo(data);
            if (fit.RealDim) {
                const TRect r = BeregnR(fit, info.Width, info.Height);
                minW = r.Width();
                minH = r.Height();
            } else {
                minW = fit.PW;
                minH = fit.PH;
            }
            // A size of 0 would mean "no limit": ask for at least one pixel.
            minW = std::max(1, minW);
            minH = std::max(1, minH);
        }
        platform::TJpegInfo info;
        L = platform::DecodeJpeg(data, minW, minH, &info);
        // Taken from info and not from L, which may be reduced; BeregnR below needs the same size
        // as in the calculation above.
        out.Bredde = info.Width;
        out.Hojde = info.Height;
        break;
    }
    case TBilKind::Bmp:
    case TBilKind::Png: {
        platform::TBitmap b;
        b.LoadFromFile(path);
        L = b.Image();
        out.Bredde = L.width();
        out.Hojde = L.height();
        break;
    }
    case TBilKind::Ico:
        L = IconPicture(path);
        out.Bredde = L.width();
        out.Hojde = L.height();
        break;
    case TBilKind::Ingen:
        break;
    }

    // Each field picture starts afresh: the background colour when the source draws pictures at
    // their own size, white otherwise.
    QImage P(std::max(1, fit.PW), std::max(1, fit.PH), QImage::Format_RGB32);
    P.fill(fit.RealDim ? fit.Fill : 0xFFFFFFFF);
    if (!L.isNull()) {
        // The painter's block ends before P is moved out, because an image must not be moved while
        // it is being painted on.
        QPainter p(&P);
        if (fit.Scale) {
            const TRect r = fit.RealDim ? BeregnR(fit, out.Bredde, out.Hojde) : TRect{0, 0, P.width(), P.height()};
            if (!r.IsEmpty()) {
                // Shrinking averages the pixels of each target pixel, so fine detail does not
                // turn into noise; a picture already of the right size is drawn as it is.
                const QSize size(r.Width(), r.Height());
                p.drawImage(r.Left, r.Top, L.size() == size ? L : L.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            }
        } else {
            p.drawImage(0, 0, L); // at its own size, cut off by the field picture's edges
        }
    }
    out.P = std::move(P);
    return out;
}

struct TBibLaeser::Slot {
    bool done = false;
    TBibBillede result;
    std::exception_ptr error;
};

// A negative graense means no limit. The sizes come from the member paths_, as the parameter has
// been moved from, so paths_ has to be declared before slots_ and graense_.
TBibLaeser::TBibLaeser(std::vector<QString> paths, const TBibFit& fit, const TBibLoadOptions& options, int graense)
    : paths_(std::move(paths))
    , fit_(fit)
    , options_(options)
    , slots_(paths_.size())
    , graense_(graense < 0 ? int(paths_.size()) : std::min(graense, int(paths_.size())))
{
    int threads = options.Threads > 0 ? options.Threads : std::max(1, QThread::idealThreadCount());
    // There is no use for more threads than files: 8 threads and 3 files give 3 workers, and a
    // single file gives none.
    threads = std::min(threads, Antal());
    if (threads <= 1)
        return; // everything is decoded by Tag, on the calling thread
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this] { Worker(); });
}

TBibLaeser::~TBibLaeser()
{
    {
        // Setting the flag under the lock keeps a worker from missing the wake-up between its test
        // and its sleep. A file being decoded is finished before join returns.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    more_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

TBibBillede TBibLaeser::Load(int k) const
{
    const QString& path = paths_[std::size_t(k)];
    return LoadBibBillede(path, BilKind(ExtractFileName(path)), fit_, options_.DctScale);
}

void TBibLaeser::Worker()
{
    // Files are taken in order, so the first ones are ready first.
    while (!stop_) {
        int k = 0;
        {
            std::unique_lock lock(mutex_);
            // Workers sleep while the limit is reached. The last condition wakes them when the
            // files have run out, so that they can end.
            more_.wait(lock, [this] { return stop_ || next_ < graense_ || next_ >= Antal(); });
            if (stop_)
                return;
            // Counted up under the lock, so no two workers get the same file.
            k = next_++;
        }
        if (k >= Antal())
            return;
        Slot s;
        try {
            // Decoding runs outside the lock, so the workers do not hold each other up.
            s.result = Load(k);
        } catch (...) {
            // An exception leaving a thread function would end the program; it is kept here and
            // thrown again in Tag.
            s.error = std::current_exception();
        }
        s.done = true;
        {
            std::lock_guard lock(mutex_);
            slots_[std::size_t(k)] = std::move(s);
        }
        // Wakes all waiters, since each may be waiting for a different file.
        ready_.notify_all();
    }
}

void TBibLaeser::SetGraense(int n)
{
    {
        std::lock_guard lock(mutex_);
        // Lowering the limit does not recall files already handed out; it only holds back the next
        // ones.
        graense_ = std::clamp(n, 0, Antal());
    }
    more_.notify_all();
}

// True without workers means only that Tag will not wait for another thread, not that the picture
// is decoded.
bool TBibLaeser::Klar(int k)
{
    if (threads_.empty())
        return true; // decoded on request
    std::lock_guard lock(mutex_);
    return slots_[std::size_t(k)].done;
}

TBibBillede TBibLaeser::Tag(int k)
{
    if (threads_.empty())
        return Load(k);
    Slot s;
    {
        std::unique_lock lock(mutex_);
        // No worker would take a file beyond the limit, so without lifting it this wait might
        // never end.
        if (k >= graense_) {
            // Waiting for a file beyond the limit lifts the limit.
            graense_ = Antal();
            more_.notify_all();
        }
        ready_.wait(lock, [&] { return slots_[std::size_t(k)].done; });
        // The result is moved out while done stays true, so with workers each number should be
        // taken only once.
        s = std::move(slots_[std::size_t(k)]);
    }
    if (s.error)
        std::rethrow_exception(s.error);
    return std::move(s.result);
}

} // namespace toolkit::framed
