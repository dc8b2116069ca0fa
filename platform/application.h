#pragma once
// The application object. Every event is dispatched inside a guard: an exception that escapes
// a handler is shown by the general error handler and the rest of that handler is abandoned,
// while the program goes on. The toolkit's own dialogs and buttons speak Danish.

#include <QApplication>

namespace platform {

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Installs Qt's Danish translations (the file chooser, the standard buttons of message boxes), when
// they are installed (Debian qt6-translations-l10n); gives whether they were.
bool InstallDanishTranslations();

} // namespace platform
