// "Eksportér quizpakke..." and "Importér quizpakke...": a quiz travels with its second round and
// the portraits of its persons as one file, through the same packing and checking as nifelt-quiz
// pack and unpack.

#include "app/quizpakke.h"

#include "app/forms.h"
#include "authoring/loadform.h"
#include "authoring/makenameform.h"
#include "platform/core/messages.h"
#include "platform/core/spoerg.h"
#include "platform/modal.h"
#include "art/billedtjek.h"
#include "quiz/pakke/pakkemodul.h"
#include "quiz/pakke/quizpakke.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace app {

namespace {
TPakkeVaelger& Vaelger()
{
    static TPakkeVaelger v;
    return v;
}

const QString kFilter = QStringLiteral("Quizpakker (*.nifelt);;Alle filer (*)");

const quiz::pakke::TPakkeZip*& Zip()
{
    static const quiz::pakke::TPakkeZip* zip = nullptr;
    return zip;
}

// The zip code, from the module beside the program unless a test handed in its own; null when
// the module cannot be loaded, after telling the host so. hvad is what then cannot be done with
// the pack ("dannes", "læses").
const quiz::pakke::TPakkeZip* PakkeZip(const QString& hvad)
{
    if (Zip())
        return Zip();
    QString fejl;
    const quiz::pakke::TPakkeZip* zip
        = quiz::pakke::PakkeModul(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath(), &fejl);
    if (!zip)
        platform::ShowErrorMessage(QStringLiteral("Quizpakken kan ikke %1: %2.").arg(hvad, fejl));
    return zip;
}
} // namespace

void SetPakkeVaelger(TPakkeVaelger vaelger) { Vaelger() = std::move(vaelger); }

void SetPakkeZip(const quiz::pakke::TPakkeZip* zip) { Zip() = zip; }

QString VaelgPakke(QWidget* parent, TPakkeValg valg, const QString& forslag)
{
    if (Vaelger())
        return Vaelger()(parent, valg, forslag);
    // The documents folder when there is one, else the home folder.
    QString start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(start).isDir())
        start = QDir::homePath();
    if (valg == TPakkeValg::Aabn)
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Importér quizpakke"), start, kFilter);
    QString fil = QFileDialog::getSaveFileName(parent, QStringLiteral("Eksportér quizpakke"),
                                               QDir(start).filePath(forslag), kFilter);
    if (!fil.isEmpty() && QFileInfo(fil).suffix().isEmpty())
        fil += QLatin1Char('.') + quiz::pakke::kFilEndelse;
    return fil;
}

QString PakkeIndhold(const QString& quiz, bool runde2, const QStringList& personer)
{
    QStringList navne;
    for (const QString& p : personer)
        if (!p.isEmpty())
            navne << p;
    return QStringLiteral("Quizpakken indeholder quizen \"%1\".\rRunde 2: %2\rPersoner: %3")
        .arg(quiz, runde2 ? QStringLiteral("ja") : QStringLiteral("nej"), navne.join(QStringLiteral(", ")));
}

// The quiz is chosen in the quiz picker, as the other commands choose one; the current quiz stays
// what it was.
void TForms::aEksportPakkeExecute()
{
    SkabSkjulteVinduer();
    const quiz::pakke::TPakkeZip* zip = PakkeZip(QStringLiteral("dannes"));
    if (!zip)
        return;
    QString navn;
    {
        TSkjulVagt vagt = SkjulTilRedigering();
        const QString foer = store_.KbFilnavn;
        // The picker says what it chooses for, and is itself again afterwards.
        struct Eksport {
            authoring::TloadForm* f;
            ~Eksport() { f->SetEksport(false); }
        } eksport{loadForm};
        loadForm->SetEksport(true);
        const bool valgt = platform::ShowModal(loadForm) == platform::mrOk;
        navn = store_.KbFilnavn;
        store_.KbFilnavn = foer;
        if (!valgt || navn.isEmpty())
            return;
    }
    const QString quizFil = store_.spilDir + QLatin1Char('/') + navn + QStringLiteral(".opt");
    quiz::pakke::TPakke p;
    try {
        p = quiz::pakke::SamlPakke(quizFil, stier_.personDir, art::QtBilledTjek);
    } catch (const quiz::pakke::EAfvist& afvist) {
        platform::ShowErrorMessage(afvist.Besked());
        return;
    }
    const QString fil = VaelgPakke(mainform_.get(), TPakkeValg::Gem, navn + QLatin1Char('.') + quiz::pakke::kFilEndelse);
    if (fil.isEmpty())
        return;
    zip->SkrivPakke(fil, p);
    platform::info(QStringLiteral("Quizen \"%1\" er gemt i quizpakken \"%2\".").arg(navn, QFileInfo(fil).fileName()));
}

