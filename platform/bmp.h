#pragma once
// A quick reader for the pictures the data folder ships: uncompressed 24-bit Windows bitmaps.
// It gives exactly the image Qt's own reader gives for them (RGB32, same pixels and resolution),
// in a fraction of the time, so the start of the program spends less on its pictures.

#include <QImage>

class QIODevice;

namespace platform {

// The picture on the device (read from its current position) when it holds an uncompressed
// 24-bit Windows bitmap; a null image for anything else (another depth, compression, a broken or
// short file), which callers leave to Qt's reader. The device may have been read from then.
QImage ReadPlainBmp(QIODevice& device);

} // namespace platform
