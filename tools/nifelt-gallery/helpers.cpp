// Shared drawing helpers of the gallery: the sheet layout and the made-up pictures.

#include "tools/nifelt-gallery/gallery.h"

#include "platform/jpeg.h"

#include <QFont>
#include <QPainterPath>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace gallery {

namespace {

// Lays captioned pictures out on a growing sheet and paints made-up pictures to put on it. A
// SheetBuilder is used in order: the constructor draws the title, Row starts a headed row, Add
// places pictures from left to right and wraps, and Save crops the sheet and writes the PNG. These
// steps share a cursor (x_, y_), the height of the current row and used_, the lowest point laid
// out so far. The picture functions take their random choices from a seed argument, so a sheet
// looks the same from one run to the next.
constexpr int kMargin = 12;
constexpr int kCaption = 16;

QFont SheetFont(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

} // namespace

// --- SheetBuilder ---------------------------------------------------------------------------

SheetBuilder::SheetBuilder(int width, const QString& title)
    : image_(width, 200, QImage::Format_RGB32)
    , width_(width)
{
    image_.fill(QColor(236, 236, 236));
    QPainter p(&image_);
    p.setFont(SheetFont(18, true));
    p.setPen(Qt::black);
    p.drawText(kMargin, kMargin + 18, title);
    // With kMargin 12 the title's baseline is at 30 and the first row starts at y 42. used_ starts
    // there too, so a sheet without rows keeps its title when Finish crops it.
    y_ = kMargin + 30;
    used_ = y_;
}

// Replaces image_ with a taller one that has the old content at the top, so call it before opening
// a painter on image_. Doubling keeps the number of copies low: from 200, a request for 230 gives
// 400 and one for 900 gives 900.
void SheetBuilder::Grow(int height)
{
    if (height <= image_.height())
        return;
    QImage bigger(width_, std::max(height, image_.height() * 2), QImage::Format_RGB32);
    bigger.fill(QColor(236, 236, 236));
    QPainter p(&bigger);
    p.drawImage(0, 0, image_);
    image_ = bigger;
}

void SheetBuilder::Row(const QString& heading)
{
    // rowHeight_ is 0 until a picture is added, so a heading straight after another one is spaced
    // by the heading's own 22 pixels alone.
    if (rowHeight_ > 0)
        y_ += rowHeight_ + kMargin;
    rowHeight_ = 0;
    x_ = kMargin;
    Grow(y_ + 30);
    QPainter p(&image_);
    p.setFont(SheetFont(14, true));
    p.setPen(QColor(40, 40, 90));
    p.drawText(kMargin, y_ + 14, heading);
    y_ += 22;
    used_ = std::max(used_, y_);
}

void SheetBuilder::Add(const QImage& picture, const QString& caption)
{
    if (x_ == 0)
        x_ = kMargin;
    // The first picture of a row is never wrapped, however wide, since that would only leave an
    // empty row. On a 1000 wide sheet, 200 wide pictures with shorter captions start at 12, 224,
    // 436 and 648; a fifth would end at 1060, past the limit of 988, and wraps.
    if (x_ > kMargin && x_ + picture.width() > width_ - kMargin) {
        y_ += rowHeight_ + kMargin;
        x_ = kMargin;
        rowHeight_ = 0;
    }
    const int h = picture.height() + kCaption;
    // The added margin makes the image tall enough for the strip that Finish keeps below used_.
    Grow(y_ + h + kMargin);
    QPainter p(&image_);
    p.drawImage(x_, y_, picture);
    p.setFont(SheetFont(11));
    p.setPen(Qt::black);
    const int captionWidth = p.fontMetrics().horizontalAdvance(caption);
    p.drawText(QRect(x_, y_ + picture.height() + 2, std::max(picture.width(), captionWidth), kCaption - 2), Qt::AlignLeft | Qt::AlignTop, caption);
    // A caption wider than its picture pushes the next picture further right, so neighbouring
    // captions do not overlap.
    x_ += std::max(picture.width(), captionWidth) + kMargin;
    rowHeight_ = std::max(rowHeight_, h);
    used_ = std::max(used_, y_ + rowHeight_);
}

QImage SheetBuilder::Finish() const
{
    return image_.copy(0, 0, width_, used_ + kMargin);
}

// Throws std::runtime_error if the file cannot be written; otherwise returns the path for the
// caller's list of files.
QString SheetBuilder::Save(const QDir& dir, const QString& fileName) const
{
    const QString path = dir.filePath(fileName);
    if (!Finish().save(path, "PNG"))
        throw std::runtime_error(("cannot write " + path).toStdString());
    return path;
}

// --- pictures -------------------------------------------------------------------------------

QImage Portrait(int width, int height, int seed)
{
    // The draws from rng are taken in a fixed sequence. A new draw put in between changes the
    // later choices, and so the faces, for existing seeds.
    QRandomGenerator rng(quint32(seed) * 7919u + 17u);
    static const QColor skins[] = {{241, 194, 125}, {224, 172, 105}, {198, 134, 66}, {141, 85, 36}, {255, 219, 172}};
    static const QColor hairs[] = {{40, 30, 20}, {110, 70, 30}, {200, 160, 80}, {150, 40, 20}, {90, 90, 90}, {20, 20, 20}};
    static const QColor backs[] = {{120, 160, 200}, {180, 200, 150}, {210, 180, 140}, {160, 140, 190}, {200, 140, 140}, {140, 190, 190}};
    // The bounds 5, 6 and 6 are the lengths of the three tables and must follow them when a colour
    // is added or removed.
    const QColor skin = skins[rng.bounded(5)];
    const QColor hair = hairs[rng.bounded(6)];
    const QColor back = backs[rng.bounded(6)];
    const QColor shirt = QColor::fromHsv(int(rng.bounded(360)), 120 + int(rng.bounded(100)), 120 + int(rng.bounded(100)));

    QImage img(width, height, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(width / 300.0, height / 400.0); // drawn on a 300 x 400 plan
    QLinearGradient g(0, 0, 0, 400);
    g.setColorAt(0, back.lighter(130));
    g.setColorAt(1, back.darker(120));
    p.fillRect(QRectF(0, 0, 300, 400), g);

    // Shoulders and neck.
    p.setPen(Qt::NoPen);
    p.setBrush(shirt);
    // The ellipse reaches down to 500 on a plan 400 high, so only its upper half shows, as
    // shoulders.
    p.drawEllipse(QRectF(30, 300, 240, 200));
    p.setBrush(skin.darker(110));
    p.drawRect(QRectF(125, 240, 50, 70));
    // Hair behind the head.
    const int hairStyle = int(rng.bounded(3));
    p.setBrush(hair);
    if (hairStyle == 2)
        p.drawRoundedRect(QRectF(70, 70, 160, 230), 60, 60);
    else
        p.drawEllipse(QRectF(78, 62, 144, 140));
    // Head.
    p.setBrush(skin);
    p.drawEllipse(QRectF(90, 90, 120, 165));
    // Fringe.
    p.setBrush(hair);
    QPainterPath fringe;
    // Two curves enclose the fringe. Halfway along, the upper one is at y 90, the top of the head,
    // and the lower one at about 118, well above the eyes at 160.
    fringe.moveTo(88, 150);
    fringe.cubicTo(90, 70, 210, 70, 212, 150);
    fringe.cubicTo(190, 110, 130, 105, 88, 150);
    p.drawPath(fringe);
    // Eyes, nose, mouth.
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(115, 160, 24, 14));
    p.drawEllipse(QRectF(161, 160, 24, 14));
    p.setBrush(QColor(50, 70, 110 + int(rng.bounded(100))));
    p.drawEllipse(QRectF(122, 162, 10, 10));
    p.drawEllipse(QRectF(168, 162, 10, 10));
    p.setPen(QPen(skin.darker(140), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(150, 180), QPointF(146, 205));
    p.setPen(QPen(QColor(150, 60, 60), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const int smile = 6 + int(rng.bounded(10));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. From
    // 200 over 140 degrees is the lower part of the ellipse, hence a smile; a larger value of
    // smile, 6 to 15, curves it more.
    p.drawArc(QRectF(128, 205 - smile, 44, 2 * smile), 200 * 16, 140 * 16);
    return img;
}

// Gives a different name for each index from 0 up, which keeps the files of MakePortraitFolder
// apart. The first 20 are plain, then a number follows: 20 gives Orvine2 and 45 gives Ruvo3. i
// must not be negative, as it indexes the table directly.
QString PersonName(int i)
{
    static const char* first[] = {"Orvine", "Tybo", "Hedra", "Kiro", "Melva", "Ruvo", "Ingla", "Fonnik", "Amvera", "Bertil",
                                  "Sølvi", "Ærling", "Gunda", "Ploven", "Yrsa", "Dagny", "Esben", "Frode", "Halfdan", "Idun"};
    const int n = int(std::size(first));
    if (i < n)
        return QString::fromUtf8(first[i]);
    return QString::fromUtf8(first[i % n]) + QString::number(i / n + 1);
}

QStringList MakePortraitFolder(const QString& dir, int count, bool mixed)
{
    QStringList names;
    for (int i = 0; i < count; ++i) {
        const QString name = PersonName(i);
        // Every fifth picture from index 1 is a smaller bitmap. A mixed folder of 24 gets bitmaps
        // at 1, 6, 11, 16 and 21, 19 JPEG files and the icon: 25 files.
        if (mixed && i % 5 == 1) {
            const QString file = name + ".bmp";
            Portrait(300, 400, i).save(QDir(dir).filePath(file), "BMP");
            names << file;
        } else {
            const QString file = name + ".jpg";
            platform::SaveJpegFile(Portrait(600, 800, i), QDir(dir).filePath(file), 88);
            names << file;
        }
    }
    if (mixed) {
        // An icon: a smiling face on a transparent ground.
        QImage icon(32, 32, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        QPainter p(&icon);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(255, 210, 60));
        p.setPen(QPen(Qt::black, 1.5));
        p.drawEllipse(QRectF(2, 2, 28, 28));
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(10, 10, 4, 5));
        p.drawEllipse(QRectF(18, 10, 4, 5));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(9, 12, 14, 12), 200 * 16, 140 * 16);
        // The painter has to let go of the image before it is saved.
        p.end();
        icon.save(QDir(dir).filePath("Smiley.ico"), "ICO");
        names << "Smiley.ico";
    }
    return names;
}

// Colour repeats after 6 kinds and shape after 4, so the pair repeats after 12: kind 13 looks like
// kind 1. kind must not be negative.
QImage Symbol(int size, int kind)
{
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    static const QColor colours[] = {{200, 40, 40}, {40, 140, 60}, {40, 80, 200}, {220, 160, 20}, {140, 60, 170}, {30, 150, 160}};
    p.setPen(Qt::NoPen);
    p.setBrush(colours[kind % 6]);
    const QRectF r(size * 0.15, size * 0.15, size * 0.7, size * 0.7);
    switch (kind % 4) {
    case 0: p.drawEllipse(r); break;
    case 1: p.drawRect(r); break;
    case 2: {
        QPolygonF t;
        t << QPointF(size / 2.0, size * 0.12) << QPointF(size * 0.88, size * 0.85) << QPointF(size * 0.12, size * 0.85);
        p.drawPolygon(t);
        break;
    }
    default: {
        // The cross is made of lines, so it needs a pen in place of the NoPen that serves the
        // filled shapes.
        p.setPen(QPen(colours[kind % 6], size / 7.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomLeft());
        break;
    }
    }
    return img;
}

QImage Texture(int width, int height, QColor base, int seed)
{
    QImage img(width, height, QImage::Format_RGB32);
    QRandomGenerator rng(static_cast<quint32>(seed));
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The two waves stay within 20 either way and the noise within 6, so d is at most 26
            // up or down. The same d goes to all three channels, which changes the brightness; the
            // clamp keeps very light or dark bases within a byte.
            const int wave = int(12 * std::sin((x + 2 * y) / 9.0) + 8 * std::sin((x - y) / 23.0));
            const int noise = int(rng.bounded(13)) - 6;
            const int d = wave + noise;
            line[x] = qRgb(std::clamp(base.red() + d, 0, 255), std::clamp(base.green() + d, 0, 255), std::clamp(base.blue() + d, 0, 255));
        }
    }
    return img;
}

} // namespace gallery
