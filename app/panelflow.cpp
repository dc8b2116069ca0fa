// The control panel's commands around the person panel: "Opret ny quiz", which names a new quiz,
// picks its persons and opens the question editor on its first question, and "Rediger panel",
// which changes the persons of an existing quiz.

#include "app/mainform.h"

#include "authoring/core/runde2.h"
#include "authoring/editorforms.h"
#include "authoring/makeform.h"
#include "authoring/quizdialogs.h"
#include "platform/modal.h"

namespace app {

// The persons go into the quiz and its second round; editing a panel ends with it.
void Tmainform::NytPersonpanel(const QStringList& aListe)
{
    authoring::GemPersonpanel(Store, aListe);
    if (redigerOn)
        redigerOn = false;
}

// "Opret ny quiz": the name creates the quiz file at once; the persons chosen in the panel editor
// are saved in it, and the question editor opens on question 1. Until the editor closes, the
// board and the control panel stay hidden; every other way out brings them back.
void Tmainform::aNewQuizExecute()
{
    TSkjulVagt vagt = SkjulTilRedigering();
    if (platform::ShowModal(makeNameForm) != platform::mrOk)
        return;
    vagt.Saet(newOn);
    NytQuizNavn(makeNameForm->Navn());
    // The panel editor keeps the list it had when it was last closed.
    if (platform::ShowModal(makePanelForm) != platform::mrOk)
        return;
    NytPersonpanel(makePanelForm->PersonListe());
    makeform->StartForfra();
    makeform->SetQuiznavn(Store.KbFilnavn);
    makeform->show();
    vagt.Overdrag();
}

// "Rediger panel": the picker chooses a quiz, the panel editor shows its nine persons, and the
// changed panel is saved. A quiz that was not read is not shown, so nothing is ever saved under
// a name it was not read from.
void Tmainform::aRedigerPanelExecute()
{
    TSkjulVagt vagt = SkjulTilRedigering();
    vagt.Saet(redigerOn);
    makeform->clearAll();
    if (platform::ShowModal(loadForm) != platform::mrOk)
        return;
    if (!Store.hentKb(Store.Kb))
        return;
    makePanelForm->loadPersonListe(Store.Kb);
    if (platform::ShowModal(makePanelForm) != platform::mrOk)
        return;
    NytPersonpanel(makePanelForm->PersonListe());
}

} // namespace app
