#pragma once
// The program's fixed data folder: $HOME/Nifelt on Linux. The program never creates it.
// Tests point it elsewhere with SetDataDir.

#include <QString>

namespace platform {

// The data folder, without a trailing separator.
QString DataDir();

// Replaces the data folder (tests); an empty path restores the fixed one.
void SetDataDir(const QString& path);

} // namespace platform
