/*
 * Picks a picture from an image list by cell number, state and animation step, draws it into a
 * cell, and stores or loads the whole list on disk. Drawing goes through PutBitmapListe, which
 * asks BilledNr for the index and then places, scales or centres the picture. On disk a list is
 * two files: one strip with the pictures side by side and a small file with their number, without
 * which the strip cannot be cut up again. GemListe and HentListe are the two halves of that format
 * and must change together. Without a list, drawing reports false and saving and loading return 0.
 */
#include "toolkit/fieldgrid/FeltBit.h"

#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/jpeg.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace toolkit::fieldgrid {

using namespace platform;

void TFeltBit::SetBitmapListe(TImageList* v)
{
    FBitmapListe = v;
    // The size is copied here, not looked up later, and a null list keeps the last one.
    if (FRealDim && v) {
        FBredde = v->Width();
        FHojde = v->Height();
    }
    Changed();
}

void TFeltBit::SetRealDim(bool v)
{
    if (FRealDim == v)
        return;
    FRealDim = v;
    if (v) {
        // FRealDim and FFeltDim exclude each other: switching one on switches the other off. Both
        // may be off, and then FBredde and FHojde limit the drawing area.
        FFeltDim = false;
        if (FBitmapListe) {
            FBredde = FBitmapListe->Width();
            FHojde = FBitmapListe->Height();
        }
    }
    Changed();
}

void TFeltBit::SetFeltDim(bool v)
{
    if (FFeltDim == v)
        return;
    FFeltDim = v;
    if (v)
        FRealDim = false;
    Changed();
}

// In the types that use N, the list is laid out in blocks of N pictures, one per cell, with a
// block for each state or animation step. The result may lie outside the list; the caller checks
// that.
int TFeltBit::BilledNr(int Nr, std::uint8_t FeltSit) const
{
    const int N = FAntal, T = FTimerNr, S = FStartIndex;
    switch (FBitType) {
    case btIngen:
        return -1;
    case btSimpel:
        return T + S;
    case btDual:
        return FeltSit == fsNormal || FeltSit == fsInAktiv ? S : S + 1;
    case btTrio:
        switch (FeltSit) {
        case fsNormal: return S;
        case fsAktiv:
        case fsOverAktiv: return S + 2;
        case fsOver: return S + 1;
        default: return Nr;
        }
    case btUnikTrio:
        switch (FeltSit) {
        case fsAktiv:
        // With N 5, Nr 2 and S 0, the active picture is 12 and the hovered one 7; with animation
        // at step 1 the hovered one is 15 + 2 + 1 = 18.
        case fsOverAktiv: return 2 * N + Nr + S;
        case fsOver: return FAnimation ? 3 * N + Nr + T + S : N + Nr + S;
        default: return Nr;
        }
    case btUnikSimpel:
        // Each animation step has its own block: T 2, N 5, Nr 3 and S 0 give picture 13.
        return T * N + Nr + S;
    case btUnikDual:
        return FeltSit == fsNormal || FeltSit == fsInAktiv ? Nr : N + Nr + S;
    case btAniOver:
        switch (FeltSit) {
        case fsAktiv:
        case fsOverAktiv: return N + Nr + S;
        case fsOver: return 2 * N + Nr + T + S;
        default: return Nr;
        }
    }
    return -1;
}

namespace {

// The "selected" look of a picture: every pixel blended half and half with the highlight colour.
QImage Fremhaevet(const QImage& src)
{
    // This format lets each scan line be read as QRgb values with colours not multiplied by alpha,
    // so they can be averaged directly. Writing to img leaves src as it was, since QImage copies
    // on write.
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    const QColor h = ToQColor(clHighlight);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba((qRed(p) + h.red()) / 2, (qGreen(p) + h.green()) / 2, (qBlue(p) + h.blue()) / 2, qAlpha(p));
        }
    }
    return img;
}

} // namespace

