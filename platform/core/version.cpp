#include "platform/core/version.h"

// NIFELT_VERSION is set for this file alone by the build, so a new version compiles one file.
namespace platform {

QString ProgramVersion()
{
    return QStringLiteral(NIFELT_VERSION);
}

} // namespace platform
