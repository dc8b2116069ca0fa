#pragma once
// JPEG pictures through libjpeg-turbo, called directly.
//
// Decoding can use the library's DCT scaling: a picture that is only needed at a small size is
// decoded at n/8 of its size (n = 1 … 8), the smallest such scale whose result is still at least
// the size asked for. That skips most of the decoding work for thumbnails.
//
// Every function is safe to call from several threads at once (each call has its own
// decompress object). Failures throw EInvalidGraphic.

#include "platform/bitmap.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

struct TJpegInfo {
    int Width = 0;  // the picture's own size, as stored in the file
    int Height = 0;
};

// The stored size, read from the header only.
TJpegInfo ReadJpegInfo(const QByteArray& data);

// The smallest scale numerator n (of n/8) at which a width × height picture decodes to at least
// minWidth × minHeight; 8 when the full size is needed. A limit of 0 or less asks for nothing.
int JpegScaleFor(int width, int height, int minWidth, int minHeight);

// Decodes the picture (RGB32). With minWidth/minHeight above 0 it is decoded at the smallest DCT
// scale not below that size; the result may therefore be smaller than the stored size, which
// `info` reports.
QImage DecodeJpeg(const QByteArray& data, int minWidth = 0, int minHeight = 0, TJpegInfo* info = nullptr);

// The same for a file. A file that cannot be opened or decoded throws EInvalidGraphic.
QImage LoadJpegFile(const QString& path, int minWidth = 0, int minHeight = 0, TJpegInfo* info = nullptr);

// Encodes a picture with the given quality (1 … 100).
QByteArray EncodeJpeg(const QImage& img, int quality = 90);

// Writes a picture as a JPEG file; throws std::runtime_error when the file cannot be written.
void SaveJpegFile(const QImage& img, const QString& path, int quality = 90);

} // namespace platform
