#pragma once
// What the two halves of the pack library share: the names of a pack's entries, the refusals'
// wording and the check of the portraits. The part the program links (quizpakke.cpp) and the zip
// code (zippakke.cpp, in the module nifelt-pakke.so for the program) both use them.

#include "quiz/pakke/quizpakke.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace quiz::pakke::intern {

inline const QString kSpil = QStringLiteral("Spil/");
inline const QString kRunde2 = QStringLiteral("Spil/Runde2/");
inline const QString kPersoner = QStringLiteral("Personer/");
inline const QString kOpt = QStringLiteral(".opt");

// A name in quotes, as the refusals name entries, files and persons.
inline QString Q(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

[[noreturn]] inline void Afvis(const QString& s) { throw EAfvist(s); }

inline QString MB(std::int64_t bytes) { return QString::number(bytes / (1024 * 1024)); }

bool HarStyretegn(const QString& s);

// The refusal of a quiz name a pack cannot hold: for a name that cannot be a file name the
// sentence given; for one that could but hides or misleads (invisible or direction-changing
// characters, accents alone) or is too long, why.
QString NavnAfvisning(const QString& navn, const QString& ikkeFilnavn, const QString& kanIkkeBruges);

// Checks every portrait, on as many threads as the machine has cores (decoding a large photo is the
// bulk of the work of packing and unpacking); gives the index of the first that fails, or -1,
// and why it fails.
qsizetype FoersteUlaeselige(const std::vector<TPortraet>& portraetter, const TBilledTjek& tjek, TBilledFejl& fejl);

} // namespace quiz::pakke::intern
