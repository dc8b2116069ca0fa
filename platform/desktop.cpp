/*
 * Sends folders and web addresses to one replaceable function when it is set, else to
 * QDesktopServices.
 */
#include "platform/desktop.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

namespace {
std::function<void(const QString&)>& Opener()
{
    static std::function<void(const QString&)> opener;
    return opener;
}
}

void OpenFolder(const QString& path)
{
    if (Opener())
        return Opener()(path);
    // The desktop needs a file URL; the opener above gets the bare path.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void OpenUrl(const QString& url)
{
    if (Opener())
        return Opener()(url);
    QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode));
}

void SetDesktopOpener(std::function<void(const QString&)> opener)
{
    Opener() = std::move(opener);
}

} // namespace platform
