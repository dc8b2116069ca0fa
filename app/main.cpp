// Nifelt: start-up. Creates the ten windows in their order, shows the control panel and runs
// until it is closed.

#include "app/forms.h"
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
    forms.mainform->show();
    return app.exec();
}
