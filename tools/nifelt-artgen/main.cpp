// nifelt-artgen: writes the installation's pictures.
//
//   nifelt-artgen DIR          portraits into DIR/Personer, board pictures and backgrounds into
//                              DIR/Billeder (both folders are created when missing)
//   nifelt-artgen sheet OUT    a contact sheet (PNG) of every portrait on a board square, the
//                              cross, the nought, the backgrounds and the command pictures

#include "art/art.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

namespace {

// Reports a failed write on stderr and returns false instead of stopping, so WriteData can go on
// with the remaining pictures and still end with an error code.
bool Save(const QImage& img, const QString& path)
{
    // 24-bit Windows bitmaps: the board reads them with white as the transparent colour.
    if (!img.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) {
        std::fprintf(stderr, "nifelt-artgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Writes the full set of pictures and gives the exit code: 0 when every one was saved, 1
// otherwise. The folder dir itself must already exist; only its two subfolders are created here.
int WriteData(const QString& dir)
{
    const QDir root(dir);
    if (!root.exists()) {
        std::fprintf(stderr, "nifelt-artgen: no such folder: %s\n", qPrintable(dir));
        return 1;
    }
    // mkpath also succeeds for a folder that is already there, so the tool can be run again over
    // an earlier result.
    if (!root.mkpath("Personer") || !root.mkpath("Billeder")) {
        std::fprintf(stderr, "nifelt-artgen: cannot create the picture folders in %s\n", qPrintable(dir));
        return 1;
    }
    bool ok = true;
    // Save stands to the left of && here and below, so it runs even after ok has turned false.
    // With the operands swapped, the first failure would skip the pictures after it.
    for (const QString& name : art::AllPersons())
        ok = Save(art::Portrait(name), root.filePath("Personer/" + name + ".bmp")) && ok;
    ok = Save(art::Cross(170), root.filePath("Billeder/Kryds.bmp")) && ok;
    ok = Save(art::Nought(170), root.filePath("Billeder/Bolle.bmp")) && ok;
    // The number is padded with zeros to two digits, so 3 gives Baggrund03.bmp.
    for (int n : {3, 5, 6})
        ok = Save(art::Background(n), root.filePath(QString("Billeder/Baggrund%1.bmp").arg(n, 2, 10, QChar('0')))) && ok;
    return ok ? 0 : 1;
}

// A picture whose white pixels are transparent, as the board draws portraits and marks.
QImage WhiteTransparent(const QImage& img)
{
    // This format holds each pixel as one 32-bit QRgb, which the cast of the scan line below
    // depends on.
    QImage out = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        // The mask leaves alpha out of the test, and only exact white matches: 0xFFFFFE stays
        // opaque. A match becomes 0, which is fully transparent.
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] & 0xFFFFFFu) == 0xFFFFFFu)
                line[x] = 0;
    }
    return out;
}

// One board square: green with a 5-pixel sunken frame, yellow light and black shadow.
void Square(QPainter& p, int x, int y)
{
    p.fillRect(x, y, 170, 170, QColor(0, 128, 0));
    // Each pass draws a ring one pixel further in, from offsets 0 and 169 down to 4 and 165,
    // leaving 160 x 160 pixels free inside. Yellow is drawn after black and so wins the two
    // corners they share, bottom left and top right.
    for (int i = 0; i < 5; ++i) {
        p.setPen(Qt::black);
        p.drawLine(x + i, y + i, x + 169 - i, y + i);
        p.drawLine(x + i, y + i, x + i, y + 169 - i);
        p.setPen(QColor(255, 255, 0));
        p.drawLine(x + i, y + 169 - i, x + 169 - i, y + 169 - i);
        p.drawLine(x + 169 - i, y + i, x + 169 - i, y + 169 - i);
    }
}

int WriteSheet(const QString& out)
{
    const QStringList persons = art::AllPersons();
    const int cols = 6, cell = 176;
    // Rounds up to whole rows, with 2 added for the cross and the nought: 16 persons give (16 + 2
    // + 5) / 6 = 3 rows, 17 give 4.
    const int personRows = (int(persons.size()) + 2 + cols - 1) / cols;
    const int width = cols * cell + 8;
    const int height = personRows * cell + 8 + 700 + 8 + 40;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(0x50, 0x50, 0x50));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QFont font("DejaVu Sans");
    font.setPixelSize(29);
    p.setFont(font);

    int i = 0;
    // Gives the upper left corner of the next free cell and advances the shared counter i, so the
    // marks follow straight after the last portrait. For i = 7 both x and y become 4 + 176 = 180.
    auto next = [&](int& x, int& y) {
        x = 4 + (i % cols) * cell;
        y = 4 + (i / cols) * cell;
        ++i;
    };
    for (const QString& name : persons) {
        int x, y;
        next(x, y);
        Square(p, x, y);
        // White is made transparent before scaling, because smooth scaling blends edge pixels into
        // near-white shades that the exact test would miss.
        const QImage portrait = WhiteTransparent(art::Portrait(name))
                                    .scaled(107, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawImage(x + 50, y + 12, portrait);
        p.drawImage(x + 8, y + 118, art::DividerH(154, 3));
        p.setPen(Qt::black);
        p.drawText(x + 12, y + 126, 150, 40, Qt::AlignLeft | Qt::AlignVCenter, name);
    }
    for (const QImage& mark : {art::Cross(160), art::Nought(160)}) {
        int x, y;
        next(x, y);
        Square(p, x, y);
        p.drawImage(x + 5, y + 5, WhiteTransparent(mark));
    }
    const int by = 4 + personRows * cell;
    int bx = 4;
    p.drawImage(bx, by, art::Background(3).scaled(378, 346));
    // Each step to the right is the width of the picture just drawn plus a gap of 8, here 378 + 8.
    bx += 386;
    p.drawImage(bx, by, art::Background(5).scaled(145, 338));
    bx += 153;
    p.drawImage(bx, by, art::Background(6).scaled(189, 300));
    bx += 197;
    p.drawImage(bx, by, art::ScoreTexture(170));
    p.drawImage(bx, by + 180, art::DividerV(120));
    p.drawImage(bx + 12, by + 180, art::DividerH(150));
    // The three sizes of an icon share one column, and the first row starts below the tallest
    // background (346 high).
    for (int k = 0; k < art::ActionIconCount; ++k) {
        p.drawImage(4 + k * 36, by + 360, art::ActionIcon(k, 32));
        p.drawImage(4 + k * 36, by + 400, art::ActionIcon(k, 24));
        p.drawImage(4 + k * 36, by + 430, art::ActionIcon(k, 16));
    }
    p.setPen(Qt::black);
    p.setFont(QFont("DejaVu Sans", 16));
    p.drawText(QRect(4, by + 470, 756, 200), Qt::AlignLeft | Qt::TextWordWrap,
               "Spørgsmål: Hvilken by er den største på Fyn? Mørk tekst på baggrunden.");
    p.end();
    if (!sheet.save(out, "PNG")) {
        std::fprintf(stderr, "nifelt-artgen: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Only the form with two arguments is a sheet request; "sheet" on its own is taken as a folder
    // name by the next test.
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == "sheet") {
        // Text needs fonts, and fonts need the application object.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        // Created after setenv, since the constructor reads the variable to choose the platform.
        // The 0 passed to setenv keeps a value the user has already set.
        QGuiApplication app(argc, argv);
        return WriteSheet(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 2)
        return WriteData(QString::fromLocal8Bit(argv[1]));
    std::fprintf(stderr, "usage: nifelt-artgen DIR | nifelt-artgen sheet OUT.png\n");
    return 2;
}
