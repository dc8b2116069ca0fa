/*
 * Decodes and encodes JPEG pictures with libjpeg, writing straight into and reading straight from
 * RGB32 scan lines where the colour model allows it. Each call makes a state object on the heap
 * that holds the library's struct, the error manager and the buffers; RunDecode and RunEncode work
 * on it through a plain pointer. A fatal library error jumps back into these two, which clean up
 * and return false. The callers then throw EInvalidGraphic, so exceptions are raised outside the
 * library's C code. For decoding, the header is read first, then the size is checked, then the
 * scale is chosen and the pixels follow.
 */
#include "platform/jpeg.h"

#include "platform/core/billedgraense.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"

#include <QFile>
#include <QSaveFile>
#include <QtGlobal>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>

namespace platform {

namespace {

// libjpeg reports fatal errors through error_exit, which must not return. It jumps back to the
// point set up before the library was called. Everything the jump crosses lives on the heap
// (in the state objects below), so no C++ object on the stack is skipped.
struct ErrorManager {
    // Must stay the first member: the library knows only this part, and ExitOnError casts its
    // address back to the whole ErrorManager.
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

extern "C" void ExitOnError(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    // Lands in the setjmp of the RunDecode or RunEncode that is under way, which must still be on
    // the stack.
    std::longjmp(err->jump, 1);
}

// Warnings (a truncated file, extraneous bytes) are not errors: the picture decodes as far as
// it goes, as the usual readers do.
extern "C" void IgnoreMessage(j_common_ptr, int) {}

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
// Has the layout of QImage::Format_RGB32, so scan lines pass between library and image without a
// conversion of their own.
constexpr J_COLOR_SPACE kQtRgb32 = JCS_EXT_BGRA; // memory B, G, R, A = 0xAARRGGBB
#else
constexpr J_COLOR_SPACE kQtRgb32 = JCS_EXT_ARGB;
#endif

// What one decoding needs. `info` is filled as soon as the header is read, so a refusal can still
// name the picture's size.
struct DecodeState {
    jpeg_decompress_struct cinfo {};
    ErrorManager err {};
    QImage image;
    TJpegInfo info;
    std::vector<unsigned char> row; // CMYK scan line
    bool forStor = false; // refused by the size in its header
};

enum class Stage { HeaderOnly, Full };

// Runs the decoding; false on a library error (the message is in state->err.message).
bool RunDecode(DecodeState* s, const QByteArray* data, int minWidth, int minHeight, Stage stage)
{
    // jpeg_std_error fills in the whole handler table, so our own handlers must be set after it,
    // and the table must be in place before the decompressor is created, since that can already
    // fail.
    s->cinfo.err = jpeg_std_error(&s->err.pub);
    s->err.pub.error_exit = ExitOnError;
    s->err.pub.emit_message = IgnoreMessage;
    s->err.message[0] = 0;
    // Returns 0 when the point is set and 1 when ExitOnError jumps here. `s` is not changed after
    // this line, so it still holds its value after a jump.
    if (setjmp(s->err.jump)) {
        jpeg_destroy_decompress(&s->cinfo);
        return false;
    }
    jpeg_create_decompress(&s->cinfo);
    // The library reads from these bytes without copying them, so `data` must live until the
    // decompressor is destroyed. Empty data is a fatal error to the library and comes back through
    // the jump.
    jpeg_mem_src(&s->cinfo, reinterpret_cast<const unsigned char*>(data->constData()), static_cast<unsigned long>(data->size()));
    jpeg_read_header(&s->cinfo, TRUE);
    s->info.Width = int(s->cinfo.image_width);
    s->info.Height = int(s->cinfo.image_height);
    if (stage == Stage::HeaderOnly) {
        jpeg_destroy_decompress(&s->cinfo);
        return true;
    }
    // Before anything is allocated for the pixels: a progressive picture keeps every coefficient
    // of its full size in memory, however small it is decoded.
    if (!BilledStoerrelseTilladt(QSize(s->info.Width, s->info.Height))) {
        s->forStor = true;
        jpeg_destroy_decompress(&s->cinfo);
        return false;
    }

    // Must stand between jpeg_read_header, which resets the scale, and jpeg_start_decompress,
    // which uses it. A 4000 × 3000 picture wanted at 400 × 300 gets 1/8 and comes out as 500 ×
    // 375.
    s->cinfo.scale_num = unsigned(JpegScaleFor(s->info.Width, s->info.Height, minWidth, minHeight));
    s->cinfo.scale_denom = 8;
    s->cinfo.dct_method = JDCT_ISLOW;
    // The library turns YCCK into CMYK but neither of them into RGB, so these pictures are taken
    // out as CMYK and converted line by line below.
    const bool cmyk = s->cinfo.jpeg_color_space == JCS_CMYK || s->cinfo.jpeg_color_space == JCS_YCCK;
    s->cinfo.out_color_space = cmyk ? JCS_CMYK : kQtRgb32;
    jpeg_start_decompress(&s->cinfo);

    // The scaled size, final once decompression has started; the image must have exactly this size
    // for the loop below.
    const int w = int(s->cinfo.output_width);
    const int h = int(s->cinfo.output_height);
    s->image = QImage(w, h, QImage::Format_RGB32);
    if (s->image.isNull()) {
        // An image that cannot be allocated is reported in the same way as one refused by its
        // size.
        s->forStor = true;
        jpeg_destroy_decompress(&s->cinfo);
        return false;
    }
    if (cmyk)
        s->row.resize(std::size_t(w) * 4);
    // Adobe writes CMYK inverted (0 means full ink); other writers store it plainly.
    const bool inverted = s->cinfo.saw_Adobe_marker;
    // jpeg_read_scanlines advances output_scanline itself, which ends the loop; y is therefore
    // taken before the read.
    while (s->cinfo.output_scanline < s->cinfo.output_height) {
        const int y = int(s->cinfo.output_scanline);
        if (!cmyk) {
            JSAMPROW line = s->image.scanLine(y);
            jpeg_read_scanlines(&s->cinfo, &line, 1);
            continue;
        }
        JSAMPROW line = s->row.data();
        jpeg_read_scanlines(&s->cinfo, &line, 1);
        auto* out = reinterpret_cast<QRgb*>(s->image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int c = line[4 * x], m = line[4 * x + 1], ye = line[4 * x + 2], k = line[4 * x + 3];
            if (!inverted) {
                c = 255 - c; m = 255 - m; ye = 255 - ye; k = 255 - k;
            }
            // Here 255 means no ink in all four channels, so black scales the colour: c = 255, m =
            // 128, k = 128 gives red 128 and green 64.
            out[x] = qRgb(c * k / 255, m * k / 255, ye * k / 255);
        }
    }
    jpeg_finish_decompress(&s->cinfo);
    jpeg_destroy_decompress(&s->cinfo);
    return true;
}

// `buffer` starts as null and `size` as 0, which makes jpeg_mem_dest allocate the output with
// malloc; hence std::free in EncodeJpeg.
struct EncodeState {
    jpeg_compress_struct cinfo {};
    ErrorManager err {};
    QImage source;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
};

bool RunEncode(EncodeState* s, int quality)
{
    s->cinfo.err = jpeg_std_error(&s->err.pub);
    s->err.pub.error_exit = ExitOnError;
    s->err.pub.emit_message = IgnoreMessage;
    if (setjmp(s->err.jump)) {
        jpeg_destroy_compress(&s->cinfo);
        return false;
    }
    jpeg_create_compress(&s->cinfo);
    jpeg_mem_dest(&s->cinfo, &s->buffer, &s->size);
    s->cinfo.image_width = JDIMENSION(s->source.width());
    s->cinfo.image_height = JDIMENSION(s->source.height());
    s->cinfo.input_components = 4;
    s->cinfo.in_color_space = kQtRgb32;
    // The defaults depend on in_color_space, so that is set before. They also set a quality, so
    // jpeg_set_quality comes after.
    jpeg_set_defaults(&s->cinfo);
    jpeg_set_quality(&s->cinfo, quality, TRUE);
    jpeg_start_compress(&s->cinfo, TRUE);
    while (s->cinfo.next_scanline < s->cinfo.image_height) {
        // The library's interface lacks const but only reads the line. constScanLine keeps the
        // image from detaching, which scanLine could cause.
        auto* line = const_cast<JSAMPROW>(s->source.constScanLine(int(s->cinfo.next_scanline)));
        jpeg_write_scanlines(&s->cinfo, &line, 1);
    }
    jpeg_finish_compress(&s->cinfo);
    jpeg_destroy_compress(&s->cinfo);
    return true;
}

// Reads at most a file of the permitted size and turns a read error into EInvalidGraphic, so
// callers of LoadJpegFile meet one exception type for both reading and decoding.
QByteArray JpegBytes(const QString& path)
{
    try {
        return platform::ReadWholeFile(path, kStoersteBilledfil);
    } catch (const EInOutError& e) {
        throw EInvalidGraphic(e.what());
    }
}

// A failed decoding, in Danish: the library's own messages are English and technical.
[[noreturn]] void Afvis(const DecodeState& s, const QString& hvad)
{
    if (s.forStor)
        throw EInvalidGraphic(BilledForStortTekst(hvad, QSize(s.info.Width, s.info.Height)).toStdString());
    // `hvad` brings its own leading space, so an empty one leaves no double space: "Billedet er
    // ikke …" against "Billedet "a.jpg" er ikke …".
    throw EInvalidGraphic(QStringLiteral("Billedet%1 er ikke et JPEG-billede, der kan læses.")
                              .arg(hvad.isEmpty() ? QString() : QLatin1Char(' ') + hvad)
                              .toStdString());
}

} // namespace

// Tries the scales from the smallest up, so the first that fits is the answer. Width 100 with
// minWidth 30 and no height limit gives 13, 25, 38 for n = 1, 2, 3, so the result is 3. A limit
// above the stored size gives 8: nothing is enlarged.
int JpegScaleFor(int width, int height, int minWidth, int minHeight)
{
    if (minWidth <= 0 && minHeight <= 0)
        return 8;
    for (int n = 1; n < 8; ++n) {
        // libjpeg rounds scaled dimensions up.
        const long long w = (static_cast<long long>(width) * n + 7) / 8;
        const long long h = (static_cast<long long>(height) * n + 7) / 8;
        if (w >= minWidth && h >= minHeight)
            return n;
    }
    return 8;
}

// Stops before the size check, so the size of a picture too large to decode can still be read.
TJpegInfo ReadJpegInfo(const QByteArray& data)
{
    auto state = std::make_unique<DecodeState>();
    if (!RunDecode(state.get(), &data, 0, 0, Stage::HeaderOnly))
        Afvis(*state, QString());
    return state->info;
}

QImage DecodeJpeg(const QByteArray& data, int minWidth, int minHeight, TJpegInfo* info)
{
    auto state = std::make_unique<DecodeState>();
    if (!RunDecode(state.get(), &data, minWidth, minHeight, Stage::Full))
        Afvis(*state, QString());
    // Written on success only; after a throw the caller's `info` is as it was.
    if (info)
        *info = state->info;
    return std::move(state->image);
}

QImage LoadJpegFile(const QString& path, int minWidth, int minHeight, TJpegInfo* info)
{
    const QByteArray data = JpegBytes(path);
    auto state = std::make_unique<DecodeState>();
    if (!RunDecode(state.get(), &data, minWidth, minHeight, Stage::Full))
        Afvis(*state, QStringLiteral("\"%1\"").arg(path));
    if (info)
        *info = state->info;
    return std::move(state->image);
}

QByteArray EncodeJpeg(const QImage& img, int quality)
{
    if (img.isNull())
        throw EInvalidGraphic("JPEG-fejl: tomt billede");
    auto state = std::make_unique<EncodeState>();
    state->source = img.convertToFormat(QImage::Format_RGB32);
    // A quality outside the range is moved to its nearest end: 0 becomes 1 and 150 becomes 100.
    const bool ok = RunEncode(state.get(), std::clamp(quality, 1, 100));
    QByteArray out;
    // Copies the bytes, so the result does not depend on the library's buffer.
    if (ok)
        out = QByteArray(reinterpret_cast<const char*>(state->buffer), qsizetype(state->size));
    std::free(state->buffer);
    if (!ok)
        throw EInvalidGraphic("Billedet kan ikke gemmes som JPEG.");
    return out;
}

// Encodes before the file is opened, so a picture that cannot be encoded leaves the disk
// untouched. QSaveFile replaces the target only in commit(), so a failed write keeps the old file.
void SaveJpegFile(const QImage& img, const QString& path, int quality)
{
    const QByteArray bytes = EncodeJpeg(img, quality);
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw std::runtime_error(QStringLiteral("Filen \"%1\" kan ikke skrives.").arg(path).toStdString());
}

} // namespace platform
