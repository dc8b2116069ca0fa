// The control panel's commands around the person panel: "Opret ny quiz", which names a new quiz,
// picks its persons and opens the question editor on its first question, and "Rediger panel",
// which changes the persons of an existing quiz.

#include "app/mainform.h"

#include "authoring/editorforms.h"
#include "authoring/makeform.h"
#include "authoring/quizdialogs.h"
#include "platform/modal.h"

namespace app {

namespace {

// Puts a text back as it was when the scope ends, however it ends.
class TTilbage {
public:
    explicit TTilbage(QString& tekst) : tekst_(tekst), var_(tekst) {}
    ~TTilbage() { tekst_ = var_; }
    TTilbage(const TTilbage&) = delete;
    TTilbage& operator=(const TTilbage&) = delete;

private:
    QString& tekst_;
    QString var_;
};

} // namespace

// The persons go into the record and the quiz file. A second round of the quiz keeps its own copy
// of the nine names, which the game uses while the second round is played: it gets the new names
// too (only the names; its statements stay as they are), so both rounds have the same panel.
void Tmainform::NytPersonpanel(const QStringList& aListe)
{
    for (int i = 1; i <= 9; ++i)
        Store.Kb.Personer[i] = aListe.value(i - 1);
    Store.gemKb(Store.Kb);
    if (Store.Runde2Findes()) {
        const quiz::TNifelt runde1 = Store.Kb;
        TTilbage tilbage(Store.KbFilnavn);
        Store.KbFilnavn = quiz::kRunde2Prefix + Store.KbFilnavn;
        quiz::TNifelt runde2{};
        if (Store.hentKb(runde2)) {
            for (int i = 1; i <= 9; ++i)
                runde2.Personer[i].SetBytes(runde1.Personer[i].Bytes());
            Store.gemKb(runde2);
        }
    }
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
