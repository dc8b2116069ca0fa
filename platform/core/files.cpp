/*
 * Reads and replaces whole files, tests paths and lists folders directly through POSIX calls,
 * turning errno values into Danish exception texts. Both public readers go through ReadUpTo, which
 * checks the kind of file before and after opening it. The writer fills a temporary file, flushes
 * it and renames it over the target, so the order of its steps is what protects the old content.
 * Paths are converted with QFile::encodeName before they reach the system, and the path tests
 * share StatPath, which follows links.
 */
#include "platform/core/files.h"

#include "platform/core/errors.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdint>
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
    return FejlTekst(err);
}

// Builds texts such as: Filen kan ikke åbnes "x": Adgang nægtet. The full stop is added here
// because FejlTekst gives none. Callers pass errno at once, before another call can change it.
[[noreturn]] void Fail(const QString& what, const QString& path, int err)
{
    throw EInOutError(QStringLiteral("%1 \"%2\": %3.").arg(what, path, Reason(err)));
}

// Closes a descriptor when it goes out of scope.
struct Fd {
    // -1 means there is nothing to close. Code that closes the descriptor itself must set this
    // back to -1, or the destructor closes the number a second time, when it may already belong to
    // another file.
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

[[noreturn]] void IkkeAlmindelig(const QString& path)
{
    throw EInOutError(QStringLiteral("\"%1\" er ikke en almindelig fil og kan ikke læses.").arg(path));
}

[[noreturn]] void ForStor(const QString& path, std::size_t maxBytes)
{
    throw EInOutError(QStringLiteral("Filen \"%1\" er for stor: den må højst fylde %2.").arg(path, Bytetekst(maxBytes)));
}

// With whole set, maxBytes is a limit and a larger file throws; without it, maxBytes is where
// reading stops and the rest of the file is ignored.
QByteArray ReadUpTo(const QString& path, std::size_t maxBytes, bool whole)
{
    const QByteArray native = QFile::encodeName(path);
    // Judged before it is opened: opening a FIFO waits for a writer, and opening a device may
    // already do something.
    struct stat st {};
    // A failed stat is passed over here, so that open below fails and reports the reason.
    if (!native.isEmpty() && ::stat(native.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (S_ISDIR(st.st_mode))
            Fail(QStringLiteral("Filen kan ikke læses"), path, EISDIR);
        IkkeAlmindelig(path);
    }
    Fd f;
    // O_NONBLOCK keeps open from waiting should a FIFO have taken the name since the check above;
    // O_NOCTTY keeps a terminal from becoming the controlling one.
    f.fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (f.fd < 0)
        Fail(QStringLiteral("Filen kan ikke åbnes"), path, errno);
    // And again on what was opened, should the name have changed in between.
    if (::fstat(f.fd, &st) != 0)
        Fail(QStringLiteral("Filen kan ikke læses"), path, errno);
    if (S_ISDIR(st.st_mode))
        Fail(QStringLiteral("Filen kan ikke læses"), path, EISDIR);
    if (!S_ISREG(st.st_mode))
        IkkeAlmindelig(path);
    if (whole && st.st_size > 0 && std::uint64_t(st.st_size) > maxBytes)
        ForStor(path, maxBytes);

    QByteArray out;
    // The size is only a hint for the allocation. The loop reads until the end of the file, so a
    // file that reports size 0 but has content is still read.
    if (whole)
        out.reserve(qsizetype(std::min<std::uint64_t>(std::uint64_t(std::max<off_t>(st.st_size, 0)), maxBytes)));
    char buffer[65536];
    // A whole read asks for one byte more than allowed, to see a file that grew.
    const std::size_t grense = whole ? maxBytes + 1 : maxBytes;
    while (std::size_t(out.size()) < grense) {
        // A whole read with maxBytes 70000 has the limit 70001: after a full first block of 65536
        // bytes, at most 4465 more are asked for. Reaching 70001 bytes proves the file too large.
        const std::size_t want = std::min(sizeof buffer, grense - std::size_t(out.size()));
        const ssize_t got = ::read(f.fd, buffer, want);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            Fail(QStringLiteral("Filen kan ikke læses"), path, errno);
        }
        if (got == 0)
            break;
        out.append(buffer, qsizetype(got));
    }
    if (whole && std::size_t(out.size()) > maxBytes)
        ForStor(path, maxBytes);
    return out;
}

// False for an empty path, a dangling link and any other path that stat cannot follow, so the
// tests built on it cannot tell a missing file from an unreachable one.
bool StatPath(const QString& path, struct stat& st)
{
    const QByteArray native = QFile::encodeName(path);
    return !native.isEmpty() && ::stat(native.constData(), &st) == 0;
}

} // namespace

bool FileExists(const QString& path)
{
    // A device, FIFO or socket counts as existing here; ErAlmindeligFil is the stricter test.
    struct stat st {};
    return StatPath(path, st) && !S_ISDIR(st.st_mode);
}

bool ErAlmindeligFil(const QString& path)
{
    struct stat st {};
    return StatPath(path, st) && S_ISREG(st.st_mode);
}

bool DirectoryExists(const QString& path)
{
    struct stat st {};
    return StatPath(path, st) && S_ISDIR(st.st_mode);
}

QByteArray ReadWholeFile(const QString& path, std::size_t maxBytes)
{
    return ReadUpTo(path, maxBytes, true);
}

QByteArray ReadFileStart(const QString& path, std::size_t maxBytes)
{
    return ReadUpTo(path, maxBytes, false);
}

