// Nifelt: start-up. Creates the windows in their order (those hidden at start after the first
// paint), shows the control panel and runs until it is closed.

#include "app/forms.h"
#include "app/lyde.h"
#include "app/startupprobe.h"
#include "art/art.h"
#include "art/programicon.h"
#include "game/quizform.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/core/datafolder.h"
#include "platform/core/version.h"
#include "platform/font.h"
#include "platform/lyd/lydmodul.h"

#include <QDateTime>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <exception>

namespace {

constexpr int kLydEfterStartMs = 300;

// The first start of an installed program brings the shipped data folder home, as an installer
// would. Without a shipped copy the control panel says that the data folder is missing.
// A data folder from an older program gets the sound cues it lacks; the host's own are kept.
void InstallDataFolderOnFirstStart()
{
    const QString programDir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    if (QFileInfo::exists(platform::DataDir())) {
        try {
            const QString shipped = platform::ShippedDataDir(programDir);
            if (!shipped.isEmpty())
                platform::AddMissingFiles(shipped + QStringLiteral("/Lyde"), platform::DataDir() + QStringLiteral("/Lyde"));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "Nifelt: %s\n", e.what());
        }
        return;
    }
    try {
        const QString shipped = platform::ShippedDataDir(programDir);
        if (platform::InstallDataFolder(shipped, platform::DataDir()))
            std::fprintf(stderr, "Nifelt: datamappen er kopieret fra %s til %s\n", qPrintable(shipped),
                         qPrintable(platform::DataDir()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Nifelt: %s\n", e.what());
    }
}

// The dialogs' backgrounds are drawn once and kept in the user's cache folder, stamped with this
// program's file, so a rebuilt or updated program draws them afresh.
void KeepBackgrounds()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        return;
    const QFileInfo program(QStringLiteral("/proc/self/exe"));
    const QFileInfo target(program.canonicalFilePath());
    art::KeepBackgroundsIn(cache + QStringLiteral("/nifelt/baggrunde"),
                           QStringLiteral("%1 %2 %3").arg(target.filePath()).arg(target.size())
                               .arg(target.lastModified().toMSecsSinceEpoch()));
}

} // namespace

int main(int argc, char** argv)
{
    // "nifelt --version" answers before anything of the desktop starts, so it works without one.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("nifelt %s\n", qPrintable(platform::ProgramVersion()));
        return 0;
    }
    // The font system reads its configuration while the program connects to the display.
    platform::StartFontSystem();
    InstallDataFolderOnFirstStart();
    KeepBackgrounds();
    app::PreloadStartPictures(platform::DataDir());
    platform::TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nifelt"));
    QApplication::setDesktopFileName(QStringLiteral("dk.nifelt.Nifelt"));
    {
        QIcon icon;
        for (int size : {16, 32, 48, 64}) // what window managers show; larger ones come from the theme
            icon.addPixmap(QPixmap::fromImage(art::ProgramIcon(size)));
        QApplication::setWindowIcon(icon);
    }
    QApplication::setQuitOnLastWindowClosed(false);
    platform::RegisterFonts();
    // Menus, status bars and dialogs use the windows' font: Tahoma at 13 pixels.
    platform::TFont font;
    font.Height = 13;
    QApplication::setFont(font.ToQFont());

    // The windows that are hidden at start are made once both windows have painted. The probe's
    // filter, installed after the program's, sees that paint first, so the probe reports it (and
    // ends the program) before they are made.
    app::TForms forms(platform::DataDir(), app::TForms::TSkjulte::EfterFoersteMaling);
    app::TStartupProbe::InstallIfRequested(forms.mainform(), forms.quizform());
    forms.mainform()->show();
    // The sound cues are loaded once the windows are on the screen, so the start does not wait for
    // the sound system; no game can ask for a cue that soon.
    QTimer::singleShot(kLydEfterStartMs, forms.mainform(),
                       [&forms] {
                           forms.Lyde().SetUdgang(platform::NyLydudgang(
                               QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath()));
                       });
    for (QWidget* window : {static_cast<QWidget*>(forms.mainform()), static_cast<QWidget*>(forms.quizform())})
        platform::PrepareDrawingBuffer(window);
    return app.exec();
}
