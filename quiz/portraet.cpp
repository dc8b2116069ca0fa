/*
 * Looks for portrait files by trying one extension after another in a fixed order, and decides
 * which names may become part of such a path. The path functions join the name in as it stands, so
 * a name out of a record has to pass the name check first.
 */
#include "quiz/portraet.h"

#include <QFileInfo>

#include <algorithm>

namespace quiz {

const QStringList& PortraetEndelser()
{
    static const QStringList endelser {QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                       QStringLiteral("png")};
    return endelser;
}

namespace {
QString Fil(const QString& personDir, const QString& navn, const QString& endelse)
{
    return personDir + QLatin1Char('/') + navn + QLatin1Char('.') + endelse;
}
} // namespace

QString PortraetFil(const QString& personDir, const QString& navn)
{
    // The order of the list decides: with both A.jpg and A.png there, A.jpg is taken.
    for (const QString& endelse : PortraetEndelser())
        if (const QString fil = Fil(personDir, navn, endelse); QFileInfo(fil).isFile())
            return fil;
    return Fil(personDir, navn, PortraetEndelser().front());
}

bool HarPortraet(const QString& personDir, const QString& navn)
{
    return QFileInfo(PortraetFil(personDir, navn)).isFile();
}

bool PersonNavnTilladt(const QString& navn)
{
    return !navn.isEmpty() && !navn.startsWith(QLatin1Char('.')) && !navn.contains(QLatin1Char('/'))
        && !navn.contains(QLatin1Char('\\'))
        && std::none_of(navn.begin(), navn.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

std::optional<QString> ForbudtPersonNavn(const TNifelt& kb)
{
    // Persons are numbered from 1. Empty places are skipped here, since PersonNavnTilladt would
    // refuse them too.
    for (int i = 1; i <= 9; ++i)
        if (const QString navn = kb.Personer[i].Str(); !navn.isEmpty() && !PersonNavnTilladt(navn))
            return navn;
    return std::nullopt;
}

} // namespace quiz
