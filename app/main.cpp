// Nifelt: start-up. Creates the ten windows in their order, shows the control panel and runs
// until it is closed.

#include "app/forms.h"
#include "app/startupprobe.h"
#include "game/windows/quizform.h"
#include "platform/application.h"
#include "platform/datafolder.h"
#include "platform/font.h"

int main(int argc, char** argv)
{
    platform::TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nifelt"));
    QApplication::setQuitOnLastWindowClosed(false);
    platform::RegisterFonts();

    app::TForms forms = app::CreateForms(platform::DataDir());
    app::TStartupProbe::InstallIfRequested(forms.mainform.get(), forms.quizform.get());
    forms.mainform->show();
    return app.exec();
}
