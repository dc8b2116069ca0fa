// JPEG encoding and decoding of picture list strips, straight through libjpeg-turbo.
#include "toolkit/fieldgrid/FeltBit.h"

#include <QByteArray>
#include <QImage>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace fieldgrid {

namespace {

// libjpeg reports a fatal error through error_exit, which must not return: jump back to the
// call that started the work and report it there.
struct Fejl {
    // Must stay the first member: libjpeg only knows the address of pub, and FejlExit casts that
    // address back to the whole struct.
    jpeg_error_mgr pub;
    std::jmp_buf jmp;
    char besked[JMSG_LENGTH_MAX];
};

// The message is formatted before the jump, while cinfo still holds the error code and its
// parameters.
void FejlExit(j_common_ptr cinfo)
{
    auto* f = reinterpret_cast<Fejl*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, f->besked);
    std::longjmp(f->jmp, 1);
}

// Replaces the standard handler, which would print to stderr.
void IngenBesked(j_common_ptr) {}

// Plain C-style work with no objects that need destructors between setjmp and longjmp.
bool Komprimer(const QImage& rgb, int quality, unsigned char** ud, unsigned long* udStr, char* besked)
{
    jpeg_compress_struct cinfo;
    Fejl fejl;
    cinfo.err = jpeg_std_error(&fejl.pub);
    // The overrides come after jpeg_std_error, because that call fills in every handler of pub.
    fejl.pub.error_exit = FejlExit;
    fejl.pub.output_message = IngenBesked;
    if (setjmp(fejl.jmp)) {
        // The text is copied out because fejl lives in this stack frame and is gone after the
        // return.
        std::snprintf(besked, JMSG_LENGTH_MAX, "%s", fejl.besked);
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    // Starting from a null pointer and size 0, libjpeg allocates the output itself; the caller
    // owns the buffer.
    jpeg_mem_dest(&cinfo, ud, udStr);
    cinfo.image_width = JDIMENSION(rgb.width());
    cinfo.image_height = JDIMENSION(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // Rows are fetched one at a time since QImage pads each line to a multiple of 4 bytes: a
        // row 3 pixels wide has 9 bytes of colour but takes 12. The cast only satisfies the old C
        // signature; the row is read, not written.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    // Flushes the last bytes and stores the final buffer address and length through ud and udStr.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

bool Dekomprimer(const QByteArray& data, QImage* ud, char* besked)
{
    jpeg_decompress_struct cinfo;
    Fejl fejl;
    cinfo.err = jpeg_std_error(&fejl.pub);
    fejl.pub.error_exit = FejlExit;
    fejl.pub.output_message = IngenBesked;
    if (setjmp(fejl.jmp)) {
        std::snprintf(besked, JMSG_LENGTH_MAX, "%s", fejl.besked);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    // The source bytes are not copied, so data has to outlive the decompression.
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.constData()), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    // Has to stand between jpeg_read_header, which sets a default colour space, and
    // jpeg_start_decompress, which acts on it and works out the output size used below.
    cinfo.out_color_space = JCS_EXT_BGRX; // the byte order of QImage::Format_RGB32
    jpeg_start_decompress(&cinfo);
    *ud = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB32);
    // QImage reports a failed allocation as a null image and not by an exception, so it is checked
    // before any row is written.
    if (ud->isNull()) {
        std::snprintf(besked, JMSG_LENGTH_MAX, "billedet er for stort");
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = ud->scanLine(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

} // namespace

QByteArray EncodeJpeg(const QImage& img, int quality)
{
    // Three bytes per pixel in the order red, green, blue, matching input_components and JCS_RGB
    // in Komprimer.
    const QImage rgb = img.convertToFormat(QImage::Format_RGB888);
    unsigned char* buf = nullptr;
    unsigned long str = 0;
    char besked[JMSG_LENGTH_MAX] = {};
    // Quality is forced into libjpeg's range, so 0 becomes 1 and 150 becomes 100.
    const bool ok = Komprimer(rgb, std::clamp(quality, 1, 100), &buf, &str, besked);
    QByteArray res;
    if (ok)
        res = QByteArray(reinterpret_cast<const char*>(buf), qsizetype(str));
    // The buffer came from malloc inside libjpeg, so it is released with free, after the
    // QByteArray has taken its copy.
    std::free(buf);
    if (!ok)
        throw platform::EInvalidGraphic(std::string("JPEG-billedet kan ikke skrives: ") + besked);
    return res;
}

QImage DecodeJpeg(const QByteArray& data)
{
    QImage img;
    char besked[JMSG_LENGTH_MAX] = {};
    if (!Dekomprimer(data, &img, besked))
        throw platform::EInvalidGraphic(std::string("JPEG-billedet kan ikke læses: ") + besked);
    return img;
}

} // namespace fieldgrid
