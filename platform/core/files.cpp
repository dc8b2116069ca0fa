/*
 * Reads, writes and lists files directly through POSIX calls, with paths encoded for the file
 * system by QFile::encodeName. Failed reads and writes go through Fail, which puts the path and
 * the system's reason into an EInOutError. The existence tests and FindFiles do not throw on a
 * system error: they give false or an empty list. Fd closes descriptors on every way out,
 * exceptions included, so code that closes one itself must set it to -1.
 */
#include "platform/core/files.h"

#include "platform/core/errors.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString Reason(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

[[noreturn]] void Fail(const QString& what, const QString& path, int err)
{
    throw EInOutError(QStringLiteral("%1 \"%2\": %3.").arg(what, path, Reason(err)));
}

// Closes a descriptor when it goes out of scope.
struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Reads until end of file, or until maxBytes have arrived when whole is false; maxBytes is ignored
// when whole is true.
QByteArray ReadUpTo(const QString& path, std::size_t maxBytes, bool whole)
{
    Fd f;
    const QByteArray native = QFile::encodeName(path);
    f.fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (f.fd < 0)
        Fail(QStringLiteral("Filen kan ikke åbnes"), path, errno);
    struct stat st {};
    // Opening a folder read-only succeeds, so it is turned away here.
    if (::fstat(f.fd, &st) == 0 && S_ISDIR(st.st_mode))
        Fail(QStringLiteral("Filen kan ikke læses"), path, EISDIR);

    QByteArray out;
    char buffer[65536];
    while (whole || std::size_t(out.size()) < maxBytes) {
        std::size_t want = sizeof buffer;
        // With maxBytes 100000 the first read asks for 65536 bytes and, if it gets them all, the
        // second for 34464.
        if (!whole)
            want = std::min(want, maxBytes - std::size_t(out.size()));
        const ssize_t got = ::read(f.fd, buffer, want);
        if (got < 0) {
            // A signal interrupted the read before any data came; this is no failure, so it is
            // tried again.
            if (errno == EINTR)
                continue;
            Fail(QStringLiteral("Filen kan ikke læses"), path, errno);
        }
        if (got == 0)
            break;
        out.append(buffer, qsizetype(got));
    }
    return out;
}

bool StatPath(const QString& path, struct stat& st)
{
    const QByteArray native = QFile::encodeName(path);
    // stat follows links, so a dangling link is neither a file nor a folder to the two tests
    // below.
    return !native.isEmpty() && ::stat(native.constData(), &st) == 0;
}

} // namespace

bool FileExists(const QString& path)
{
    struct stat st {};
    return StatPath(path, st) && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const QString& path)
{
    struct stat st {};
    return StatPath(path, st) && S_ISDIR(st.st_mode);
}

QByteArray ReadWholeFile(const QString& path)
{
    return ReadUpTo(path, 0, true);
}

QByteArray ReadFileStart(const QString& path, std::size_t maxBytes)
{
    return ReadUpTo(path, maxBytes, false);
}

void WriteWholeFileAtomic(const QString& path, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const qsizetype slash = target.lastIndexOf('/');
    // "a.opt" gives ".", "/a.opt" gives "/", and "/x/a.opt" gives "/x".
    const QByteArray folder = slash < 0 ? QByteArray(".") : (slash == 0 ? QByteArray("/") : target.left(slash));
    const QByteArray base = target.mid(slash + 1);
    // A path that is empty or ends in "/" names no file to write.
    if (base.isEmpty())
        Fail(QStringLiteral("Filen kan ikke oprettes"), path, EISDIR);

    // The temporary file lives beside the target, so the rename never crosses file systems.
    QByteArray temp = folder + "/." + base + ".XXXXXX";
    Fd f;
    // mkostemp replaces the X's in temp itself, so from here on temp holds the real name for
    // unlink and rename.
    f.fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (f.fd < 0)
        Fail(QStringLiteral("Filen kan ikke oprettes"), path, errno);

    // Takes the error code by value, because close and unlink may change errno before Fail reports
    // it. It does not return: Fail throws.
    auto abandon = [&](int err) {
        ::close(f.fd);
        f.fd = -1;
        ::unlink(temp.constData());
        Fail(QStringLiteral("Filen kan ikke skrives"), path, err);
    };

    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    struct stat st {};
    // The mask can only be read by setting it, so it is put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // mkostemp makes the file for the owner alone, and fchmod does not apply the mask, so it is
    // applied here: 0666 with mask 022 gives 0644.
    const mode_t mode = ::stat(target.constData(), &st) == 0 ? (st.st_mode & 07777) : (0666 & ~mask);
    if (::fchmod(f.fd, mode) != 0)
        abandon(errno);

    const char* p = bytes.constData();
    std::size_t left = std::size_t(bytes.size());
    while (left > 0) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped.
        const ssize_t n = ::write(f.fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            abandon(errno);
        }
        p += n;
        left -= std::size_t(n);
    }
    // The data must be on disk before the rename; otherwise a crash could leave the new name on
    // incomplete content.
    if (::fsync(f.fd) != 0)
        abandon(errno);
    // close can still report a failed write, so the old file is not replaced until it succeeds.
    if (::close(f.fd) != 0) {
        // The descriptor must not be closed a second time by Fd's destructor.
        f.fd = -1;
        const int err = errno;
        ::unlink(temp.constData());
        Fail(QStringLiteral("Filen kan ikke skrives"), path, err);
    }
    f.fd = -1;
    if (::rename(temp.constData(), target.constData()) != 0) {
        const int err = errno;
        ::unlink(temp.constData());
        Fail(QStringLiteral("Filen kan ikke skrives"), path, err);
    }
    // Make the rename itself durable.
    Fd dir;
    dir.fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failure here is not reported, as the new content already stands under the target's name.
    if (dir.fd >= 0)
        ::fsync(dir.fd);
}

std::vector<TSearchRec> FindFiles(const QString& folder, const QString& pattern)
{
    std::vector<TSearchRec> out;
    const QByteArray native = QFile::encodeName(folder);
    DIR* dir = ::opendir(native.isEmpty() ? "." : native.constData());
    if (!dir)
        return out;
    const QByteArray pat = QFile::encodeName(pattern);
    while (const dirent* e = ::readdir(dir)) {
        // Without flags, "*" also matches a leading dot, which is why hidden entries are included.
        if (::fnmatch(pat.constData(), e->d_name, 0) != 0)
            continue;
        TSearchRec rec;
        rec.Name = QFile::decodeName(e->d_name);
        if (e->d_type == DT_DIR) {
            rec.IsFolder = true;
        } else if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
            // The entry's type does not tell what a link points to, and some file systems leave it
            // unknown, so these need a stat; if that fails, the entry counts as no folder.
            struct stat st {};
            const QByteArray full = native + "/" + e->d_name;
            rec.IsFolder = ::stat(full.constData(), &st) == 0 && S_ISDIR(st.st_mode);
        }
        out.push_back(std::move(rec));
    }
    ::closedir(dir);
    return out;
}

} // namespace platform
