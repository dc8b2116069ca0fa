// The board's marks (cross and nought), the window backgrounds, the divider strips and the score
// table texture.

#include "art/art.h"
#include "art/figure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

namespace art {

namespace {

using detail::Ink;

// Marks are designed on a 170 x 170 square.
constexpr qreal kSquare = 170.0;

// Strokes the segment from a to b with round caps and returns the outline as a path to be filled.
// Each end reaches width / 2 past its point, and simplified() merges overlapping pieces so that an
// outline drawn later shows no inner edges.
QPainterPath Bar(QPointF a, QPointF b, qreal width)
{
    QPainterPath line;
    line.moveTo(a);
    line.lineTo(b);
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(Qt::RoundCap);
    return s.createStroke(line).simplified();
}

// The arms run between 30 and 140 on the 170 square. With a width of 36 the caps add 18, so the
// cross spans 12 to 158 and leaves a margin for the outline. United() makes the two bars one path,
// otherwise the outline would cut across the middle.
void DrawCross(QPainter& p, const Ink& ink)
{
    const QColor red(0xD7, 0x26, 0x3D), outline(0x4A, 0x0A, 0x12);
    const qreal a = 30, b = kSquare - 30, w = 36;
    const QPainterPath cross = Bar({a, a}, {b, b}, w).united(Bar({b, a}, {a, b}, w));
    ink.Fill(p, cross, red, outline, 6);
    // The streak is clipped to the cross and cannot change its shape, so the silhouette pass
    // leaves it out.
    if (!ink.Silhouette()) {
        // A light streak along the upper edges gives the bars some depth.
        p.save();
        p.setClipPath(cross);
        QPainterPath streak;
        streak.moveTo(a + 2, a - 7);
        streak.lineTo(b - 4, b - 13);
        streak.moveTo(b - 7, a + 1);
        streak.lineTo(kSquare / 2 + 8, kSquare / 2 - 15);
        streak.moveTo(kSquare / 2 - 15, kSquare / 2 + 8);
        streak.lineTo(a + 1, b - 7);
        ink.Stroke(p, streak, red.lighter(140), 7);
        p.restore();
        // Draws the outline once more, with a transparent fill, because the streak has just been
        // painted over its inner side.
        ink.Fill(p, cross, Qt::transparent, outline, 6);
    }
}

void DrawNought(QPainter& p, const Ink& ink)
{
    const QColor blue(0x1F, 0x5F, 0xBF), outline(0x0B, 0x1F, 0x4A);
    const QPointF c(kSquare / 2, kSquare / 2);
    QPainterPath ring;
    ring.addEllipse(c, 63, 63);
    ring.addEllipse(c, 33, 33);
    // With the odd-even rule a point inside both circles counts as outside. At distance 20 from
    // the centre it lies in two ellipses and is a hole; at 50 it lies in one and is blue.
    ring.setFillRule(Qt::OddEvenFill);
    ink.Fill(p, ring, blue, outline, 6);
    if (!ink.Silhouette()) {
        p.save();
        p.setClipPath(ring);
        QPainterPath streak;
        // The arc's radius of 48 is midway between the ring's 33 and 63. Qt counts angles
        // counter-clockwise from three o'clock, so 100 plus a sweep of 80 ends at 180: the upper
        // left part of the ring.
        streak.arcMoveTo(QRectF(c.x() - 48, c.y() - 48, 96, 96), 100);
        streak.arcTo(QRectF(c.x() - 48, c.y() - 48, 96, 96), 100, 80);
        ink.Stroke(p, streak, blue.lighter(150), 8);
        p.restore();
        ink.Fill(p, ring, Qt::transparent, outline, 6);
    }
}

QImage Mark(int size, const detail::FigureDrawer& draw)
{
    return detail::RenderOnWhite(size, size, detail::FitTransform(kSquare, kSquare, size, size),
                                 QColor(0x20, 0x20, 0x20), draw);
}

// Adds a fine, even grain to a picture (deterministic).
void Grain(QImage& img, std::uint32_t seed, int amount)
{
    // One number is drawn per pixel, row by row, so the same seed and size give the same grain.
    // The picture must have 32 bits a pixel, since its rows are written as QRgb.
    detail::Noise n(seed);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // With amount 3 the remainder is 0 to 6 and d is -3 to 3. The same d goes to all three
            // channels, which changes the brightness and hardly the hue; the clamp keeps a channel
            // from wrapping round at 0 or 255.
            const int d = int(n.Next() % std::uint32_t(2 * amount + 1)) - amount;
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                           std::clamp(qBlue(c) + d, 0, 255));
        }
    }
}

struct Theme {
    QColor from, to, motif;
    int kind;     // 0 waves, 1 dots, 2 diagonal bands
    std::uint32_t seed;
};

