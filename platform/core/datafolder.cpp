#include "platform/core/datafolder.h"

#include <QDir>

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
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    Override() = p;
}

} // namespace platform
