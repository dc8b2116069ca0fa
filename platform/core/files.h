#pragma once
// Files and folders: existence tests, whole-file reading, atomic whole-file writing and
// folder enumeration. Failures throw EInOutError (errors.h).

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <vector>

namespace platform {

// True when the path names something that is not a folder.
bool FileExists(const QString& path);
bool DirectoryExists(const QString& path);
// True when the path names a regular file (a link to one included).
bool ErAlmindeligFil(const QString& path);

// The bound of a file read whole when the caller gives none.
inline constexpr std::size_t kStoersteFil = 64 * 1024 * 1024;

// Only regular files are read (a link to one is followed): a folder, a FIFO, a socket or a device
// is refused at once, before anything is read from it, so nothing can block or stream without end.
// The refusals are EInOutError with a Danish text.

// The whole file. A file larger than maxBytes is refused by its size before anything is read (and
// again should it grow while it is read).
QByteArray ReadWholeFile(const QString& path, std::size_t maxBytes = kStoersteFil);

// At most maxBytes from the start of the file (fewer when the file is shorter).
QByteArray ReadFileStart(const QString& path, std::size_t maxBytes);

// The Danish words for an error of the C library (errno), without a full stop.
QString FejlTekst(int err);

// The Danish words for a number of bytes ("512 byte", "4 KB", "16 MB").
QString Bytetekst(std::size_t bytes);

// Replaces the file's content as one step: the bytes go to a temporary file in the same
// folder, are flushed to disk, and the temporary file is then renamed over the target. A crash
// or a full disk during the write leaves the old file whole. A target that exists and is not a
// regular file (a device, a FIFO, a folder, or a link to one) is refused and left alone.
void WriteWholeFileAtomic(const QString& path, const QByteArray& bytes);

// Throws EInOutError when something is at path that is not a regular file (links followed); a
// missing path is fine. For writers that replace a file by renaming onto it.
void TjekAlmindeligtMaal(const QString& path);

struct TSearchRec {
    QString Name;
    bool IsFolder = false;
};

// The entries of a folder whose names match the wildcard pattern ("*", "*.opt", ...), hidden
// entries and "." and ".." included, in the order the file system gives them. A folder that
// cannot be read gives no entries.
std::vector<TSearchRec> FindFiles(const QString& folder, const QString& pattern);

} // namespace platform
