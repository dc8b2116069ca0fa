#include "quiz/pakke/filskrivning.h"

#include "platform/core/errors.h"
#include "platform/core/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quiz::pakke {

namespace {

[[noreturn]] void KanIkkeSkrives(const QString& maal, int fejl)
{
    throw platform::EInOutError(QStringLiteral("Filen \"%1\" kan ikke skrives: %2.").arg(maal, platform::FejlTekst(fejl)));
}

// A hidden name in the file's folder that is free now, made as an empty file so nobody else takes
// it: ".NAME.XXXXXX". It gets the permissions a new file gets from the umask, as every other
// file the program writes.
QString Reserver(const QString& path)
{
    const QFileInfo fi(path);
    QByteArray navn = QFile::encodeName(fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(navn.data(), O_CLOEXEC);
    if (fd < 0)
        KanIkkeSkrives(path, errno);
    const mode_t maske = ::umask(0);
    ::umask(maske);
    const bool ok = ::fchmod(fd, 0666 & ~maske) == 0;
    const int fejl = errno;
    ::close(fd);
    if (!ok) {
        ::unlink(navn.constData());
        KanIkkeSkrives(path, fejl);
    }
    return QFile::decodeName(navn);
}

void SkrivTemp(const QString& temp, const QString& maal, const QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(temp).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        KanIkkeSkrives(maal, errno);
    const char* p = bytes.constData();
    std::size_t rest = std::size_t(bytes.size());
    while (rest > 0) {
        const ssize_t n = ::write(fd, p, rest);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int fejl = errno;
            ::close(fd);
            KanIkkeSkrives(maal, fejl);
        }
        p += n;
        rest -= std::size_t(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0)
        KanIkkeSkrives(maal, errno);
}

bool Omdoeb(const QString& fra, const QString& til)
{
    // std::rename replaces an existing target, which QFile::rename refuses to do; the reserved
    // name for an old file already exists as an empty file.
    return std::rename(QFile::encodeName(fra).constData(), QFile::encodeName(til).constData()) == 0;
}

} // namespace

void TFilSkrivning::Skriv(const QString& path, const QByteArray& bytes)
{
    trin_.push_back({path, bytes, false, {}, {}, false});
}

void TFilSkrivning::Fjern(const QString& path)
{
    trin_.push_back({path, {}, true, {}, {}, false});
}

void TFilSkrivning::Udfoer()
{
    QStringList nyeMapper;
    try {
        // Only regular files are replaced or removed: a device, a FIFO or a socket in a target's
        // place (or a link to one) is left alone, and nothing is written. A folder there cannot be
        // renamed onto; that step fails and everything is undone.
        for (const TTrin& t : trin_) {
            struct stat st {};
            if (::stat(QFile::encodeName(t.Maal).constData(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
                throw platform::EInOutError(QStringLiteral("\"%1\" er ikke en almindelig fil og overskrives ikke.").arg(t.Maal));
        }
        // The folders first, outermost first, so they can be removed again innermost first.
        for (const TTrin& t : trin_) {
            if (t.Slet)
                continue;
            QStringList mangler;
            for (QDir d = QFileInfo(t.Maal).absoluteDir(); !d.exists(); d = QFileInfo(d.absolutePath()).absoluteDir()) {
                mangler.prepend(d.absolutePath());
                if (d.isRoot())
                    break;
            }
            for (const QString& m : mangler) {
                if (!QDir().mkdir(m))
                    throw platform::EInOutError(QStringLiteral("Mappen \"%1\" kan ikke oprettes.").arg(m));
                nyeMapper.append(m);
            }
        }
        for (TTrin& t : trin_) {
            if (t.Slet)
                continue;
            t.Temp = Reserver(t.Maal);
            SkrivTemp(t.Temp, t.Maal, t.Bytes);
        }
        for (TTrin& t : trin_) {
            const QFileInfo fi(t.Maal);
            if (fi.exists() || fi.isSymLink()) {
                const QString gammel = Reserver(t.Maal);
                if (!Omdoeb(t.Maal, gammel)) {
                    QFile::remove(gammel);
                    throw platform::EInOutError(QStringLiteral("Filen \"%1\" kan ikke erstattes.").arg(t.Maal));
                }
                t.Gammel = gammel;
            }
            if (!t.Slet) {
                if (!Omdoeb(t.Temp, t.Maal))
                    throw platform::EInOutError(QStringLiteral("Filen \"%1\" kan ikke skrives.").arg(t.Maal));
                t.Temp.clear();
                t.Indsat = true;
            }
        }
    } catch (...) {
        Fortryd(nyeMapper);
        throw;
    }
    // Done: the old files go. One that cannot be removed stays behind under its hidden name.
    for (TTrin& t : trin_)
        if (!t.Gammel.isEmpty())
            QFile::remove(t.Gammel);
    trin_.clear();
}

void TFilSkrivning::Fortryd(const QStringList& nyeMapper)
{
    // Backwards, so that a path queued twice gets its oldest file back last.
    for (auto t = trin_.rbegin(); t != trin_.rend(); ++t) {
        if (t->Indsat)
            QFile::remove(t->Maal);
        if (!t->Gammel.isEmpty())
            Omdoeb(t->Gammel, t->Maal);
        if (!t->Temp.isEmpty())
            QFile::remove(t->Temp);
    }
    // rmdir removes only empty folders, so one that has got other files meanwhile stays.
    for (auto m = nyeMapper.rbegin(); m != nyeMapper.rend(); ++m)
        QDir().rmdir(*m);
    trin_.clear();
}

} // namespace quiz::pakke
