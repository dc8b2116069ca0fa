/*
 * Converts the two sound settings to and from their file text, gives each volume step its linear
 * level, and answers a missing or unreadable file with the defaults.
 */
#include "quiz/lydindstillinger.h"

#include "platform/core/files.h"

#include <QList>

namespace quiz {

double Lydniveau(TLydstyrke s)
{
    switch (s) {
    case TLydstyrke::Lav: return 0.25;
    case TLydstyrke::Middel: return 0.5;
    case TLydstyrke::Hoej: return 1.0;
    }
    // Reached only by a value outside the three steps; it gets the middle level.
    return 0.5;
}

TLydIndstillinger LaesLyd(const QByteArray& bytes)
{
    QList<QByteArray> linjer = bytes.split('\n');
    // The last line may lack its line end; nothing but an empty rest may follow the two lines.
    if (linjer.size() < 2 || linjer.size() > 3 || (linjer.size() == 3 && !linjer[2].isEmpty()))
        return {};
    for (QByteArray& l : linjer)
        if (l.endsWith('\r'))
            l.chop(1);
    const QByteArray& til = linjer[0];
    const QByteArray& styrke = linjer[1];
    if ((til != "0" && til != "1") || (styrke != "1" && styrke != "2" && styrke != "3"))
        return {};
    TLydIndstillinger s;
    s.Til = til == "1";
    // The test above leaves only "1", "2" or "3", which are the enum's own numbers, so "3" becomes
    // Hoej. Renumbering the enum would change what existing files mean.
    s.Styrke = TLydstyrke(styrke.toInt());
    return s;
}

QByteArray SkrivLyd(const TLydIndstillinger& s)
{
    return QByteArray(s.Til ? "1" : "0") + "\r\n" + QByteArray::number(int(s.Styrke)) + "\r\n";
}

TLydIndstillinger hentLyd(const QString& filnavn)
{
    if (!platform::FileExists(filnavn))
        return {};
    try {
        return LaesLyd(platform::ReadFileStart(filnavn, 4096));
    } catch (const std::exception&) {
        return {};
    }
}

void gemLyd(const QString& filnavn, const TLydIndstillinger& s)
{
    platform::WriteWholeFileAtomic(filnavn, SkrivLyd(s));
}

} // namespace quiz