// Any number other than 3, 5 and 6 gets the grey theme with diagonal bands, so every number has a
// background.
Theme ThemeOf(int number)
{
    switch (number) {
    case 3:
        return {QColor(0xDC, 0xE9, 0xF7), QColor(0xE9, 0xE0, 0xF4), QColor(0xFF, 0xFF, 0xFF, 70), 0, 3};
    case 5:
        return {QColor(0xFA, 0xEB, 0xD3), QColor(0xF6, 0xDC, 0xC8), QColor(0xE8, 0xB8, 0x8A, 60), 1, 5};
    case 6:
        return {QColor(0xDD, 0xF2, 0xE8), QColor(0xCF, 0xE8, 0xEC), QColor(0xFF, 0xFF, 0xFF, 80), 2, 6};
    default:
        return {QColor(0xEC, 0xEC, 0xEA), QColor(0xDF, 0xE0, 0xE2), QColor(0xFF, 0xFF, 0xFF, 60), 2, 1};
    }
}

} // namespace

QImage Cross(int size)
{
    return Mark(size, DrawCross);
}

QImage Nought(int size)
{
    return Mark(size, DrawNought);
}

namespace {

QImage DrawBackground(int number, int width, int height)
{
    const Theme t = ThemeOf(number);
    // The new picture's pixels are undefined until the gradient has filled the whole rectangle;
    // the glow and the motif are then blended on top.
    QImage img(width, height, QImage::Format_RGB32);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        QLinearGradient g(0, 0, width, height);
        g.setColorAt(0, t.from);
        g.setColorAt(1, t.to);
        p.fillRect(img.rect(), g);

        // A soft glow in the upper left.
        QRadialGradient glow(QPointF(width * 0.2, height * 0.15), std::max(width, height) * 0.7);
        glow.setColorAt(0, QColor(255, 255, 255, 90));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(img.rect(), glow);

        p.setBrush(Qt::NoBrush);
        // The multiplied seed gives the motif another number sequence than the grain, which starts
        // from t.seed itself. Changing the order or count of the draws below changes the picture.
        detail::Noise n(t.seed * 7919u);
        switch (t.kind) {
        case 0: // gentle waves
            for (int i = 0; i < 14; ++i) {
                // The half step centres each wave in its fourteenth of the height: at 693 high the
                // first lies at 24.75 and the next 49.5 lower. The path starts left of the picture
                // and runs past its right edge, so the line ends stay out of sight.
                const qreal y0 = height * (i + 0.5) / 14.0;
                const qreal amp = 10 + 14 * n.Unit();
                const qreal phase = 6.28 * n.Unit();
                QPainterPath w;
                w.moveTo(-10, y0);
                for (int x = 0; x <= width + 20; x += 8)
                    w.lineTo(x, y0 + amp * std::sin(phase + x / 70.0));
                p.setPen(QPen(t.motif, 5 + 6 * n.Unit()));
                p.drawPath(w);
            }
            break;
        case 1: // scattered soft dots
            p.setPen(Qt::NoPen);
            // The number of dots follows the area: 290 x 676 is 196040 pixels, which gives 89
            // dots.
            for (int i = 0; i < width * height / 2200; ++i) {
                p.setBrush(t.motif);
                const qreal r = 3 + 9 * n.Unit();
                p.drawEllipse(QPointF(width * n.Unit(), height * n.Unit()), r, r);
            }
            break;
        default: // diagonal bands
            // Each band rises at 45 degrees from the bottom edge to the top. Starting at -height
            // covers the upper left corner too; at 378 x 600, x runs from -600 to 352 in 29 bands.
            for (int x = -height; x < width; x += 34) {
                p.setPen(QPen(t.motif, 10));
                p.drawLine(QPointF(x, height), QPointF(x + height, 0));
            }
            break;
        }
    }
    // Must come after the painter's block has ended, because the grain writes straight into the
    // pixels.
    Grain(img, t.seed, 3);
    return img;
}

// The kept backgrounds: a file per number and size, a header of four 32-bit numbers (a mark, the
// number, the width, the height) and then the pixels, row by row as the picture holds them.
struct BackgroundStore {
    // Guards all the fields below; Background and KeepBackgroundsIn hold it while they read or
    // change them.
    std::mutex mutex;
    QString folder;
    QString stamp;
    bool checked = false; // the folder's stamp was compared and the folder made ready
    bool usable = false;
};

BackgroundStore& Store()
{
    // Made on the first call, which C++ keeps to a single thread, and shared by all callers from
    // then on.
    static BackgroundStore store;
    return store;
}

constexpr quint32 kBackgroundMark = 0x4E464247u; // "NFBG"
// 16 bytes, a multiple of four, so the pixels behind the header stay aligned for 32-bit access
// when the file is mapped. The numbers are written as they lie in memory and thus in the machine's
// own byte order.
constexpr qint64 kHeaderBytes = 4 * sizeof(quint32);
const QString kStampFile = QStringLiteral("stamp");

