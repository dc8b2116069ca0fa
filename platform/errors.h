#pragma once
// Failures of files and conversions are exceptions. Nothing in the program's own code catches
// them: the application catches every exception at the event-dispatch boundary (TApplication,
// application.h) and shows its text in an error box, so the action that raised it is abandoned.
// Exception texts are UTF-8.

#include <QString>

#include <exception>
#include <stdexcept>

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

// Decimal integer conversion with the error of a failed conversion: optional sign, digits,
// surrounding blanks allowed, range of a signed 32-bit integer.
int StrToInt(const QString& text);

} // namespace platform
