// "Importér quiz fra regneark...": a quiz written in a spreadsheet becomes a new quiz of the quiz
// folder, both rounds, through the same reading and writing as nifelt-quiz import.

#include "app/regnearkimport.h"

#include "app/forms.h"
#include "authoring/loadform.h"
#include "authoring/makenameform.h"
#include "platform/core/files.h"
#include "platform/core/messages.h"
#include "platform/modal.h"
#include "quiz/regneark/regneark.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace app {

namespace {
TRegnearkVaelger& Vaelger()
{
    static TRegnearkVaelger v;
    return v;
}
} // namespace

void SetRegnearkVaelger(TRegnearkVaelger vaelger) { Vaelger() = std::move(vaelger); }

QString VaelgRegneark(QWidget* parent)
{
    if (Vaelger())
        return Vaelger()(parent);
    // The documents folder when there is one, else the home folder.
    QString start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(start).isDir())
        start = QDir::homePath();
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Importér quiz fra regneark"), start,
                                        QStringLiteral("Regneark (*.csv);;Alle filer (*)"));
}

// The sheet is read and checked first, so a refused sheet costs the host no naming; then the new
// quiz is named with the naming dialog's rules and both rounds are written.
void TForms::aImportRegnearkExecute()
{
    SkabSkjulteVinduer();
    const QString fil = VaelgRegneark(mainform_.get());
    if (fil.isEmpty())
        return;
    quiz::regneark::TQuiz q;
    try {
        q = quiz::regneark::FraCsv(platform::ReadWholeFile(fil, quiz::regneark::kStoersteArk));
    } catch (const quiz::regneark::EAfvist& afvist) {
        platform::ShowErrorMessage(afvist.Besked());
        return;
    }
    QString navn;
    {
        TSkjulVagt vagt = SkjulTilRedigering();
        if (platform::ShowModal(makeNameForm) != platform::mrOk)
            return;
        navn = makeNameForm->Navn();
        quiz::QuizStore maal;
        maal.spilDir = store_.spilDir;
        maal.KbFilnavn = navn;
        quiz::regneark::SkrivQuiz(maal.QuizFil(), q);
        makeNameForm->LoadFromDir();
        loadForm->LoadFromDir();
    }
    platform::info(q.Runde2 ? QStringLiteral("Quizen \"%1\" er oprettet fra regnearket, med runde 2.").arg(navn)
                            : QStringLiteral("Quizen \"%1\" er oprettet fra regnearket.").arg(navn));
}

} // namespace app
