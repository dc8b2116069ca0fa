/*
 * Turns exceptions that leave a handler into error messages, and converts text to integers with an
 * exception on failure.
 */
#include "platform/core/errors.h"

#include "platform/core/messages.h"

namespace platform {

QString ExceptionText(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

void HandleException(const std::exception& e)
{
    ShowErrorMessage(ExceptionText(e));
}

void RunGuarded(const std::function<void()>& handler) noexcept
{
    try {
        handler();
    } catch (const std::exception& e) {
        HandleException(e);
    } catch (...) {
        // Something thrown that is not a std::exception carries no text to show; letting it out of
        // this noexcept function would end the program.
        ShowErrorMessage(QStringLiteral("Der opstod en ukendt fejl."));
    }
}

int StrToInt(const QString& text)
{
    bool ok = false;
    // " 12 " gives 12; "", "12a" and "2147483648" leave ok false.
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' er ikke et gyldigt heltal.").arg(text));
    return value;
}

} // namespace platform
