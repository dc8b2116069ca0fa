#include "quiz/braetindstillinger.h"

#include "platform/core/cp1252.h"
#include "platform/core/files.h"
#include "quiz/indstillingsfil.h"

namespace quiz {

TBraetIndstillinger LaesBraet(const QByteArray& bytes)
{
    // The screen's name and whether the board covers it; lines after them are not read.
    const QList<QByteArray> linjer = IndstillingsLinjer(bytes);
    if (linjer.size() < 2)
        return {};
    const QByteArray& skaerm = linjer[0];
    const QByteArray& fuld = linjer[1];
    if (skaerm.size() > 255 || (fuld != "0" && fuld != "1"))
        return {};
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
    return HentIndstillingsfil(filnavn, LaesBraet);
}

void gemBraet(const QString& filnavn, const TBraetIndstillinger& s)
{
    platform::WriteWholeFileAtomic(filnavn, SkrivBraet(s));
}

} // namespace quiz
