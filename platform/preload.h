#pragma once
// Reads picture files on a worker thread ahead of their use, so the start of the program can
// decode its pictures while the window system starts and the windows are being built. Only plain
// Windows bitmaps (the pictures the program ships) are read ahead, without Qt's image readers, so
// this may start before the application object exists. A preloaded picture is handed out once;
// a path that was not preloaded (or is not a plain bitmap, or could not be read) is simply read
// by the caller.

#include <QImage>
#include <QString>
#include <QStringList>

namespace platform {

// Starts reading the files, in the given order, on one worker thread.
void PreloadPictures(const QStringList& paths);

// The picture of a preloaded path, waiting for it when it is still being read, and forgets it.
// A null image when the path was not preloaded, is not a plain bitmap or could not be read.
QImage TakePreloaded(const QString& path);

} // namespace platform
