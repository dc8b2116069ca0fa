#include "platform/core/address.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

bool IsURL(const QString& address)
{
    if (address.trimmed().isEmpty())
        return false;
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && !url.isRelative();
}

namespace {

bool Inside(const QString& path, const QString& root)
{
    return !root.isEmpty() && path.startsWith(root + QLatin1Char('/'));
}

// A missing file may be named in another letter case than the link gives (help pages written on
// a system that ignores case): the folder's entry that differs only in case, if there is one.
QString SameNameIgnoringCase(const QFileInfo& missing)
{
    const QDir folder = missing.absoluteDir();
    if (!folder.exists())
        return {};
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (name.compare(missing.fileName(), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    }
    return {};
}

} // namespace

TAddressTarget ClassifyAddress(const QUrl& address, const QString& helpRoot)
{
    TAddressTarget refused;
    if (!address.isValid() || address.isRelative())
        return refused;
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        if (address.host().isEmpty())
            return refused;
        return {TAddressKind::Desktop, {}, {}};
    }
    if (scheme == QLatin1String("mailto"))
        return address.path().isEmpty() ? refused : TAddressTarget{TAddressKind::Desktop, {}, {}};
    if (scheme != QLatin1String("file") || !address.host().isEmpty())
        return refused;

    // ".." and "." segments (also percent-encoded ones, which toLocalFile decodes) are resolved
    // before the path is compared with the folder.
    const QString root = QDir::cleanPath(QDir(helpRoot).absolutePath());
    QString path = QDir::cleanPath(address.toLocalFile());
    if (!Inside(path, root))
        return refused;
    QFileInfo file(path);
    if (!file.exists()) {
        const QString other = SameNameIgnoringCase(file);
        if (!other.isEmpty()) {
            path = other;
            file = QFileInfo(path);
        }
    }
    if (file.exists()) {
        // A symbolic link inside the folder must not lead out of it.
        const QString realRoot = QFileInfo(root).canonicalFilePath();
        if (file.isDir() || !Inside(file.canonicalFilePath(), realRoot))
            return refused;
    }
    return {TAddressKind::HelpFile, path, address.fragment()};
}

} // namespace platform
