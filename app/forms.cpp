#include "app/forms.h"

#include "game/standardpanel.h"
#include "platform/core/files.h"
#include "platform/preload.h"
#include "quiz/settings.h"

namespace app {

void PreloadStartPictures(const QString& dataDir)
{
    const quiz::TStier stier = quiz::DannStier(dataDir);
    // The settings say whether the backgrounds show; a file that cannot be read is reported later,
    // when the control panel reads it, and the default (with backgrounds) holds here.
    bool medBaggrund = quiz::TIndstillinger{}.medBaggrund;
    try {
        if (platform::FileExists(stier.optFilnavn))
            medBaggrund = quiz::LaesOpt(platform::ReadWholeFile(stier.optFilnavn)).Vaerdier.medBaggrund;
    } catch (const std::exception&) {
    }
    QStringList pictures;
    for (const QString& navn : game::kStandardPanel)
        pictures << stier.personDir + "/" + navn + ".bmp";
    if (medBaggrund)
        pictures << stier.billedDir + "/Baggrund06.bmp" << stier.billedDir + "/Baggrund03.bmp" << stier.billedDir + "/Baggrund05.bmp";
    platform::PreloadPictures(pictures);
}

TForms CreateForms(const QString& dataDir)
{
    TForms f;
    f.mainform = std::make_unique<Tmainform>(dataDir);
    f.quizform = f.mainform->Quizbord();
    return f;
}

} // namespace app
