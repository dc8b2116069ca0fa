#pragma once
// The program's version, one number for the programs, the package and the "Om Nifelt" dialog:
// the project's version in the top CMakeLists.txt.

#include <QString>

namespace platform {

// "1.0.0"
QString ProgramVersion();

} // namespace platform
