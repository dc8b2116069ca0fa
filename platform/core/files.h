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

// The whole file.
QByteArray ReadWholeFile(const QString& path);

// At most maxBytes from the start of the file (fewer when the file is shorter).
QByteArray ReadFileStart(const QString& path, std::size_t maxBytes);

// Replaces the file's content as one step: the bytes go to a temporary file in the same
// folder, are flushed to disk, and the temporary file is then renamed over the target. A crash
// or a full disk during the write leaves the old file whole.
void WriteWholeFileAtomic(const QString& path, const QByteArray& bytes);

struct TSearchRec {
    QString Name;
    bool IsFolder = false;
};

// The entries of a folder whose names match the wildcard pattern ("*", "*.opt", ...), hidden
// entries and "." and ".." included, in the order the file system gives them. A folder that
// cannot be read gives no entries.
std::vector<TSearchRec> FindFiles(const QString& folder, const QString& pattern);

} // namespace platform
