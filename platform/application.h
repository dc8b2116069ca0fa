#pragma once
// The application object. Every event is dispatched inside a guard: an exception that escapes
// a handler is shown by the general error handler and the rest of that handler is abandoned,
// while the program goes on.

#include <QApplication>

namespace platform {

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace platform