// True means a picture was drawn; false means there was no list or no picture for this cell and
// state, and the canvas is untouched.
bool TFeltBit::PutBitmapListe(int Nr, TCanvas& Can, TRect FeltR, std::uint8_t FeltSit)
{
    if (!FBitmapListe)
        return false;
    const int nr = BilledNr(Nr, FeltSit);
    if (nr < 0 || nr >= FBitmapListe->Count())
        return false;

    const int bw = FBitmapListe->Width();
    const int bh = FBitmapListe->Height();
    if (!FFeltDim) {
        FeltR.Left += FX1;
        FeltR.Top += FY1;
        if (!FRealDim) {
            FeltR.Right = std::min(FeltR.Right, FeltR.Left + FBredde - 1);
            FeltR.Bottom = std::min(FeltR.Bottom, FeltR.Top + FHojde - 1);
        }
        // A transparent frame does not cover the one drawn before it, so the picture's area is
        // first filled with the background colour.
        if (FAnimation && FGennemsigtig) {
            FeltR.Right = FeltR.Left + bw;
            FeltR.Bottom = FeltR.Top + bh;
            Can.Brush.Color = FCompoColor;
            Can.Brush.Style = TBrushStyle::bsSolid;
            Can.FillRect(FeltR);
        }
    }
    // Comes after the fill, so the pressed picture moves but its background does not.
    if (FeltSit == fsAktiv || FeltSit == fsOverAktiv)
        FeltR.Offset(FAktivVandret, FAktivLodret);

    const QImage& kilde = FBitmapListe->Image(nr);
    TBitmap bmp(FeltSit == fsInAktiv ? Fremhaevet(kilde) : kilde);
    bmp.Transparent = FGennemsigtig;
    bmp.TransparentColor = FTransFarve;

    if (FScale || FCentrer) {
        const int FB = FeltR.Right - FeltR.Left;
        const int FH = FeltR.Bottom - FeltR.Top;
        int nyB = bw, nyH = bh;
        if (FScale) {
            // Shrink to fit, keeping the proportions; never enlarge.
            const double sx = FB < bw ? double(FB) / bw : 1.0;
            const double sy = FH < bh ? double(FH) / bh : 1.0;
            // The smaller factor rules both sides. A picture of 100 x 60 in an area of 50 x 40 has
            // factors 0.5 and 0.67 and becomes 50 x 30.
            const double s = std::min(sx, sy);
            nyB = int(std::lrint(bw * s)); // nearest, halves to even
            nyH = int(std::lrint(bh * s));
        }
        if (FCentrer || !FScale) {
            // Moves only where there is room to spare; a picture larger than the area keeps the
            // area's left or top edge.
            if (FB > nyB)
                FeltR.Left += (FB - nyB) / 2;
            if (FH > nyH)
                FeltR.Top += (FH - nyH) / 2;
        }
        // The rectangle gets exactly the computed size, so StretchDraw cannot enlarge the picture
        // to fill the cell.
        FeltR = {FeltR.Left, FeltR.Top, FeltR.Left + nyB, FeltR.Top + nyH};
        Can.StretchDraw(FeltR, bmp);
    } else if (FRealDim) {
        // If either side is too large, the picture is squeezed into the rectangle without keeping
        // its proportions; otherwise it is drawn pixel for pixel.
        if (FeltR.Left + bw > FeltR.Right || FeltR.Top + bh > FeltR.Bottom)
            Can.StretchDraw(FeltR, bmp);
        else
            Can.Draw(FeltR.Left, FeltR.Top, bmp);
    } else {
        Can.StretchDraw(FeltR, bmp);
    }
    return true;
}

void TFeltBit::HentBitmap(int Index, TBitmap& Bitmap) const
{
    // An index outside the list leaves Bitmap as it was.
    if (!FBitmapListe || Index < 0 || Index >= FBitmapListe->Count())
        return;
    Bitmap.Assign(FBitmapListe->Image(Index));
}

QString TFeltBit::GetExt(const QString& FNavn)
{
    // The last three characters without the dot. The callers compare them with "jpg" in exact
    // case, and other endings are handled as BMP both when saving and loading.
    return FNavn.right(3);
}

QString TFeltBit::AntalNavn(const QString& FNavn)
{
    // "kort.bmp" becomes "kort.ant", and so does "kort.jpg": two strips that differ only in
    // extension share one count file. The lower bound matters because left() with a negative
    // length returns the whole name.
    return FNavn.left(std::max<qsizetype>(0, FNavn.size() - 3)) + QStringLiteral("ant");
}

