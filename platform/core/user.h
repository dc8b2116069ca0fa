#pragma once
// The name of the user running the program.

#include <QString>

namespace platform {

// The login name from the user database, else $USER; empty when neither gives one.
QString CurrentUserName();

} // namespace platform
