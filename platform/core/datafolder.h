#pragma once
// The program's fixed data folder: $HOME/Nifelt on Linux. The program never creates it.
// Tests point it elsewhere with SetDataDir.

#include <QString>

namespace platform {

// The data folder, without a trailing separator.
QString DataDir();

// Replaces the data folder (tests); an empty path restores the fixed one.
void SetDataDir(const QString& path);

// The data folder shipped with the program in the folder programDir: <prefix>/share/nifelt/Nifelt
// beside an installed program's bin/, or <build>/data/Nifelt beside the build's app/. Empty when
// there is neither.
QString ShippedDataDir(const QString& programDir);

// The first start of an installed program: when the folder `to` does not exist and `from` is a
// folder, copies `from` with everything in it to `to` and gives true; otherwise changes nothing
// and gives false. The copy is made beside `to` under a hidden name and renamed at the end, so
// an interrupted copy never leaves a half data folder. Throws EInOutError when it fails.
bool InstallDataFolder(const QString& from, const QString& to);

// A later start of a newer program: the files directly in the folder `from` that the folder `to`
// lacks are copied there (`to` is created when missing); a file already in `to` is never
// replaced. Gives how many were copied; nothing when `from` is no folder. Throws EInOutError when
// a copy fails.
int AddMissingFiles(const QString& from, const QString& to);

} // namespace platform
