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

#include <QEvent>
#include <QFileInfo>
#include <QLayout>
#include <QMenu>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <set>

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

TForms::TForms(const QString& dataDir, TSkjulte skjulte)
{
    // The settings come before the control panel: their style is in force when its controls are
    // made, so they are styled once instead of again when the style changes.
    ReadSettings(dataDir);
    mainform_ = std::make_unique<Tmainform>(PanelKald());
    mainform_->FormCreate();
    CreateForms();
    if (skjulte == TSkjulte::Straks)
        SkabSkjulteVinduer();
    else
        SkabEfterFoersteMaling();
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

// What the control panel calls on the program.
Tmainform::TKald TForms::PanelKald()
{
    Tmainform::TKald k;
    k.Tilstand = [this] { return Tilstand(); };
    k.Forloeb = [this]() -> game::TSpilForloeb& { return Forloeb(); };
    k.SelectQuiz = [this] { aSelectQuizExecute(); };
    k.EndQuiz = [this] { aEndQuizExecute(); };
    k.NewQuiz = [this] { aNewQuizExecute(); };
    k.RedigerSpm = [this] { aRedigerSpmExecute(); };
    k.RedigerPanel = [this] { aRedigerPanelExecute(); };
    k.InsRunde = [this] { aInsRundeExecute(); };
    k.RedigerRunde = [this] { aRedigerRundeExecute(); };
    k.ImportRegneark = [this] { aImportRegnearkExecute(); };
    k.EksportPakke = [this] { aEksportPakkeExecute(); };
    k.ImportPakke = [this] { aImportPakkeExecute(); };
    k.Egenskaber = [this] { aEgenskaberExecute(); };
    k.OpenQuizMappe = [this] { mOpenQuizMappeClick(); };
    k.Hjaelp = [this](const QString& side) { HelpInfoNew(side); };
    k.FoersteVisning = [this] { FoersteVisning(); };
    k.GemIndstillinger = [this] { GemIndstillinger(); };
    k.Slutter = [this] { quizform_->ProgrammetSlutter(); };
    k.Web = [this]() -> const platform::TWebAdresser& { return web_; };
    k.DataDir = [this] { return dataDir_; };
    k.Sted = [this] { return QPoint(opt_.Left, opt_.Top); };
    return k;
}

TPanelTilstand TForms::Tilstand() const
{
    TPanelTilstand s;
    s.quizOn = quizOn();
    s.newOn = newOn_;
    s.redigerOn = redigerOn_;
    for (int n = 1; n <= 9; ++n)
        s.feltFrit[std::size_t(n - 1)] = forloeb_ && forloeb_->Spil().FeltValue[n] == 0 && !forloeb_->PersonLaast(n);
    s.venterRunde2 = VenterRunde2();
    s.kanFortryde = forloeb_ && forloeb_->KanFortryde();
    s.braetVist = quizform_ && quizform_->isVisible();
    s.salAaben = salen_ && salen_->Aaben();
    return s;
}

// The windows shown at start (the board and the question display in it), the room, the game
// and the control panel's menus; the windows hidden at start come with SkabSkjulteVinduer.
void TForms::CreateForms()
{
    Tmainform* panel = mainform_.get();
    platform::TImageList* billeder = &panel->Billeder();
    quizform_ = std::make_unique<game::Tquizform>(nullptr, stier_.personDir, stier_.billedDir, panel->PointTekst());
    PlacerBraet();
    quizform_->show();
    // A saved quiz is offered by the naming dialog's list.
    store_.OnGemKb = [this] {
        SkabSkjulteVinduer();
        makeNameForm->LoadFromDir();
    };
    showSpmForm = new game::TshowSpmForm(quizform_.get(), stier_.personDir);

    const TTilstandKilde tilstand = [panel] { return panel->Tilstand(); };
    // The room is shown what the board shows.
    salen_ = std::make_unique<TSalen>(panel, *quizform_, stier_.optDir,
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
                          return navn.isEmpty() || !quiz::HarPortraet(stier_.personDir, navn) ? QString()
                                                                                             : quiz::PortraetFil(stier_.personDir, navn);
                      },
                      tilstand,
                      [this] { return lyde_ && lyde_->Indstillinger().Til; }});
    forloeb_ = std::make_unique<game::TSpilForloeb>(store_, game::TSpilForloeb::Visninger{salen_->Braet(), *panel, *showSpmForm},
                                                     Timer, spilTimer, stier_.personDir,
                                                     [this] { return opt_.timerInterval; });
    lyde_ = std::make_unique<TLyde>(dataDir_ + QStringLiteral("/Lyde"), stier_.optDir + quiz::kLydFilnavn);
    forloeb_->SetLyde(lyde_.get());
    Timer.OnTimer = [panel] { panel->TimerTimer(); };
    spilTimer.OnTimer = [panel] { panel->spilTimerTimer(); };
    ForbindSpilSikring();
    // The help (F1) from the board, also while the control panel is hidden for authoring.
    quizform_->addAction(panel->HjaelpKommando());
    // The board's screen commands and the panel's keys.
    new TBraetSkaerm(panel, panel->AndetMenu(), *quizform_, stier_.optDir + quiz::kBraetFilnavn, *billeder, tilstand,
                     [panel](const QString& info) { panel->SetSkaermInfo(info); });
    new TLydMenu(panel, panel->AndetMenu(), *lyde_, tilstand, [this, panel](const QString& besked) {
        panel->VisStatus(besked);
        salen_->PanelAendret(); // the host's phone shows the sound's state
    });
    // The board cannot be closed by the host; should it be hidden or covered, this brings it back.
    platform::TAction* aVisBraet = platform::NyKommando(panel,
        {"aVisBraet", "Vis brættet", "Vis quizbordet foran de andre vinduer", -1, {}, "Egenskaber"}, billeder);
    aVisBraet->OnExecute = [this] { quizform_->VisIgen(); };
    FoelgRegel(aVisBraet, tilstand);
    panel->AndetMenu()->addSeparator();
    panel->AndetMenu()->addAction(aVisBraet);
    salen_->TilfoejMenu(panel->AndetMenu());
    // The host's keys work on the board too, also while it covers the screen.
    panel->InstallerTaster({quizform_.get(), quizform_->Braet()});
}

