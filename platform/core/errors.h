#pragma once
// Failures of files and conversions are exceptions. The program's handlers do not catch them:
// they are caught where an event enters the program's code (an action's execute, a button's
// click, a timer's tick: RunGuarded below; any other event: TApplication) and their text is
// shown in an error box, so the action that raised them is abandoned and the program goes on.
// No exception travels through a Qt signal, which Qt does not allow. Exception texts are UTF-8.

#include <QString>

#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

namespace platform {

// A file that cannot be opened, read, created or written, or that is too short.
class EInOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    explicit EInOutError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// A text that is not what it must be converted to (for example not a decimal integer).
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    explicit EConvertError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The text the host sees for an exception.
QString ExceptionText(const std::exception& e);

// The general error handler: shows the exception's text in an error box (through the message
// seam of messages.h).
void HandleException(const std::exception& e);

// Runs a handler; an exception that leaves it is shown by the general error handler.
void RunGuarded(const std::function<void()>& handler) noexcept;

// A slot for a Qt signal that runs fn guarded.
template <class F>
auto Guarded(F fn)
{
    return [fn = std::move(fn)]() { RunGuarded(fn); };
}

// Decimal integer conversion with the error of a failed conversion: optional sign, digits,
// surrounding blanks allowed, range of a signed 32-bit integer.
int StrToInt(const QString& text);

} // namespace platform
