/*
 * Locates the data folder and fills it from the copy shipped with the program. One static string
 * holds the override that SetDataDir writes and DataDir reads; the copying functions do not
 * consult it and work on the paths they are given. Both of them write under a dotted name beside
 * the destination and rename last, InstallDataFolder for the whole tree at once, AddMissingFiles
 * file by file.
 */
#include "platform/core/datafolder.h"

#include "platform/core/errors.h"
#include "platform/core/files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>

namespace platform {

namespace {
QString& Override()
{
    static QString path;
    return path;
}
}

QString DataDir()
{
    if (!Override().isEmpty())
        return Override();
    return QDir::homePath() + QStringLiteral("/Nifelt");
}

void SetDataDir(const QString& path)
{
    QString p = path;
    // The size test keeps the root: "/tmp/x//" becomes "/tmp/x", but "/" stays. An empty path
    // stays empty, which DataDir takes as no override.
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    Override() = p;
}

QString ShippedDataDir(const QString& programDir)
{
    const QDir dir(programDir);
    // For programDir "/usr/bin" the first candidate is "/usr/share/nifelt/Nifelt"; it wins when
    // both exist.
    for (const QString& rel : {QStringLiteral("../share/nifelt/Nifelt"), QStringLiteral("../data/Nifelt")}) {
        const QString candidate = QDir::cleanPath(dir.filePath(rel));
        if (QFileInfo(candidate).isDir())
            return candidate;
    }
    return {};
}

bool InstallDataFolder(const QString& from, const QString& to)
{
    if (from.isEmpty() || QFileInfo::exists(to) || QFileInfo(to).isSymLink() || !QFileInfo(from).isDir())
        return false;
    const QFileInfo target(to);
    if (!QDir().mkpath(target.absolutePath()))
        throw EInOutError(QStringLiteral("Mappen \"%1\" kan ikke oprettes.").arg(target.absolutePath()));
    // When a step below throws, the destructor of temp deletes the partial copy.
    QTemporaryDir temp(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral("-XXXXXX"));
    if (!temp.isValid())
        throw EInOutError(QStringLiteral("Datamappen kan ikke oprettes i \"%1\": %2.").arg(target.absolutePath(), FejlTekst(errno)));
    const QDir source(from);
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        const QString dest = temp.path() + QLatin1Char('/') + source.relativeFilePath(entry.filePath());
        // A file's parent folder is made first, so the copy does not depend on the order of the
        // iterator.
        const bool ok = entry.isDir() ? QDir().mkpath(dest)
                                       : QDir().mkpath(QFileInfo(dest).absolutePath()) && QFile::copy(entry.filePath(), dest);
        if (!ok)
            throw EInOutError(QStringLiteral("\"%1\" kan ikke kopieres til datamappen.").arg(entry.filePath()));
        // QFile::copy carries over the source's permissions, so a read-only shipped file would
        // stay read-only for the owner.
        if (!entry.isDir())
            QFile(dest).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    if (!QDir().rename(temp.path(), to))
        throw EInOutError(QStringLiteral("Datamappen \"%1\" kan ikke oprettes.").arg(to));
    temp.setAutoRemove(false);
    return true;
}

int AddMissingFiles(const QString& from, const QString& to)
{
    if (from.isEmpty() || !QFileInfo(from).isDir())
        return 0;
    const QFileInfoList files = QDir(from).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    int copied = 0;
    for (const QFileInfo& f : files) {
        const QString dest = to + QLatin1Char('/') + f.fileName();
        // A dangling link is the host's too: QFileInfo::exists follows links.
        if (QFileInfo::exists(dest) || QFileInfo(dest).isSymLink())
            continue;
        // Done inside the loop, so the folder is created only when there is a file to put in it.
        if (!QDir().mkpath(to))
            throw EInOutError(QStringLiteral("Mappen \"%1\" kan ikke oprettes.").arg(to));
        // Copied under a hidden name and renamed, so a cut-off copy never stands as a whole file.
        const QString temp = to + QStringLiteral("/.") + f.fileName() + QStringLiteral(".ny");
        // QFile::copy refuses to overwrite, so a leftover from an interrupted run would make the
        // copy fail.
        QFile::remove(temp);
        if (!QFile::copy(f.filePath(), temp) || !QFile::rename(temp, dest)) {
            QFile::remove(temp);
            throw EInOutError(QStringLiteral("\"%1\" kan ikke kopieres til datamappen.").arg(f.filePath()));
        }
        QFile(dest).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        ++copied;
    }
    return copied;
}

} // namespace platform