// The pack is read and checked whole first; then the host sees what it holds, names the quiz anew
// when its name is taken and chooses once for all clashing portraits; only then is anything
// written, all or nothing.
void TForms::aImportPakkeExecute()
{
    SkabSkjulteVinduer();
    const quiz::pakke::TPakkeZip* zip = PakkeZip(QStringLiteral("læses"));
    if (!zip)
        return;
    const QString fil = VaelgPakke(mainform_.get(), TPakkeValg::Aabn);
    if (fil.isEmpty())
        return;
    quiz::pakke::TPakke p;
    try {
        p = zip->LaesPakke(fil, art::QtBilledTjek);
    } catch (const quiz::pakke::EAfvist& afvist) {
        platform::ShowErrorMessage(afvist.Besked());
        return;
    }
    if (!platform::SpoergJaNej(PakkeIndhold(p.Navn, p.Runde2.has_value(), p.Personer())
                               + QStringLiteral("\r\rVil du importere quizen?")))
        return;
    QString navn = p.Navn;
    if (quiz::pakke::QuizFindes(dataDir_, navn)) {
        platform::info(QStringLiteral("Der findes allerede en quiz med navnet \"%1\".\rGiv den importerede quiz et nyt navn.").arg(navn));
        TSkjulVagt vagt = SkjulTilRedigering();
        if (platform::ShowModal(makeNameForm) != platform::mrOk)
            return;
        navn = makeNameForm->Navn();
    }
    auto valg = quiz::pakke::TPortraetValg::BeholdMine;
    if (const auto konflikter = quiz::pakke::PortraetKonflikter(p, dataDir_); !konflikter.empty()) {
        QStringList personer;
        for (const quiz::pakke::TPortraet& k : konflikter)
            personer << k.Person;
        const QString spoergsmaal = QStringLiteral("Disse personer har allerede et andet billede i mappen Personer:\r%1\r\r"
                                                   "Et billede deles af alle de quizzer, der bruger personen.\r"
                                                   "Vil du bruge quizpakkens billeder?\r"
                                                   "Ja: brug quizpakkens billeder. Nej: behold dine egne.")
                                        .arg(personer.join(QStringLiteral(", ")));
        // Enter keeps the host's own pictures: replacing them deletes them.
        switch (platform::SpoergJaNejAnnuller(spoergsmaal, platform::TJaNejAnnuller::Nej)) {
        case platform::TJaNejAnnuller::Ja: valg = quiz::pakke::TPortraetValg::BrugPakkens; break;
        case platform::TJaNejAnnuller::Nej: break;
        case platform::TJaNejAnnuller::Annuller: return;
        }
    }
    quiz::pakke::Udpak(p, dataDir_, navn, valg);
    makeNameForm->LoadFromDir();
    loadForm->LoadFromDir();
    platform::info(p.Runde2 ? QStringLiteral("Quizen \"%1\" er importeret fra quizpakken, med runde 2.").arg(navn)
                            : QStringLiteral("Quizen \"%1\" er importeret fra quizpakken.").arg(navn));
}

} // namespace app
