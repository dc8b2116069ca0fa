#include "platform/desktop.h"

#include "platform/core/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QUrl>

namespace platform {

namespace {

std::function<void(const QString&)>& Opener()
{
    static std::function<void(const QString&)> opener;
    return opener;
}

// The desktop's "open" for one address, by xdg-open, which finds the user's browser or file
// manager. When none can be started (no xdg-open, or it finds nothing: a non-zero exit) the host
// is told so in a message. A browser that xdg-open starts and waits for is not ended with the
// program: the process is let go, not killed, when the program ends first.
class TAabner : public QProcess {
public:
    TAabner(const QString& adresse, QString fejl)
        : QProcess(QCoreApplication::instance())
        , fejl_(std::move(fejl))
    {
        setStandardOutputFile(QProcess::nullDevice());
        setStandardErrorFile(QProcess::nullDevice());
        connect(this, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
            if (e == QProcess::FailedToStart)
                Fejlede();
        });
        connect(this, &QProcess::finished, this, [this](int kode, QProcess::ExitStatus status) {
            if (status != QProcess::NormalExit || kode != 0)
                Fejlede();
            else
                deleteLater();
        });
        start(QStringLiteral("xdg-open"), {adresse});
    }

    ~TAabner() override
    {
        if (state() != QProcess::NotRunning)
            setProcessState(QProcess::NotRunning);
    }

private:
    void Fejlede()
    {
        if (!fortalt_) {
            fortalt_ = true;
            info(fejl_);
        }
        deleteLater();
    }

    QString fejl_;
    bool fortalt_ = false;
};

} // namespace

void OpenFolder(const QString& path)
{
    if (Opener())
        return Opener()(path);
    new TAabner(QUrl::fromLocalFile(path).toString(),
                QStringLiteral("Mappen \"%1\" kan ikke vises, fordi der ikke kunne startes et program, der viser mapper.")
                    .arg(QDir::toNativeSeparators(path)));
}

void OpenUrl(const QString& url)
{
    if (Opener())
        return Opener()(url);
    new TAabner(QUrl(url, QUrl::StrictMode).toString(QUrl::FullyEncoded),
                QStringLiteral("Siden %1 kan ikke vises, fordi der ikke kunne startes en browser.").arg(url));
}

void SetDesktopOpener(std::function<void(const QString&)> opener)
{
    Opener() = std::move(opener);
}

} // namespace platform
