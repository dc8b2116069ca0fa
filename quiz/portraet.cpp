/*
 * Tries a person's name with one extension after another and settles on the first path that is a
 * file; lookup and existence test share that one order.
 */
#include "quiz/portraet.h"

#include <QFileInfo>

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
    for (const QString& endelse : PortraetEndelser())
        if (const QString fil = Fil(personDir, navn, endelse); QFileInfo(fil).isFile())
            return fil;
    return Fil(personDir, navn, PortraetEndelser().front());
}

bool HarPortraet(const QString& personDir, const QString& navn)
{
    // With no portrait, PortraetFil falls back to the bmp path, which fails this same test, so the
    // answer is false.
    return QFileInfo(PortraetFil(personDir, navn)).isFile();
}

} // namespace quiz
