/*
 * Keeps the visited page names and the position on show in step. A move through GaaTil sets the
 * position and raises dontDoIt_; the next insertInSL lowers it and returns early, so walking back
 * and forth leaves the order as it was.
 */
#include "info/core/historik.h"

#include <QUrl>

#include <algorithm>

namespace info {

bool THistorik::insertInSL(const QString& navn)
{
    if (dontDoIt_) {
        dontDoIt_ = false;
        return false;
    }
    if (!ErSidenavn(navn))
        return false;
    // Recording "b" in [A, B, C] gives [A, C, b] with position 2. One removal is enough, since
    // names are unique.
    for (qsizetype i = 0; i < urlSL_.size(); ++i) {
        if (urlSL_[i].compare(navn, Qt::CaseInsensitive) == 0) {
            urlSL_.removeAt(i);
            break;
        }
    }
    urlSL_.append(navn);
    urlIndex_ = Count() - 1;
    return true;
}

QString THistorik::Caption() const
{
    return QStringLiteral("Nulstil: ") + QString::number(Count());
}

// The index is not checked here: each caller tests its enabled condition first.
QString THistorik::GaaTil(int index)
{
    urlIndex_ = index;
    dontDoIt_ = true;
    return urlSL_[index];
}

QString THistorik::First()
{
    return aFirstEnabled() ? GaaTil(0) : QString();
}

QString THistorik::Back()
{
    return aBackEnabled() ? GaaTil(urlIndex_ - 1) : QString();
}

QString THistorik::Forward()
{
    return aForwardEnabled() ? GaaTil(urlIndex_ + 1) : QString();
}

QString THistorik::Last()
{
    return aLastEnabled() ? GaaTil(Count() - 1) : QString();
}

void THistorik::Clear()
{
    urlSL_.clear();
    urlIndex_ = -1;
}

bool ErSidenavn(const QString& navn)
{
    if (navn.isEmpty() || navn == QLatin1String(".") || navn == QLatin1String(".."))
        return false;
    for (const QChar c : navn) {
        if (c.unicode() < 0x20 || QStringLiteral("/\\:?#*\"<>|").contains(c))
            return false;
    }
    return true;
}

QString HistorikNavn(const QString& adresse)
{
    const QUrl url(adresse);
    if (!url.isLocalFile())
        return {};
    const QString tekst = url.toLocalFile();
    // Without a separator slut stays -1 and the whole text is the name; "C:/Info/Ny Quiz.html"
    // gives "Ny Quiz.html".
    qsizetype slut = -1;
    for (const QChar sep : {QLatin1Char('\\'), QLatin1Char('/'), QLatin1Char(':')})
        slut = std::max(slut, tekst.lastIndexOf(sep));
    return tekst.mid(slut + 1);
}

} // namespace info
