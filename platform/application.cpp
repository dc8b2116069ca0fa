#include "platform/application.h"

#include "platform/core/errors.h"
#include "platform/core/messages.h"
#include "platform/messagebox.h"

namespace platform {

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    InstallMessageBoxes();
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        HandleException(e);
    } catch (...) {
        ShowErrorMessage(QStringLiteral("Der opstod en ukendt fejl."));
    }
    return false;
}

} // namespace platform
