// The texts of the quiz and the host on the control panel show whole in their boxes, whatever
// their length: the person buttons' names, the question, the person's answer and the right answer.
// And the status bar's place.

#include "app/mainform.h"
#include "platform/pastekst.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

namespace app {

void Tmainform::HoldTeksterInde()
{
    for (QPushButton* b : delBut)
        platform::HoldTekstInde(b, 7);
    for (QPlainTextEdit* m : {spmMemo, svarMemo})
        platform::HoldTekstInde(m);
    platform::HoldTekstInde(svarLabel);
    platform::HoldTekstInde(rollerLabel);
}

// The status bar lies inside the client area, at its bottom: the panels above it are as much
// shorter as the status bar is high.
void Tmainform::PlacerStatuslinje()
{
    const int hoejde = kClientHeight - infobar->sizeHint().height();
    centralWidget()->setFixedSize(kClientWidth, hoejde);
    for (QWidget* w : centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->height() > hoejde)
            w->resize(w->width(), hoejde);
}

} // namespace app
