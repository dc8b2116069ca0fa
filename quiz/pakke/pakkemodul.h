#pragma once
// The zip code of quiz packs as the program reaches it: writing a pack's zip file and reading a
// pack need libzip (and through it libcrypto, libbz2, ...), which the program's start should not
// load. The module nifelt-pakke.so beside the program (the build folder) or in <prefix>/lib/nifelt
// (installed) holds that code and hands it out through one function; the program loads it when a
// pack is first exported or imported. nifelt-quiz and the tests link the code itself
// (zippakke.h).

#include "quiz/pakke/quizpakke.h"

#include <QString>

namespace quiz::pakke {

// What of a pack touches zip files; the functions of zippakke.h, with the same promises.
class TPakkeZip {
public:
    virtual ~TPakkeZip() = default;
    virtual void SkrivPakke(const QString& fil, const TPakke& p) const = 0;
    virtual TPakke LaesPakke(const QString& fil, const TBilledTjek& tjek) const = 0;
};

// The module's file name.
inline constexpr const char* kPakkeModul = "nifelt-pakke.so";

// The zip code of the module found from the program's folder, loaded once and kept as long as
// the program runs; null when the module is missing or cannot be loaded, and then fejl (when
// given) says why, in Danish.
const TPakkeZip* PakkeModul(const QString& programDir, QString* fejl = nullptr);

} // namespace quiz::pakke

extern "C" const quiz::pakke::TPakkeZip* nifelt_pakke_zip();
