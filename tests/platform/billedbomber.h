#pragma once
// Pictures for the tests of the picture bound: real pictures of a chosen size, and small files
// whose headers claim a size far beyond it (the "picture bombs" a hostile pack may hold).

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>

namespace billedbomber {

// An uncompressed 24-bit BMP of w x h grey pixels: a real picture of any size, quick to make.
inline QByteArray StorBmp(int w, int h)
{
    const qint64 stride = (qint64(w) * 3 + 3) / 4 * 4;
    QByteArray b(54, '\0');
    auto u32 = [&](int at, quint32 v) { for (int k = 0; k < 4; ++k) b[at + k] = char((v >> (8 * k)) & 0xFF); };
    b[0] = 'B';
    b[1] = 'M';
    u32(2, quint32(54 + stride * h));
    u32(10, 54);
    u32(14, 40);
    u32(18, quint32(w));
    u32(22, quint32(h));
    b[26] = 1;
    b[28] = 24;
    b.append(QByteArray(qsizetype(stride * h), char(0x60)));
    return b;
}

// A small JPEG whose header claims side x side pixels (progressive or baseline).
inline QByteArray JpegBombe(int side, bool progressiv)
{
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(qRgb(90, 60, 30));
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, "jpeg");
    w.setProgressiveScanWrite(progressiv);
    EXPECT_TRUE(w.write(img));
    const qsizetype sof = out.indexOf(progressiv ? QByteArray("\xFF\xC2", 2) : QByteArray("\xFF\xC0", 2));
    EXPECT_GT(sof, 0);
    for (int k : {5, 7}) { // height, then width, big-endian
        out[sof + k] = char(side >> 8);
        out[sof + k + 1] = char(side & 0xFF);
    }
    return out;
}

// A PNG whose header claims side x side pixels.
inline QByteArray PngBombe(int side)
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(qRgb(90, 60, 30));
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    EXPECT_TRUE(img.save(&buf, "PNG"));
    for (int k : {16, 20}) // width, height in IHDR
        for (int i = 0; i < 4; ++i)
            out[k + i] = char((quint32(side) >> (8 * (3 - i))) & 0xFF);
    // The chunk's checksum (CRC-32 of its type and data) made right again.
    quint32 crc = 0xFFFFFFFFu;
    for (int i = 12; i < 12 + 4 + 13; ++i) {
        crc ^= quint8(out[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc ^= 0xFFFFFFFFu;
    for (int i = 0; i < 4; ++i)
        out[29 + i] = char((crc >> (8 * (3 - i))) & 0xFF);
    return out;
}

} // namespace billedbomber
