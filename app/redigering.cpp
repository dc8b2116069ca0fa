// The authoring commands: "Opret ny quiz", which names a new quiz, picks its persons and opens the
// question editor on its first question; "Rediger panel", which changes the persons of an existing
// quiz; "Rediger quiz spørgsmål" and the second round's commands.

#include "app/forms.h"

#include "authoring/core/runde2.h"
#include "authoring/loadform.h"
#include "authoring/makeform.h"
#include "authoring/makenameform.h"
#include "authoring/makepanelform.h"
#include "game/quizform.h"
#include "platform/core/messages.h"
#include "platform/modal.h"

namespace app {

// The persons go into the quiz and its second round; editing a panel ends with it.
void TForms::NytPersonpanel(const QStringList& aListe)
{
    authoring::GemPersonpanel(store_, aListe);
    if (redigerOn_)
        redigerOn_ = false;
}

// "Opret ny quiz": the name creates the quiz file at once; the persons chosen in the panel editor
// are saved in it, and the question editor opens on question 1. Until the editor closes, the
// board and the control panel stay hidden; every other way out brings them back.
void TForms::aNewQuizExecute()
{
    SkabSkjulteVinduer();
    TSkjulVagt vagt = SkjulTilRedigering();
    if (platform::ShowModal(makeNameForm) != platform::mrOk)
        return;
    vagt.Saet(newOn_);
    NytQuizNavn(makeNameForm->Navn());
    // A new quiz starts on an empty panel, whatever the editor showed when it was last closed.
    makePanelForm->NytPanel();
    if (platform::ShowModal(makePanelForm) != platform::mrOk)
        return;
    NytPersonpanel(makePanelForm->PersonListe());
    AabnEditor(vagt, TEditorStart::ForfraSide);
}

// "Rediger panel": the picker chooses a quiz, the panel editor shows its nine persons, and the
// changed panel is saved. A quiz that was not read is not shown, so nothing is ever saved under
// a name it was not read from.
void TForms::aRedigerPanelExecute()
{
    SkabSkjulteVinduer();
    TSkjulVagt vagt = SkjulTilRedigering();
    if (!VaelgQuizTilRedigering(vagt))
        return;
    if (!store_.hentKb(store_.Kb))
        return;
    makePanelForm->loadPersonListe(store_.Kb);
    if (platform::ShowModal(makePanelForm) != platform::mrOk)
        return;
    NytPersonpanel(makePanelForm->PersonListe());
}

// --- authoring ---------------------------------------------------------------------------------

void TForms::NytQuizNavn(const QString& aName)
{
    SkabSkjulteVinduer();
    store_.KbFilnavn = aName;
    store_.InitialiserKb();
    store_.gemKb(store_.Kb);
    makeNameForm->LoadFromDir();
    loadForm->LoadFromDir();
}

// The question editor shows the record of KbFilnavn, from its first item or at its last written.
void TForms::VisIEditor(TEditorStart start)
{
    SkabSkjulteVinduer();
    if (start == TEditorStart::ForfraSide)
        makeform_->StartForfra();
    else
        makeform_->VisSkrevne();
    makeform_->SetQuiznavn(store_.KbFilnavn);
}

// The editor opens, and its closing brings the windows back.
void TForms::AabnEditor(TSkjulVagt& vagt, TEditorStart start)
{
    VisIEditor(start);
    makeform_->show();
    vagt.Overdrag();
}

TSkjulVagt TForms::SkjulTilRedigering()
{
    return TSkjulVagt({static_cast<QWidget*>(quizform_.get()), mainform_.get()});
}

bool TForms::VaelgQuizTilRedigering(TSkjulVagt& vagt)
{
    vagt.Saet(redigerOn_);
    makeform_->clearAll();
    return platform::ShowModal(loadForm) == platform::mrOk;
}

// "Rediger quiz spørgsmål": the picker chooses a quiz whose person panel is complete; the editor
// opens on its last written question.
void TForms::aRedigerSpmExecute()
{
    SkabSkjulteVinduer();
    TSkjulVagt vagt = SkjulTilRedigering();
    if (!VaelgQuizTilRedigering(vagt))
        return;
    if (!store_.hentKb(store_.Kb))
        return;
    if (!quiz::RedigerSpmKontrol(store_.Kb)) {
        platform::info(authoring::kIkkePanelBesked);
        return;
    }
    AabnEditor(vagt, TEditorStart::SidstSkrevne);
}

// The question editor was closed: nothing is authored any more, and the windows come back.
void TForms::makeformClose()
{
    redigerOn_ = false;
    newOn_ = false;
    quizform_->show();
    mainform_->show();
}

// "Indsæt runde 2": a finished quiz without a second round gets an empty one, and the editor opens
// on its first statement.
void TForms::aInsRundeExecute()
{
    SkabSkjulteVinduer();
    TSkjulVagt vagt = SkjulTilRedigering();
    if (platform::ShowModal(loadForm) != platform::mrOk)
        return;
    vagt.Saet(newOn_);
    if (!authoring::IndsaetRunde2(store_))
        return;
    AabnEditor(vagt, TEditorStart::ForfraSide);
}

// "Rediger runde 2": the editor opens on the last written statement of the chosen quiz's second
// round.
void TForms::aRedigerRundeExecute()
{
    SkabSkjulteVinduer();
    TSkjulVagt vagt = SkjulTilRedigering();
    if (!VaelgQuizTilRedigering(vagt))
        return;
    if (!authoring::RedigerRunde2(store_))
        return;
    AabnEditor(vagt, TEditorStart::SidstSkrevne);
}

// The editor's "Opret runde 2".
bool TForms::AddRunde2()
{
    if (!authoring::TilfoejRunde2(store_))
        return false;
    VisIEditor(TEditorStart::ForfraSide);
    return true;
}

// The editor's "Rediger runde 2".
bool TForms::ChangeRunde2()
{
    SkabSkjulteVinduer();
    if (!authoring::SkiftTilRunde2(store_))
        return false;
    makeform_->clearAll();
    VisIEditor(TEditorStart::SidstSkrevne);
    return true;
}

} // namespace app
