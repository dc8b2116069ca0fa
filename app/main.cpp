// Nifelt: start-up. Creates the ten windows in their order, shows the control panel and runs
// until it is closed.

#include "app/forms.h"
#include "app/startupprobe.h"
#include "game/windows/quizform.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/core/datafolder.h"
#include "platform/font.h"

int main(int argc, char** argv)
{
    app::PreloadStartPictures(platform::DataDir());
    platform::TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nifelt"));
    QApplication::setQuitOnLastWindowClosed(false);
    platform::RegisterFonts();
    // Menus, status bars and dialogs use the windows' font: Tahoma at 13 pixels.
    platform::TFont font;
    font.Height = 13;
    QApplication::setFont(font.ToQFont());

    app::TForms forms = app::CreateForms(platform::DataDir());
    app::TStartupProbe::InstallIfRequested(forms.mainform.get(), forms.quizform);
    forms.mainform->show();
    for (QWidget* window : {static_cast<QWidget*>(forms.mainform.get()), static_cast<QWidget*>(forms.quizform)})
        platform::PrepareDrawingBuffer(window);
    return app.exec();
}
