/*
 * Queues writes and removals and carries them out together, undoing them if one fails. Udfoer
 * makes the folders, then the temporary files, then swaps them in, and notes its progress in each
 * step's Temp, Gammel and Indsat. Fortryd reads those three marks to know what to undo, so a mark
 * may be set only once its action has succeeded. Both end with an empty queue, ready for new
 * steps.
 */
#include "quiz/pakke/filskrivning.h"

#include "platform/core/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace pakke {

namespace {

// A hidden name in the file's folder that is free now, made as an empty file so nobody else takes
// it: ".NAME.XXXXXX".
QString Reserver(const QString& path)
{
    const QFileInfo fi(path);
    QTemporaryFile t(fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".XXXXXX"));
    // Without this the file would be deleted when t goes out of scope, and the name would be free
    // again.
    t.setAutoRemove(false);
    if (!t.open())
        throw platform::EInOutError(QStringLiteral("Filen \"%1\" kan ikke skrives: %2").arg(path, t.errorString()));
    return t.fileName();
}

void SkrivTemp(const QString& temp, const QString& maal, const QByteArray& bytes)
{
    QFile f(temp);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush()
        || ::fsync(f.handle()) != 0)
        throw platform::EInOutError(QStringLiteral("Filen \"%1\" kan ikke skrives: %2").arg(maal, f.errorString()));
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
        // The folders first, outermost first, so they can be removed again innermost first.
        for (const TTrin& t : trin_) {
            if (t.Slet)
                continue;
            // With only /d present, /d/Spil/Runde2/x.opt gives [/d/Spil, /d/Spil/Runde2]: the walk
            // goes outwards and prepend turns the order round.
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
            // exists() follows links and is false for a broken one, so isSymLink() is asked too.
            // Removing a file that is not there does nothing.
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

} // namespace pakke