// The windows hidden at start, each with the neighbours it uses, in their order.
void TForms::SkabSkjulteVinduer()
{
    if (skjulteLavet_)
        return;
    skjulteLavet_ = true;
    showSpmForm->Byg();
    Tmainform* panel = mainform_.get();
    toolkit::framed::TRammeGrundX* ramme = panel->Ramme();
    platform::TImageList* billeder = &panel->Billeder();
    authoring::Tmakeform::TKald kald;
    kald.SoegeSide = [this] { return web_.soegeSide; };
    kald.Lukket = [this] { makeformClose(); };
    kald.AddRunde2 = [this] { return AddRunde2(); };
    kald.ChangeRunde2 = [this] { return ChangeRunde2(); };
    makeform_ = std::make_unique<authoring::Tmakeform>(store_, ramme, billeder, std::move(kald));
    loadForm = new authoring::TloadForm(panel, store_, ramme, billeder, [this] { return redigerOn_; });
    makeNameForm = new authoring::TmakeNameForm(panel, store_, ramme, billeder);
    makePanelForm = new authoring::TmakePanelForm(panel, ramme, billeder, stier_.personDir);
    deltagerform = new game::Tdeltagerform(panel, ramme, billeder);
    informationsForm_ = std::make_unique<info::TinformationsForm>(stier_.infoDir, stier_.optDir, billeder);
    egenskabsform = new info::Tegenskabsform(panel, ramme, billeder,
                                             [this](const QString& navn) { SetNewDesign(navn); },
                                             [this](bool medImage) { setBaggrunde(medImage); });
    salen_->SkabDialoger();
    // The help (F1) from every window, also while the control panel is hidden for authoring.
    for (QWidget* w : std::initializer_list<QWidget*>{makeform_.get(), loadForm, makeNameForm, makePanelForm,
                                                      deltagerform, informationsForm_.get(), egenskabsform})
        w->addAction(panel->HjaelpKommando());
    // Made after the control panel's first show, the properties dialog gets the design list that
    // show gave it.
    if (foersteVisningSket_)
        FyldDesignListe();
}

namespace {

// Calls its function once each of the windows it watches has painted, from the event loop
// after that paint.
class TEfterMaling : public QObject {
public:
    TEfterMaling(std::initializer_list<QWidget*> vinduer, std::function<void()> fn)
        : QObject(*vinduer.begin()), venter_(vinduer.begin(), vinduer.end()), fn_(std::move(fn))
    {
        for (QObject* w : venter_)
            w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && venter_.erase(watched) && venter_.empty()) {
            QTimer::singleShot(0, parent(), platform::Guarded(std::move(fn_)));
            deleteLater(); // a filter that is deleted is taken off the windows
        }
        return false;
    }

private:
    std::set<QObject*> venter_;
    std::function<void()> fn_;
};

} // namespace

