#pragma once
// The quiz record as JSON text, both ways, and the completeness report of a record.

#include "quiz/nifelt.h"

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace quiztool {

// {"RundeAnt": n, "Runde": n, "SpmAnt": n, "Personer": [9], "Spm": [12], "Svar": [12 x 3],
//  "Formulering": [12 x 3]} in UTF-8, the keys in record order, each text as the record holds it.
QByteArray RecordToJson(const quiz::TNifelt& kb);

// The largest JSON text of a record read: every text at its longest, escaped, many times over.
inline constexpr std::size_t kStoersteJson = 256 * 1024;

// The record described by the JSON text. Missing keys give empty texts and 0; texts are cut to
// their capacity. Throws std::runtime_error for text that is not such an object.
quiz::TNifelt RecordFromJson(const QByteArray& json);

// The report of "check": two lines, and whether the round is playable.
struct TKontrolRapport {
    QString Tekst;
    bool Spilbar = false;
};
TKontrolRapport Kontroller(const quiz::TNifelt& kb);

} // namespace quiztool
