#pragma once
// Quiz records for tests.

#include "quiz/nifelt.h"

#include <QString>

namespace testdata {

// A complete, playable round: persons "Person1".."Person9", questions "Spørgsmål i", answers
// "Svar i.j" and formulations "Formulering i.j" (the right answer in slot 1).
inline quiz::TNifelt FuldQuiz(int runde = 1)
{
    quiz::TNifelt kb;
    quiz::InitialiserKb(kb);
    kb.Runde = std::uint8_t(runde);
    for (int p = 1; p <= 9; ++p)
        kb.Personer[p] = QStringLiteral("Person%1").arg(p);
    for (int i = 1; i <= 12; ++i) {
        kb.Spm[i] = QStringLiteral("Spørgsmål %1").arg(i);
        for (int j = 1; j <= 3; ++j) {
            kb.Svar[i][j] = QStringLiteral("Svar %1.%2").arg(i).arg(j);
            kb.Formulering[i][j] = QStringLiteral("Formulering %1.%2").arg(i).arg(j);
        }
    }
    return kb;
}

} // namespace testdata