void TForms::SkabEfterFoersteMaling()
{
    new TEfterMaling({mainform_.get(), quizform_.get()}, [this] { SkabSkjulteVinduer(); });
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
    dataDir_ = dataDir;
    stier_ = quiz::DannStier(dataDir);
    store_.spilDir = stier_.spilDir;
    // A save that was cut off (a crash, a power cut) leaves its hidden temporary file behind.
    quiz::FjernEfterladteTempFiler(stier_.spilDir);
    quiz::hentOpt(stier_.optFilnavn, opt_, [](const QString& navn) { platform::ApplyStyle(navn); });
    web_ = platform::LaesWebAdresser(stier_.optDir);
}

// --- start and stop ----------------------------------------------------------------------------

void TForms::FoersteVisning()
{
    foersteVisningSket_ = true;
    FyldDesignListe();
    if (!QFileInfo(dataDir_).isDir()) {
        // Nothing can be read without the data folder; say so once instead of failing per file.
        platform::info("Nifelts datamappe findes ikke:\r" + dataDir_ + "\rInstallér den med ./run.sh og start Nifelt igen.");
        return;
    }
    setBaggrunde(opt_.medBaggrund);
    // A game cut off last time is offered once both windows are on the screen.
    QTimer::singleShot(0, mainform_.get(), platform::Guarded([this] { TilbydGenoptagelse(); }));
}

void TForms::GemIndstillinger()
{
    opt_.Left = mainform_->x();
    opt_.Top = mainform_->y();
    try {
        quiz::gemOpt(stier_.optFilnavn, opt_);
    } catch (const std::exception& error) {
        platform::HandleException(error);
    }
}

// --- properties and help -----------------------------------------------------------------------

void TForms::setBaggrunde(bool medImage)
{
    platform::TBitmap b06, b03, b05;
    if (medImage) {
        b06.LoadFromFile(stier_.billedDir + "/Baggrund06.bmp");
        b03.LoadFromFile(stier_.billedDir + "/Baggrund03.bmp");
        b05.LoadFromFile(stier_.billedDir + "/Baggrund05.bmp");
    }
    mainform_->SetBaggrund(b06);
    quizform_->SetBaggrundHojre(b03);
    showSpmForm->SetBaggrund(b03);
    quizform_->SetBaggrundVenstre(b05);
}

void TForms::HelpInfoNew(const QString& side)
{
    SkabSkjulteVinduer();
    informationsForm_->HelpInfoNew(side);
}

void TForms::SetNewDesign(const QString& aDesignNavn)
{
    if (aDesignNavn.compare(opt_.designName, Qt::CaseInsensitive) == 0)
        return;
    opt_.designName = aDesignNavn;
    platform::ApplyStyle(aDesignNavn);
}

void TForms::loadDesign()
{
    SkabSkjulteVinduer();
    FyldDesignListe();
}

// Before the properties dialog is made only the default style name is set; the list is filled
// when the dialog is made.
void TForms::FyldDesignListe()
{
    if (opt_.designName.isEmpty())
        opt_.designName = QStringLiteral("Sky");
    if (egenskabsform)
        egenskabsform->loadDesign(platform::StyleNames(), opt_.designName);
}

void TForms::aEgenskaberExecute()
{
    SkabSkjulteVinduer();
    oldDesignName = opt_.designName;
    oldMedBaggrund = opt_.medBaggrund;
    const QString oldStyle = platform::ActiveStyle();
    // The list shows the style in force, also after a style was tried and cancelled last time.
    loadDesign();
    egenskabsform->SetVaerdier(opt_.medBaggrund, opt_.timerInterval);
    if (platform::ShowModal(egenskabsform) == platform::mrOk) {
        opt_.timerInterval = quiz::PauseFraDialog(egenskabsform->PenTekst(), opt_.timerInterval);
        opt_.medBaggrund = egenskabsform->MedBaggrund();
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
        opt_.designName = oldDesignName;
        if (platform::ActiveStyle() != oldStyle)
            platform::ApplyStyle(oldStyle);
    });
}

void TForms::mOpenQuizMappeClick()
{
    platform::OpenFolder(stier_.spilDir);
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
        navne[std::size_t(n - 1)] = store_.Kb.Personer[n].Str();
    SetPersoner(navne, udenManglende);
}

void TForms::loadStandardPanel()
{
    SetPersoner(game::kStandardPanel);
}

void TForms::aSelectQuizExecute()
{
    SkabSkjulteVinduer();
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
    SkabSkjulteVinduer();
    if (quizOn() && !platform::SpoergJaNej(kAfslutSpoergsmaal, platform::TStandardSvar::Nej))
        return;
    makeform_->clearAll();
    forloeb_->AfslutSpil();
    newOn_ = false;
    redigerOn_ = false;
    loadStandardPanel();
}

} // namespace app
