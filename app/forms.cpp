#include "app/forms.h"

namespace app {

TForms CreateForms(const QString& dataDir)
{
    TForms f;
    f.mainform = std::make_unique<Tmainform>(dataDir);
    f.quizform = f.mainform->Quizbord();
    return f;
}

} // namespace app
