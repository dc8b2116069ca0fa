/*
 * Converts the board's two settings lines to a struct and back; hentBraet and gemBraet put this
 * conversion between a file and the caller.
 */
#include "quiz/braetindstillinger.h"

#include "platform/core/cp1252.h"
#include "platform/core/files.h"

#include <QList>

namespace quiz {

TBraetIndstillinger LaesBraet(const QByteArray& bytes)
{
    // A first line "A" and a second "1", each with its line end, split into three parts, the last
    // empty; parts after the second are ignored.
    const QList<QByteArray> linjer = bytes.split('\n');
    if (linjer.size() < 2)
        return {};
    auto linje = [&](int i) {
        QByteArray l = linjer[i];
        if (l.endsWith('\r'))
            l.chop(1);
        return l;
    };
    const QByteArray skaerm = linje(0);
    const QByteArray fuld = linje(1);
    if (skaerm.size() > 255 || (fuld != "0" && fuld != "1"))
        return {};
    // Where char is signed, a byte such as 0xC6 would be negative without the cast and be refused
    // as a control character.
    for (char c : skaerm)
        if (static_cast<unsigned char>(c) < 0x20)
            return {};
    TBraetIndstillinger s;
    s.Skaerm = platform::FromCp1252(skaerm);
    s.FuldSkaerm = fuld == "1";
    return s;
}

QByteArray SkrivBraet(const TBraetIndstillinger& s)
{
    QByteArray skaerm = platform::ToCp1252(s.Skaerm);
    // A line break in a name would split the file's lines.
    skaerm.replace('\r', ' ').replace('\n', ' ');
    return skaerm + "\r\n" + (s.FuldSkaerm ? "1" : "0") + "\r\n";
}

TBraetIndstillinger hentBraet(const QString& filnavn)
{
    if (!platform::FileExists(filnavn))
        return {};
    try {
        return LaesBraet(platform::ReadFileStart(filnavn, 4096));
    } catch (const std::exception&) {
        return {};
    }
}

void gemBraet(const QString& filnavn, const TBraetIndstillinger& s)
{
    platform::WriteWholeFileAtomic(filnavn, SkrivBraet(s));
}

} // namespace quiz
