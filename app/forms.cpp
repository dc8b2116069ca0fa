#include "app/forms.h"

#include "app/braetskaerm.h"
#include "app/lyde.h"
#include "app/lydmenu.h"
#include "app/salen.h"
#include "quiz/portraet.h"
#include "authoring/loadform.h"
#include "authoring/makeform.h"
#include "authoring/makenameform.h"
#include "authoring/makepanelform.h"
#include "game/core/standardpanel.h"
#include "game/deltagerform.h"
#include "game/quizform.h"
#include "game/showspmform.h"
#include "info/infoforms.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/messages.h"
#include "platform/core/random.h"
#include "platform/core/spoerg.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/modal.h"
#include "platform/preload.h"
#include "platform/styles.h"

#include <QFileInfo>
#include <QLayout>
#include <QMenu>
#include <QTimer>

#include <memory>
#include <optional>

namespace app {

void PreloadStartPictures(const QString& dataDir)
{
    const quiz::TStier stier = quiz::DannStier(dataDir);
    // The settings say whether the backgrounds show; a file that cannot be read is reported later,
    // when the program reads it, and the default (with backgrounds) holds here.
    bool medBaggrund = quiz::TIndstillinger{}.medBaggrund;
    try {
        if (platform::FileExists(stier.optFilnavn))
            medBaggrund = quiz::LaesOpt(platform::ReadWholeFile(stier.optFilnavn, quiz::kStoersteIndstillingsfil)).Vaerdier.medBaggrund;
    } catch (const std::exception&) {
    }
    QStringList pictures;
    for (const QString& navn : game::kStandardPanel)
        pictures << stier.personDir + "/" + navn + ".bmp";
    if (medBaggrund)
        pictures << stier.billedDir + "/Baggrund06.bmp" << stier.billedDir + "/Baggrund03.bmp" << stier.billedDir + "/Baggrund05.bmp";
    platform::PreloadPictures(pictures);
}

TForms::TForms(const QString& dataDir)
{
    // The settings come before the control panel: their style is in force when its controls are
    // made, so they are styled once instead of again when the style changes.
    ReadSettings(dataDir);
    mainform_ = std::make_unique<Tmainform>(*this);
    mainform_->FormCreate();
    CreateForms();
    // The window takes its fixed size now rather than when it is first shown, so it is made on
    // screen at its size instead of being made at a default size and resized.
    mainform_->layout()->activate();
}

TForms::~TForms()
{
    forloeb_.reset();
    salen_.reset();
    lyde_.reset();
    // Every other window and the panels use the control panel's frame style, image list and text
    // writer: they go before the control panel.
    quizform_.reset();
    makeform_.reset();
    informationsForm_.reset();
    for (QDialog* d : std::initializer_list<QDialog*>{loadForm, makeNameForm, makePanelForm, deltagerform, egenskabsform})
        delete d;
    mainform_.reset();
}

// The other nine windows, in their order; each gets the neighbours it uses.
void TForms::CreateForms()
{
    Tmainform* panel = mainform_.get();
    framed::TRammeGrundX* ramme = panel->Ramme();
    platform::TImageList* billeder = &panel->Billeder();
    authoring::Tmakeform::TKald kald;
    kald.SoegeSide = [this] { return Web.soegeSide; };
    kald.Lukket = [this] { makeformClose(); };
    kald.AddRunde2 = [this] { return AddRunde2(); };
    kald.ChangeRunde2 = [this] { return ChangeRunde2(); };
    makeform_ = std::make_unique<authoring::Tmakeform>(Store, ramme, billeder, std::move(kald));
    quizform_ = std::make_unique<game::Tquizform>(nullptr, Stier.personDir, Stier.billedDir, panel->PointTekst());
    PlacerBraet();
    quizform_->show();
    loadForm = new authoring::TloadForm(panel, Store, ramme, billeder, [this] { return redigerOn; });
    makeNameForm = new authoring::TmakeNameForm(panel, Store, ramme, billeder);
    Store.OnGemKb = [this] { makeNameForm->LoadFromDir(); };
    makePanelForm = new authoring::TmakePanelForm(panel, ramme, billeder, Stier.personDir);
    deltagerform = new game::Tdeltagerform(panel, ramme, billeder);
    showSpmForm = new game::TshowSpmForm(quizform_.get(), Stier.personDir);
    informationsForm_ = std::make_unique<info::TinformationsForm>(Stier.infoDir, Stier.optDir, billeder);
    egenskabsform = new info::Tegenskabsform(panel, ramme, billeder,
                                             [this](const QString& navn) { SetNewDesign(navn); },
                                             [this](bool medImage) { setBaggrunde(medImage); });

    // The room is shown what the board shows.
    salen_ = std::make_unique<TSalen>(panel, *quizform_, Stier.optDir,
        TSalen::TKald{[this] { return quizOn(); }, [this] { return forloeb_ && forloeb_->Spil().svarNo == 1; },
                      [this] { return VenterRunde2(); },
                      [this] { return forloeb_ ? forloeb_->Fase() : game::TFase::IngenSpil; },
                      [this] { return forloeb_ && forloeb_->quizOn() ? int(forloeb_->Spil().Tur) : 0; },
                      [this](int plads) { return forloeb_ ? forloeb_->Spil().Spiller[plads].Str() : QString(); },
                      [this](salen::TTast t, int nr) { return mainform_->KanTrykke(t, nr); },
                      [this](salen::TTast t, int nr) { return mainform_->Tryk(t, nr); },
                      [this](const QString& tekst) { mainform_->SetTelefonInfo(tekst); },
                      [this](int n) {
                          const QString navn = salen_ ? salen_->Sal().Personer[std::size_t(n - 1)] : QString();
                          return navn.isEmpty() || !quiz::HarPortraet(Stier.personDir, navn) ? QString()
                                                                                             : quiz::PortraetFil(Stier.personDir, navn);
                      }});
    forloeb_ = std::make_unique<game::TSpilForloeb>(Store, game::TSpilForloeb::Visninger{salen_->Braet(), *panel, *showSpmForm},
                                                     Timer, spilTimer, Stier.personDir,
                                                     [this] { return Opt.timerInterval; });
    lyde_ = std::make_unique<TLyde>(DataDir + QStringLiteral("/Lyde"), Stier.optDir + quiz::kLydFilnavn);
    forloeb_->SetLyde(lyde_.get());
    Timer.OnTimer = [panel] { panel->TimerTimer(); };
    spilTimer.OnTimer = [panel] { panel->spilTimerTimer(); };
    ForbindSpilSikring();
    // The help (F1) from every window, also while the control panel is hidden for authoring.
    for (QWidget* w : std::initializer_list<QWidget*>{makeform_.get(), quizform_.get(), loadForm, makeNameForm,
                                                      makePanelForm, deltagerform, informationsForm_.get(), egenskabsform})
        w->addAction(panel->HjaelpKommando());
    // The board's screen commands and the panel's keys.
    new TBraetSkaerm(panel, panel->AndetMenu(), *quizform_, Stier.optDir + quiz::kBraetFilnavn, *billeder,
                     [panel](const QString& info) { panel->SetSkaermInfo(info); });
    new TLydMenu(panel, panel->AndetMenu(), *lyde_, [panel](const QString& besked) { panel->VisStatus(besked); });
    // The board cannot be closed by the host; should it be hidden or covered, this brings it back.
    platform::TAction* aVisBraet = platform::NyKommando(panel,
        {"aVisBraet", "Vis brættet", "Vis quizbordet foran de andre vinduer", -1, {}, "Egenskaber"}, billeder);
    aVisBraet->OnExecute = [this] { quizform_->VisIgen(); };
    aVisBraet->OnUpdate = [](platform::TAction& a) { a.SetEnabled(true); };
    panel->AndetMenu()->addSeparator();
    panel->AndetMenu()->addAction(aVisBraet);
    salen_->TilfoejMenu(panel->AndetMenu());
    // The host's keys work on the board too, also while it covers the screen.
    panel->InstallerTaster({quizform_.get(), quizform_->Braet()});
}

// The board opens beside the control panel: the panel's outer width and 160 pixels from the
// screen's left edge, 60 from its top. The panel's size is its layout's, so the layout is done
// first (before its first show the panel has Qt's default size); its frame is added as soon as
// the window manager has framed it, unless the board was moved meanwhile.
void TForms::PlacerBraet()
{
    Tmainform* panel = mainform_.get();
    panel->ensurePolished();
    if (panel->layout())
        panel->layout()->activate();
    auto sidst = std::make_shared<std::optional<QPoint>>();
    platform::NaarRammenKendes(panel, [this, panel, sidst] {
        if (!quizform_ || quizform_->FuldSkaerm() || (sidst->has_value() && quizform_->pos() != **sidst))
            return;
        quizform_->move(panel->frameGeometry().width() + 160, 60);
        *sidst = quizform_->pos();
    });
}

void TForms::ReadSettings(const QString& dataDir)
{
    platform::Randomize();
    DataDir = dataDir;
    Stier = quiz::DannStier(dataDir);
    Store.spilDir = Stier.spilDir;
    // A save that was cut off (a crash, a power cut) leaves its hidden temporary file behind.
    quiz::FjernEfterladteTempFiler(Stier.spilDir);
    quiz::hentOpt(Stier.optFilnavn, Opt, [](const QString& navn) { platform::ApplyStyle(navn); });
    Web = platform::LaesWebAdresser(Stier.optDir);
}

// --- start and stop ----------------------------------------------------------------------------

void TForms::FoersteVisning()
{
    loadDesign();
    if (!QFileInfo(DataDir).isDir()) {
        // Nothing can be read without the data folder; say so once instead of failing per file.
        platform::info("Nifelts datamappe findes ikke:\r" + DataDir + "\rInstallér den med ./run.sh og start Nifelt igen.");
        return;
    }
    setBaggrunde(Opt.medBaggrund);
    // A game cut off last time is offered once both windows are on the screen.
    QTimer::singleShot(0, mainform_.get(), platform::Guarded([this] { TilbydGenoptagelse(); }));
}

void TForms::GemIndstillinger()
{
    Opt.Left = mainform_->x();
    Opt.Top = mainform_->y();
    try {
        quiz::gemOpt(Stier.optFilnavn, Opt);
    } catch (const std::exception& error) {
        platform::HandleException(error);
    }
}

// --- properties and help -----------------------------------------------------------------------

void TForms::setBaggrunde(bool medImage)
{
    platform::TBitmap b06, b03, b05;
    if (medImage) {
        b06.LoadFromFile(Stier.billedDir + "/Baggrund06.bmp");
        b03.LoadFromFile(Stier.billedDir + "/Baggrund03.bmp");
        b05.LoadFromFile(Stier.billedDir + "/Baggrund05.bmp");
    }
    mainform_->SetBaggrund(b06);
    quizform_->SetBaggrundHojre(b03);
    showSpmForm->SetBaggrund(b03);
    quizform_->SetBaggrundVenstre(b05);
}

void TForms::HelpInfoNew(const QString& side)
{
    informationsForm_->HelpInfoNew(side);
}

void TForms::SetNewDesign(const QString& aDesignNavn)
{
    if (aDesignNavn.compare(Opt.designName, Qt::CaseInsensitive) == 0)
        return;
    Opt.designName = aDesignNavn;
    platform::ApplyStyle(aDesignNavn);
}

void TForms::loadDesign()
{
    if (Opt.designName.isEmpty())
        Opt.designName = QStringLiteral("Sky");
    egenskabsform->loadDesign(platform::StyleNames(), Opt.designName);
}

void TForms::aEgenskaberExecute()
{
    oldDesignName = Opt.designName;
    oldMedBaggrund = Opt.medBaggrund;
    const QString oldStyle = platform::ActiveStyle();
    // The list shows the style in force, also after a style was tried and cancelled last time.
    loadDesign();
    egenskabsform->SetVaerdier(Opt.medBaggrund, Opt.timerInterval);
    if (platform::ShowModal(egenskabsform) == platform::mrOk) {
        Opt.timerInterval = quiz::PauseFraDialog(egenskabsform->PenTekst(), Opt.timerInterval);
        Opt.medBaggrund = egenskabsform->MedBaggrund();
        // A settings file that cannot be written is reported; the choices stay in force.
        GemIndstillinger();
        return;
    }
    // Each on its own, so that one failing (a missing picture) does not keep back the other. The
    // style that was in force comes back, also when the chosen name was one the style manager
    // does not know (from a hand-edited settings file): asking for that name again would fail
    // and leave the tried style on.
    platform::RunGuarded([this] { setBaggrunde(oldMedBaggrund); });
    platform::RunGuarded([this, oldStyle] {
        Opt.designName = oldDesignName;
        if (platform::ActiveStyle() != oldStyle)
            platform::ApplyStyle(oldStyle);
    });
}

void TForms::mOpenQuizMappeClick()
{
    platform::OpenFolder(Stier.spilDir);
}

// --- persons on the board ----------------------------------------------------------------------

// Portraits first, then names, then the person buttons: a portrait that cannot be loaded stops
// the rest.
void TForms::SetPersoner(const std::array<QString, 9>& navne, bool udenManglende)
{
    quizform_->VisPersoner(navne, udenManglende);
    mainform_->SetPersonKnapper(navne);
    salen_->SetPersoner(navne);
}

void TForms::LoadPanel(bool udenManglende)
{
    std::array<QString, 9> navne;
    for (int n = 1; n <= 9; ++n)
        navne[std::size_t(n - 1)] = Store.Kb.Personer[n].Str();
    SetPersoner(navne, udenManglende);
}

void TForms::loadStandardPanel()
{
    SetPersoner(game::kStandardPanel);
}

void TForms::aSelectQuizExecute()
{
    forloeb_->NyQuizVaelges();
    if (platform::ShowModal(loadForm) != platform::mrOk)
        return;
    if (!forloeb_->HentQuiz())
        return;
    LoadPanel();
    deltagerform->SetGaester(salen_->Gaester());
    if (platform::ShowModal(deltagerform) != platform::mrOk)
        return;
    forloeb_->NytSpil(deltagerform->Navn1(), deltagerform->Navn2());
    if (quizOn())
        salen_->GivRoller(deltagerform->Telefon(1), deltagerform->Telefon(2), deltagerform->Navn1(), deltagerform->Navn2());
}

void TForms::aEndQuizExecute()
{
    if (quizOn() && !platform::SpoergJaNej(kAfslutSpoergsmaal, platform::TStandardSvar::Nej))
        return;
    makeform_->clearAll();
    forloeb_->AfslutSpil();
    newOn = false;
    redigerOn = false;
    loadStandardPanel();
}

} // namespace app