QString BackgroundFile(const QString& folder, int number, int width, int height)
{
    // Number 3 at 756 x 693 becomes "baggrund-3-756x693.rgb". The prefix and extension must go on
    // matching the pattern PrepareFolder clears by, or outdated pictures would survive a new
    // stamp.
    return QStringLiteral("%1/baggrund-%2-%3x%4.rgb").arg(folder).arg(number).arg(width).arg(height);
}

// A temporary name of this process's own: two programs starting at once never write into one
// file.
QString TempSuffix()
{
    return QStringLiteral(".%1.tmp").arg(QCoreApplication::applicationPid());
}

// Makes the folder hold only backgrounds of this program; false when it cannot be used.
bool PrepareFolder(const QString& folder, const QString& stamp)
{
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return false;
    QFile stampFile(dir.filePath(kStampFile));
    // An equal stamp means the kept pictures still hold, and nothing is touched. A missing,
    // unreadable or different stamp leads to the clearing below.
    if (stampFile.open(QIODevice::ReadOnly) && QString::fromUtf8(stampFile.readAll()) == stamp)
        return true;
    stampFile.close();
    // The old pictures go before the new stamp is written. If the program stops in between, the
    // stamp still does not match and the next start clears again, so old pictures never stand
    // under a new stamp.
    for (const QString& name : dir.entryList({QStringLiteral("baggrund-*.rgb"), QStringLiteral("*.tmp")}, QDir::Files))
        dir.remove(name);
    const QString temp = dir.filePath(kStampFile) + TempSuffix();
    QFile out(temp);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(stamp.toUtf8()) != stamp.toUtf8().size()) {
        out.remove();
        return false;
    }
    out.close();
    // QFile::rename does not overwrite an existing file, so the old stamp has to go first.
    dir.remove(kStampFile);
    return QFile::rename(temp, dir.filePath(kStampFile));
}

// Owns the open file behind a mapped picture. Deleting it closes the file, which also ends the
// mapping, so it must outlive every use of the pixels.
struct Mapped {
    QFile file;
};

// The kept picture, mapped read-only; a null image when there is none of this size.
QImage ReadKept(const QString& path, int number, int width, int height)
{
    // On the heap because it has to outlive this function on success; on each early return the
    // unique_ptr closes the file.
    auto mapped = std::make_unique<Mapped>();
    mapped->file.setFileName(path);
    // Widened to 64 bits before multiplying, so that a large size does not overflow an int. For
    // 756 x 693 the file must be exactly 2095648 bytes; a cut-off file is turned down before it is
    // mapped.
    const qint64 bytes = kHeaderBytes + qint64(width) * height * 4;
    if (!mapped->file.open(QIODevice::ReadOnly) || mapped->file.size() != bytes)
        return {};
    const uchar* data = mapped->file.map(0, bytes);
    if (!data)
        return {};
    quint32 header[4];
    std::memcpy(header, data, sizeof header);
    if (header[0] != kBackgroundMark || header[1] != quint32(number) || header[2] != quint32(width)
        || header[3] != quint32(height))
        return {};
    // The picture reads the mapped pixels; changing it copies them first. The file stays mapped
    // as long as a copy of the picture lives.
    Mapped* owner = mapped.release();
    // Rows follow each other without padding, width * 4 bytes each, just as Keep writes them. Qt
    // calls the function when the last picture sharing these pixels goes away, and only then is
    // the file let go.
    return QImage(data + kHeaderBytes, width, height, width * 4, QImage::Format_RGB32,
                  [](void* p) { delete static_cast<Mapped*>(p); }, owner);
}

// Keeps a drawn picture; written under a temporary name and renamed, so a reader never sees half
// a file.
void Keep(const QString& path, int number, const QImage& img)
{
    const QString temp = path + TempSuffix();
    QFile out(temp);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    const quint32 header[4] = {kBackgroundMark, quint32(number), quint32(img.width()), quint32(img.height())};
    bool ok = out.write(reinterpret_cast<const char*>(header), sizeof header) == qint64(sizeof header);
    // Writes width * 4 bytes of each row, which is what ReadKept expects, and stops at the first
    // failed write.
    for (int y = 0; ok && y < img.height(); ++y)
        ok = out.write(reinterpret_cast<const char*>(img.constScanLine(y)), img.width() * 4) == img.width() * 4;
    out.close();
    // The rename also fails when another process has put the file there meanwhile; the temporary
    // one is then dropped. Nothing is reported, as a picture that was not kept is simply drawn
    // again.
    if (!ok || !QFile::rename(temp, path))
        QFile::remove(temp);
}

} // namespace

