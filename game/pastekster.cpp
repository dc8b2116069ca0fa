// The texts of the quiz and the host on the board and the question display show whole in their
// boxes, whatever their length.

#include "game/quizform.h"
#include "game/showspmform.h"
#include "platform/pastekst.h"

#include <QPlainTextEdit>

namespace game {

void Tquizform::HoldTeksterInde()
{
    for (QLabel* l : {quiznavnLabel, svarLabel, PointLabel, spilInfo1, spilInfo2, vinderLabel})
        platform::HoldTekstInde(l);
    for (QLabel* l : navnLabel)
        platform::HoldTekstInde(l);
    platform::HoldTekstInde(infoMemo, 11);
}

void TshowSpmForm::HoldTeksterInde()
{
    for (QLabel* l : {spilInfo1, LabelA, LabelB, LabelC, infoLabel})
        platform::HoldTekstInde(l);
    for (QPlainTextEdit* m : {spmMemo, svarMemo})
        platform::HoldTekstInde(m);
}

} // namespace game
