// The desktop's "open" for folders and web addresses when nothing can show them.

#include "platform/core/messages.h"
#include "platform/desktop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// PATH holds only a folder with an xdg-open that ends with the given code (none: no xdg-open).
class KunXdgOpen {
public:
    explicit KunXdgOpen(std::optional<int> kode)
        : gammel_(qgetenv("PATH"))
    {
        if (kode) {
            QFile f(dir_.path() + "/xdg-open");
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("#!/bin/sh\necho \"$1\" > \"${0%/*}/aabnet\"\nexit ") + QByteArray::number(*kode) + "\n");
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", dir_.path().toLocal8Bit());
    }
    ~KunXdgOpen() { qputenv("PATH", gammel_); }
    QString Aabnet() const
    {
        QFile f(dir_.path() + "/aabnet");
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
    }

private:
    QTemporaryDir dir_;
    QByteArray gammel_;
};

// Runs the event loop until the condition holds, for at most ten seconds.
bool VentPaa(const std::function<bool()>& betingelse)
{
    QDeadlineTimer frist(10000);
    while (!betingelse() && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return betingelse();
}

} // namespace

// Guards against "Søg i Google", "Åben quiz-mappen" and the help's outside links doing nothing
// visible when no browser or file manager can be started (the reason went only to the terminal).
TEST(Desktop, WhenNothingCanShowAnAddressTheHostIsToldInDanish)
{
    struct Tilfaelde {
        std::optional<int> kode;
        bool mappe;
        QString besked;
    };
    const Tilfaelde tilfaelde[] = {
        {3, false, "Siden https://www.google.com/search?q=Hvem kan ikke vises, fordi der ikke kunne startes en browser."},
        {std::nullopt, false, "Siden https://www.google.com/search?q=Hvem kan ikke vises, fordi der ikke kunne startes en browser."},
        {4, true, "Mappen \"/tmp/Spil\" kan ikke vises, fordi der ikke kunne startes et program, der viser mapper."},
    };
    for (const Tilfaelde& t : tilfaelde) {
        TMessageRecorder beskeder;
        KunXdgOpen path(t.kode);
        if (t.mappe)
            OpenFolder("/tmp/Spil");
        else
            OpenUrl("https://www.google.com/search?q=Hvem");
        EXPECT_TRUE(VentPaa([&] { return !beskeder.Shown.empty(); })) << t.besked.toStdString();
        EXPECT_EQ(beskeder.Infos(), std::vector<QString>{t.besked});
    }
}

TEST(Desktop, AnAddressThatOpensSaysNothing)
{
    TMessageRecorder beskeder;
    KunXdgOpen path(0);
    OpenUrl("https://www.google.com/search?q=Hvem");
    EXPECT_TRUE(VentPaa([&] { return !path.Aabnet().isEmpty(); }));
    EXPECT_EQ(path.Aabnet(), "https://www.google.com/search?q=Hvem");
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(beskeder.Shown.empty());
}
