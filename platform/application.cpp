/*
 * Sets up message boxes and Danish texts when the application starts, and keeps exceptions from
 * handlers out of Qt's event loop.
 */
#include "platform/application.h"

#include "platform/core/errors.h"
#include "platform/core/messages.h"
#include "platform/messagebox.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    InstallMessageBoxes();
    InstallDanishTranslations();
}

bool InstallDanishTranslations()
{
    auto* oversaettelse = new QTranslator(qApp);
    // A failed load installs nothing, and the program goes on with Qt's built-in texts.
    if (!oversaettelse->load(QLocale(QLocale::Danish, QLocale::Denmark), QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete oversaettelse;
        return false;
    }
    return QCoreApplication::installTranslator(oversaettelse);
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
    // After an exception the event counts as not handled.
    return false;
}

} // namespace platform