QString FejlTekst(int err)
{
    switch (err) {
    case ENOENT: return QStringLiteral("Filen eller mappen findes ikke");
    case EACCES:
    case EPERM: return QStringLiteral("Adgang nægtet");
    case EISDIR: return QStringLiteral("Det er en mappe");
    case ENOTDIR: return QStringLiteral("En del af stien er ikke en mappe");
    case ENOSPC: return QStringLiteral("Der er ikke mere plads på disken");
    case EDQUOT: return QStringLiteral("Diskkvoten er brugt op");
    case EROFS: return QStringLiteral("Filsystemet er skrivebeskyttet");
    case EFBIG: return QStringLiteral("Filen er for stor");
    case ENAMETOOLONG: return QStringLiteral("Navnet er for langt");
    case EEXIST: return QStringLiteral("Filen findes allerede");
    case ENOTEMPTY: return QStringLiteral("Mappen er ikke tom");
    case EXDEV: return QStringLiteral("Filen kan ikke flyttes til et andet filsystem");
    case ELOOP: return QStringLiteral("For mange symbolske links i stien");
    case EMFILE:
    case ENFILE: return QStringLiteral("For mange åbne filer");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("Filen er i brug");
    case EIO: return QStringLiteral("Fejl ved læsning eller skrivning på enheden");
    case ENXIO:
    case ENODEV: return QStringLiteral("Enheden findes ikke");
    case EOPNOTSUPP: return QStringLiteral("Handlingen understøttes ikke her");
    case EINVAL: return QStringLiteral("Ugyldigt argument");
    case ENOMEM: return QStringLiteral("Der er ikke hukommelse nok");
    case EAGAIN: return QStringLiteral("Filen er ikke klar");
    default: return QStringLiteral("Systemfejl nummer %1").arg(err);
    }
}

QString Bytetekst(std::size_t bytes)
{
    constexpr std::size_t kb = 1024, mb = 1024 * 1024;
    // A unit is used only when it divides the number exactly, so nothing is rounded: 1048576 gives
    // "1 MB", 1536 gives "1536 byte".
    if (bytes >= mb && bytes % mb == 0)
        return QStringLiteral("%1 MB").arg(bytes / mb);
    if (bytes >= kb && bytes % kb == 0)
        return QStringLiteral("%1 KB").arg(bytes / kb);
    return QStringLiteral("%1 byte").arg(bytes);
}

void TjekAlmindeligtMaal(const QString& path)
{
    struct stat st {};
    if (StatPath(path, st) && !S_ISREG(st.st_mode))
        throw EInOutError(QStringLiteral("\"%1\" er ikke en almindelig fil og overskrives ikke.").arg(path));
}

void WriteWholeFileAtomic(const QString& path, const QByteArray& bytes)
{
    TjekAlmindeligtMaal(path);
    const QByteArray target = QFile::encodeName(path);
    const qsizetype slash = target.lastIndexOf('/');
    // "a.txt" gives the folder ".", "/a.txt" gives "/", and "/x/a.txt" gives "/x". A path ending
    // in a slash leaves no base name and is refused below.
    const QByteArray folder = slash < 0 ? QByteArray(".") : (slash == 0 ? QByteArray("/") : target.left(slash));
    const QByteArray base = target.mid(slash + 1);
    if (base.isEmpty())
        Fail(QStringLiteral("Filen kan ikke oprettes"), path, EISDIR);

    // The temporary file lives beside the target, so the rename never crosses file systems.
    QByteArray temp = folder + "/." + base + ".XXXXXX";
    Fd f;
    // mkostemp replaces the X's inside temp with the name it chose, so temp afterwards names the
    // real file for unlink and rename.
    f.fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (f.fd < 0)
        Fail(QStringLiteral("Filen kan ikke oprettes"), path, errno);

    // Never returns, since Fail throws. The error comes in as an argument because close and unlink
    // may overwrite errno.
    auto abandon = [&](int err) {
        ::close(f.fd);
        f.fd = -1;
        ::unlink(temp.constData());
        Fail(QStringLiteral("Filen kan ikke skrives"), path, err);
    };

    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    struct stat st {};
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives a
    // new file 0644. The explicit fchmod is needed because mkostemp creates the file with 0600.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = ::stat(target.constData(), &st) == 0 ? (st.st_mode & 07777) : (0666 & ~mask);
    if (::fchmod(f.fd, mode) != 0)
        abandon(errno);

    const char* p = bytes.constData();
    std::size_t left = std::size_t(bytes.size());
    // write may take fewer bytes than offered, so the loop goes on from where it stopped.
    while (left > 0) {
        const ssize_t n = ::write(f.fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            abandon(errno);
        }
        p += n;
        left -= std::size_t(n);
    }
    // Must come before the rename; otherwise a crash could leave the new name pointing at content
    // that never reached the disk.
    if (::fsync(f.fd) != 0)
        abandon(errno);
    // close can still report a write error, so it is checked before the old file is replaced.
    if (::close(f.fd) != 0) {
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
    // A failure here is ignored: the new content is already in place under its name.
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
        // Without FNM_PERIOD a leading dot is matched like any other character, so "*" finds
        // hidden entries too. Letter case counts.
        if (::fnmatch(pat.constData(), e->d_name, 0) != 0)
            continue;
        TSearchRec rec;
        rec.Name = QFile::decodeName(e->d_name);
        // The type from readdir saves a stat for most entries. Links, and file systems that give
        // no type, need one; a dangling link stays a non-folder.
        if (e->d_type == DT_DIR) {
            rec.IsFolder = true;
        } else if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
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
