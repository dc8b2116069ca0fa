/*
 * Empties separate parts of the picture, so the board, the control panel's texts and the question
 * display can each be cleared without touching the others.
 */
#include "game/core/visninger.h"

namespace game {

void TVist::NulstilBraet(bool udenDeltagere)
{
    mark = {};
    stribe = {};
    vinder = 0;
    vinderLinje.clear();
    spilInfo1.clear();
    spilInfo2.clear();
    svarLabel.clear();
    pointLabel.clear();
    infoMemo.clear();
    if (!udenDeltagere)
        for (int s = 1; s <= 2; ++s) {
            // For s = 1 and 2 this is cells 2 and 4, with points in 3 and 5.
            braetCeller[std::size_t(kCellNavn(s))].clear();
            braetCeller[std::size_t(kCellPoint(s))] = QStringLiteral("0");
        }
}

void TVist::RydSpmSvar()
{
    panelSpm.clear();
    panelSvar.clear();
    panelRigtigt.clear();
}

void TVist::RydSpm()
{
    overskrift.clear();
    spm.clear();
    svarmuligheder = {};
    svar.clear();
    prompt.clear();
}

} // namespace game