void TFeltBit::GemAntal(std::int32_t Antal, const QString& FNavn)
{
    // Stored lowest byte first whatever the machine's byte order: 300 becomes 2C 01 00 00.
    const auto u = std::uint32_t(Antal);
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((u >> (8 * i)) & 0xFF);
    WriteWholeFileAtomic(AntalNavn(FNavn), bytes);
}

std::int32_t TFeltBit::HentAntal(const QString& FNavn)
{
    const QString navn = AntalNavn(FNavn);
    // A missing count file reads as 0, which HentListe takes as nothing to load; a file that is
    // too short is an error.
    if (!FileExists(navn))
        return 0;
    const QByteArray bytes = ReadFileStart(navn, 4);
    if (bytes.size() < 4)
        throw EInOutError(QStringLiteral("Filen \"%1\" er for kort.").arg(navn));
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= std::uint32_t(std::uint8_t(bytes[i])) << (8 * i);
    return std::int32_t(u);
}

int TFeltBit::GemListe(const QString& FNavn)
{
    if (!FBitmapListe || FBitmapListe->Count() == 0)
        return 0;
    const int antal = FBitmapListe->Count();
    const int bw = FBitmapListe->Width();
    const int bh = FBitmapListe->Height();
    GemAntal(antal, FNavn);

    // Three pictures of 16 x 16 make a strip of 48 x 16, with picture i starting at x = 16 * i.
    TBitmap strip(antal * bw, bh);
    for (int i = 0; i < antal; ++i)
        FBitmapListe->Draw(strip.Canvas(), i * bw, 0, i);
    // Three bytes per pixel without alpha, so an alpha channel does not survive saving.
    const QImage billede = strip.Image().convertToFormat(QImage::Format_RGB888);

    QByteArray bytes;
    if (GetExt(FNavn) == QLatin1String("jpg")) {
        bytes = EncodeJpeg(billede, std::max(1, int(FJpgKvalitet))); // below 1 counts as 1
    } else {
        // Encoded in memory first, so a failed encoding leaves an existing picture file alone.
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        if (!billede.save(&buf, "BMP"))
            throw EInvalidGraphic(QStringLiteral("Billedet \"%1\" kan ikke skrives.").arg(FNavn).toStdString());
    }
    WriteWholeFileAtomic(FNavn, bytes);
    return antal;
}

// The list is changed only after both files have been read and checked, so a load that throws on
// bad data leaves the old pictures in place.
int TFeltBit::HentListe(const QString& FNavn)
{
    if (!FBitmapListe || !FileExists(FNavn))
        return 0;
    const std::int32_t antal = HentAntal(FNavn);
    if (antal == 0)
        return 0;

    const QByteArray data = ReadWholeFile(FNavn);
    QImage strip;
    if (GetExt(FNavn) == QLatin1String("jpg"))
        strip = DecodeJpeg(data);
    else
        strip = QImage::fromData(data, "BMP");
    if (strip.isNull())
        throw EInvalidGraphic(QStringLiteral("Billedet \"%1\" kan ikke læses.").arg(FNavn).toStdString());
    // A count outside 1 .. strip width does not describe this strip (a zero picture width
    // would never finish cutting).
    if (antal < 1 || antal > strip.width())
        throw EInvalidGraphic(QStringLiteral("Antallet %1 i \"%2\" passer ikke til billedet \"%3\".")
                                  .arg(antal)
                                  .arg(AntalNavn(FNavn), FNavn)
                                  .toStdString());
    strip = strip.convertToFormat(QImage::Format_RGB32);

    // Rounded down, but at least 1 after the check above. A strip of 50 with count 3 gives pieces
    // 16 wide at 0, 16, 32 and 48, so the list then holds four pictures.
    const int bw = strip.width() / antal;
    const int bh = strip.height();
    FBitmapListe->SetSize(bw, bh);
    FBitmapListe->Clear();
    // Pieces are cut while x lies inside the strip; a last partial piece is kept as well.
    for (int x = 0; x < strip.width(); x += bw)
        FBitmapListe->Add(strip.copy(x, 0, bw, bh));
    Changed();
    // Returns the number from the count file, which can be lower than the list's own count when a
    // partial piece was kept.
    return antal;
}

} // namespace toolkit::fieldgrid
