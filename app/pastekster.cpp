// The texts of the quiz and the host on the control panel show whole in their boxes, whatever
// their length: the person buttons' names, the question, the person's answer and the right answer.

#include "app/mainform.h"
#include "platform/pastekst.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace app {

void Tmainform::HoldTeksterInde()
{
    for (QPushButton* b : delBut)
        platform::HoldTekstInde(b, 7);
    for (QPlainTextEdit* m : {spmMemo, svarMemo})
        platform::HoldTekstInde(m);
    platform::HoldTekstInde(svarLabel);
}

} // namespace app
