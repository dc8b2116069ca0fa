#pragma once
// A quiz as a spreadsheet: CSV text both ways, and the files of both rounds.
//
// The sheet, for any spreadsheet program:
//   - UTF-8; a byte-order mark is written and accepted; a sheet that is not valid UTF-8 is read
//     as Windows-1252 (Danish Excel's "CSV (semikolonsepareret)");
//   - fields separated by ";" (written; on reading ";" or "," is taken from the header line, or
//     from an Excel first line "sep=;");
//   - a field holding the separator, a quote or a line break is quoted, quotes doubled;
//   - lines end in CR LF (LF alone is accepted);
//   - the header row is Type;Tekst;Svar 1;Svar 2;Svar 3;Formulering 1;Formulering 2;Formulering 3,
//     then 9 rows of Type "Person" (Tekst is the name), 12 rows of "Spørgsmål" and, for a second
//     round, 12 rows of "Påstand". "Svar 1" and "Formulering 1" are the right ones.
// A sheet that does not fit a quiz is refused with a Danish message naming the row and the
// column; nothing is written then.

#include "quiz/nifelt.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <stdexcept>

namespace quiz::regneark {

// The header row's column names, in order.
const QStringList& Kolonner();

// A sheet that cannot become a quiz; what() is the Danish message (UTF-8).
class EAfvist : public std::runtime_error {
public:
    explicit EAfvist(const QString& besked) : std::runtime_error(besked.toStdString()) {}
    QString Besked() const { return QString::fromUtf8(what()); }
};

// Both rounds of a quiz.
struct TQuiz {
    quiz::TNifelt Runde1 {};
    std::optional<quiz::TNifelt> Runde2;
};

// The largest sheet read: twelve questions and twelve statements with every text at its longest,
// quoted, in UTF-8, fit many times over.
inline constexpr std::size_t kStoersteArk = 256 * 1024;

// The sheet of a quiz: BOM, ";" and CR LF.
QByteArray TilCsv(const TQuiz& q);

// The quiz of a sheet: round 1 with RundeAnt 1, Runde 1; round 2 (when the sheet has statements)
// with Runde 2 and round 1's persons. SpmAnt is the number of the last question that has a text.
// Throws EAfvist.
TQuiz FraCsv(const QByteArray& csv);

// The second round's file of a quiz file: the same name in the folder "Runde2" beside it.
QString Runde2Fil(const QString& quizFil);

// Reads the quiz file and, when its second-round file exists, that too. Throws
// platform::EInOutError.
TQuiz LaesQuiz(const QString& quizFil);

// Writes round 1 to the quiz file and round 2 (when there is one) to its second-round file,
// creating the "Runde2" folder beside it when needed (the quiz file's own folder must exist).
// Each file is replaced as one step; when round 2 cannot be written, round 1's file is put back
// as it was. Throws platform::EInOutError.
void SkrivQuiz(const QString& quizFil, const TQuiz& q);

} // namespace quiz::regneark
