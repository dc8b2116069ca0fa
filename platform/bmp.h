#pragma once
// A quick reader for the pictures the data folder ships: uncompressed 24-bit Windows bitmaps.
// It gives exactly the image Qt's own reader gives for them (RGB32, same pixels and resolution),
// in a fraction of the time, so the start of the program spends less on its pictures. It uses
// no Qt object, so any thread may call it, also before the application object exists.

#include <QImage>
#include <QString>

namespace platform {

// The picture of the file when it is an uncompressed 24-bit Windows bitmap; a null image for
// anything else (another depth, compression, a broken or short file, no file), which callers
// leave to Qt's reader.
QImage ReadPlainBmp(const QString& path);

} // namespace platform
