/*
 * Looks up the real user id in the password database first, then the environment.
 */
#include "platform/core/user.h"

#include <QFile>

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace platform {

QString CurrentUserName()
{
    std::vector<char> buffer(16384);
    passwd pw {};
    passwd* found = nullptr;
    // A user without an entry gives 0 with found left null, so both are tested.
    if (::getpwuid_r(::getuid(), &pw, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name
        && *found->pw_name)
        return QFile::decodeName(found->pw_name);
    if (const char* user = std::getenv("USER"); user && *user)
        return QFile::decodeName(user);
    return QString();
}

} // namespace platform
