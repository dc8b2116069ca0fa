#include "app/forms.h"

#include "authoring/editorforms.h"
#include "authoring/quizdialogs.h"
#include "game/windows/deltagerform.h"
#include "game/windows/quizform.h"
#include "game/windows/showspmform.h"
#include "info/infoforms.h"

namespace app {

TForms::TForms() = default;
TForms::~TForms()
{
    // The board and the editors refer to the control panel's frame styles: they go first.
    quizform.reset();
    makeform.reset();
    informationsForm.reset();
    mainform.reset();
}
TForms::TForms(TForms&&) noexcept = default;

TForms CreateForms(const QString& dataDir)
{
    TForms f;
    f.mainform = std::make_unique<Tmainform>(dataDir);
    Tmainform* m = f.mainform.get();

    f.makeform = std::make_unique<authoring::Tmakeform>();
    m->makeform = f.makeform.get();

    f.quizform = std::make_unique<game::Tquizform>(nullptr, m->Stier.personDir, m->Stier.billedDir, m->PointTekst);
    m->quizform = f.quizform.get();
    m->quizform->move(m->frameGeometry().width() + 160, 60);
    m->quizform->show();

    m->loadForm = new authoring::TloadForm(m, m->Store, &m->RammeGrundX, &m->ImageList, [m] { return m->redigerOn; });
    m->makeNameForm = new authoring::TmakeNameForm(m, m->Store, &m->RammeGrundX, &m->ImageList);
    m->Store.OnGemKb = [m] { m->makeNameForm->LoadFromDir(); };
    m->makePanelForm = new authoring::TmakePanelForm(m);
    m->deltagerform = new game::Tdeltagerform(m, &m->RammeGrundX, &m->ImageList);
    m->showSpmForm = new game::TshowSpmForm(m->quizform);
    f.informationsForm = std::make_unique<info::TinformationsForm>();
    m->informationsForm = f.informationsForm.get();
    m->egenskabsform = new info::Tegenskabsform(m);
    return f;
}

} // namespace app