// Only notes the folder and the stamp; the disk is first touched by the next Background call. An
// empty folder turns the keeping off, and calling again has the folder checked anew.
void KeepBackgroundsIn(const QString& folder, const QString& stamp)
{
    BackgroundStore& store = Store();
    std::lock_guard lock(store.mutex);
    store.folder = folder;
    store.stamp = stamp;
    store.checked = false;
    store.usable = false;
}

// Gives the kept picture if there is one, and otherwise draws it and tries to keep it. Sizes below
// 1 are raised to 1, as a picture without pixels would be null.
QImage Background(int number, int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    BackgroundStore& store = Store();
    QString path;
    {
        // The lock covers the choice of path and the one-time folder check, not the drawing or
        // reading, so threads do not wait for each other's pictures. A folder that failed its
        // check is not tried again until KeepBackgroundsIn is called.
        std::lock_guard lock(store.mutex);
        if (!store.folder.isEmpty()) {
            if (!store.checked) {
                store.usable = PrepareFolder(store.folder, store.stamp);
                store.checked = true;
            }
            if (store.usable)
                path = BackgroundFile(store.folder, number, width, height);
        }
    }
    if (path.isEmpty())
        return DrawBackground(number, width, height);
    QImage kept = ReadKept(path, number, width, height);
    if (!kept.isNull())
        return kept;
    const QImage img = DrawBackground(number, width, height);
    Keep(path, number, img);
    return img;
}

// The sizes used when the caller names none; numbers other than 3 and 5 share 378 x 600.
QImage Background(int number)
{
    switch (number) {
    case 3:
        return Background(3, 756, 693);
    case 5:
        return Background(5, 290, 676);
    default:
        return Background(number, 378, 600);
    }
}

namespace {

// The colours of a bevel, from the lit edge to the shaded edge.
QColor BevelColour(int i, int thickness)
{
    static const QColor lit(0xF8, 0xF8, 0xF4), mid(0xB8, 0xC4, 0xD0), dark(0x4A, 0x55, 0x66);
    // A single line has no room for both edges and gets the middle colour. At thickness 2 there is
    // just the lit and the shaded line.
    if (thickness <= 1)
        return mid;
    if (i == 0)
        return lit;
    if (i == thickness - 1)
        return dark;
    // The lines between darken towards the shaded edge by up to 40 percent. At thickness 5, i = 1,
    // 2 and 3 give t = 0.25, 0.5 and 0.75, so mid is scaled by 0.9, 0.8 and 0.7.
    const qreal t = qreal(i) / (thickness - 1);
    return QColor::fromRgbF(float(mid.redF() * (1 - t * 0.4)), float(mid.greenF() * (1 - t * 0.4)),
                            float(mid.blueF() * (1 - t * 0.4)));
}

} // namespace

QImage DividerH(int length, int thickness)
{
    length = std::max(length, 1);
    thickness = std::max(thickness, 1);
    QImage img(length, thickness, QImage::Format_RGB32);
    for (int y = 0; y < thickness; ++y) {
        const QRgb c = BevelColour(y, thickness).rgb();
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        std::fill(line, line + length, c);
    }
    return img;
}

// The longer side becomes the length: 4 x 200 gives an upright strip of length 200 and thickness
// 4. A square counts as horizontal.
QImage Divider(int width, int height)
{
    return width >= height ? DividerH(width, height) : DividerV(height, width);
}

// Unlike in DividerH the bevel runs across each row, lit on the left and shaded on the right, so
// every row is the same.
QImage DividerV(int length, int thickness)
{
    length = std::max(length, 1);
    thickness = std::max(thickness, 1);
    QImage img(thickness, length, QImage::Format_RGB32);
    for (int y = 0; y < length; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < thickness; ++x)
            line[x] = BevelColour(x, thickness).rgb();
    }
    return img;
}

QImage ScoreTexture(int size)
{
    size = std::max(size, 1);
    QImage img(size, size, QImage::Format_RGB32);
    {
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, size);
        g.setColorAt(0, QColor(0xF7, 0xF3, 0xE6));
        g.setColorAt(1, QColor(0xEC, 0xE4, 0xCF));
        p.fillRect(img.rect(), g);
        // faint paper fibres
        detail::Noise n(170);
        p.setRenderHint(QPainter::Antialiasing, true);
        // One short, nearly level fibre per pixel of size, so a larger texture has more fibres but
        // they lie farther apart. The fixed seeds here and in the grain give the same texture for
        // the same size each time.
        for (int i = 0; i < size; ++i) {
            p.setPen(QPen(QColor(0xC8, 0xB8, 0x90, 40), 1));
            const qreal x = size * n.Unit(), y = size * n.Unit();
            p.drawLine(QPointF(x, y), QPointF(x + 6 + 10 * n.Unit(), y + 2 * n.Unit() - 1));
        }
    }
    Grain(img, 17, 2);
    return img;
}

} // namespace art
