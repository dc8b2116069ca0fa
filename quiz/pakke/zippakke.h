#pragma once
// The zip code of quiz packs (libzip): the library nifelt_quiz_pakke_zip, linked by nifelt-quiz,
// the tests and the module nifelt-pakke.so, through which the program reaches it (pakkemodul.h).

#include "quiz/pakke/pakkemodul.h"
#include "quiz/pakke/quizpakke.h"

#include <QByteArray>
#include <QString>

namespace quiz::pakke {

// --- packing ---

// The zip file's bytes. Pictures that are compressed already are stored as they are; the rest
// is deflated.
QByteArray TilZip(const TPakke& p);

// Writes the pack to fil as one step (temporary file, then rename). Throws EInOutError.
void SkrivPakke(const QString& fil, const TPakke& p);

// --- unpacking ---

// Reads and checks the pack in fil. Throws EAfvist for a refused pack and platform::EInOutError
// when the file cannot be read.
TPakke LaesPakke(const QString& fil, const TBilledTjek& tjek);

// The two functions above behind the program's interface: what the module hands out, and what
// tests of the program hand it in the module's place.
const TPakkeZip& ZipKode();

} // namespace quiz::pakke
