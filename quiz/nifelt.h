#pragma once
// The quiz record TNifelt: one round of a quiz, and the quiz file format, byte for byte.
//
//   offset    0  RundeAnt                 byte
//             1  Runde                    byte
//             2  SpmAnt                   byte
//             3  Personer[1..9]           9 x (1 + 16)
//           156  Spm[1..12]               12 x (1 + 128)
//          1704  Svar[1..12][1..3]        36 x (1 + 32)
//          2892  Formulering[1..12][1..3] 36 x (1 + 128)
//          7536  end
//
// A quiz file is exactly this image; only its first 7536 bytes are read.

#include "quiz/shortstring.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace quiz {

using TNavn = TShortString<16>;
using TSpmTekst = TShortString<128>;
using TSvarTekst = TShortString<32>;

struct TNifelt {
    std::uint8_t RundeAnt = 0; // 1 in every record the program makes; 0: not a quiz
    std::uint8_t Runde = 0; // 1 for the quiz's main file, 2 for its second round
    std::uint8_t SpmAnt = 0; // question last saved or opened in the question editor
    TArray1<TNavn, 9> Personer; // person p sits in square p
    TArray1<TSpmTekst, 12> Spm; // questions (round 1) or statements (round 2)
    TArray1<TArray1<TSvarTekst, 3>, 12> Svar; // [i][1] is the right answer
    TArray1<TArray1<TSpmTekst, 3>, 12> Formulering; // [i][1] gives the right answer
};

constexpr std::size_t kNifeltSize = 7536;

static_assert(std::is_trivially_copyable_v<TNifelt>);
static_assert(std::is_standard_layout_v<TNifelt>);
static_assert(sizeof(TNavn) == 17 && sizeof(TSvarTekst) == 33 && sizeof(TSpmTekst) == 129);
static_assert(sizeof(TNifelt) == kNifeltSize);
static_assert(offsetof(TNifelt, RundeAnt) == 0);
static_assert(offsetof(TNifelt, Runde) == 1);
static_assert(offsetof(TNifelt, SpmAnt) == 2);
static_assert(offsetof(TNifelt, Personer) == 3);
static_assert(offsetof(TNifelt, Spm) == 156);
static_assert(offsetof(TNifelt, Svar) == 1704);
static_assert(offsetof(TNifelt, Formulering) == 2892);

// The record's file image.
QByteArray RecordToBytes(const TNifelt& kb);

// Reads a file image into kb; every length byte above its capacity is cut to the capacity.
// Gives false, and leaves kb as it was, when fewer than 7536 bytes are given. Bytes after the
// first 7536 are ignored.
bool RecordFromBytes(const unsigned char* data, std::size_t size, TNifelt& kb);
bool RecordFromBytes(const QByteArray& bytes, TNifelt& kb);

// Reads the quiz file at path into kb. A file that cannot be read, or one shorter than a
// record, throws EInOutError and leaves kb as it was.
void LaesQuizFil(const QString& path, TNifelt& kb);

// Writes kb to the quiz file at path, replacing it atomically. Throws EInOutError.
void SkrivQuizFil(const QString& path, const TNifelt& kb);

// Makes kb a blank first-round record: RundeAnt 1, Runde 1, SpmAnt 0 and every length byte 0.
// The character bytes behind the lengths are left as they were.
void InitialiserKb(TNifelt& kb);

// The first thing a record lacks, in the order the rules test them ("Person 3 mangler",
// "Spørgsmål 5 mangler", "Svar 2 til spørgsmål 5 mangler", ...); nothing when it lacks nothing.
// ForsteMangelISpil: for a playable round. ForsteMangelIPanel: for a complete person panel.
std::optional<QString> ForsteMangelISpil(const TNifelt& kb);
std::optional<QString> ForsteMangelIPanel(const TNifelt& kb);

// The number (2 to 9) of the first person the panel names a second time, letter case ignored; 0
// when it names each once. A panel seats nine different persons.
int DobbeltPerson(const TNifelt& kb);
// What the host is told of a person named a second time: navn + " er allerede indført i panelet!".
QString AlleredeIPanelet(const QString& navn);

// True when the record is a complete, playable round: RundeAnt and Runde non-zero, and all
// 9 persons, 12 questions, 36 answers and 36 formulations non-empty.
bool quizKontrol(const TNifelt& kb);

// True when RundeAnt and Runde are non-zero and all nine persons are named; questions are not
// looked at.
bool RedigerSpmKontrol(const TNifelt& kb);

} // namespace quiz
