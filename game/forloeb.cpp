/*
 * Runs a game as a state machine made of two timers, a phase counter and a few flags. A host
 * command or timer tick changes the rules object and writes to the views handed out by optager_,
 * whose vist is the picture a snapshot stores. Dom puts a snapshot in the history before it
 * applies a verdict, and Fortryd takes the newest one back. NytSpil must have started a game
 * before spilSpil, the timer phases or Dom do anything.
 */
#include "game/forloeb.h"

#include "platform/core/messages.h"

#include <algorithm>

namespace game {

TSpilForloeb::TSpilForloeb(quiz::QuizStore& store, Visninger vis, TTimer& annonceTimer, TTimer& spilTimer,
                           QString personDir, std::function<int()> pauseTid)
    : store_(store)
    , annonceTimer_(annonceTimer)
    , spilTimer_(spilTimer)
    , personDir_(std::move(personDir))
    , pauseTid_(std::move(pauseTid))
    , optager_(vis, personDir_)
    , vis_(optager_.Visninger())
    , regler_(store, vis_.braet, vis_.panel)
{
    annonceTimer_.SetInterval(kAnnonceringMs);
    // The callback captures this, so the object must stay at its address for as long as regler_
    // can call it.
    regler_.StartAnnoncering = [this] {
        annonceTimer_.SetInterval(kAnnonceringMs);
        annonceTimer_.Start();
    };
}

namespace {

// Marks a host command as running for as long as it lives.
class TIGang {
public:
    // The destructor clears the flag even when an exception leaves the command, for example from a
    // portrait that fails to load; otherwise later commands would be ignored. Test the flag before
    // making a guard, since an inner guard would clear it too early.
    explicit TIGang(bool& iGang) : iGang_(iGang) { iGang_ = true; }
    ~TIGang() { iGang_ = false; }
    TIGang(const TIGang&) = delete;
    TIGang& operator=(const TIGang&) = delete;

private:
    bool& iGang_;
};

} // namespace

// The order of the tests decides. A timer may still be running after AfslutSpil, so quizOn comes
// first; spilSpil leaves venterDom_ as it was, so a running question must be tested before it.
TFase TSpilForloeb::Fase() const
{
    if (!quizOn())
        return TFase::IngenSpil;
    if (spilTimer_.Active())
        return TFase::Spoergsmaal;
    if (venterDom_)
        return TFase::VenterDom;
    if (annonceTimer_.Active())
        return TFase::Annoncering;
    return TFase::VenterValg;
}

QString TSpilForloeb::Person(int n) const
{
    return store_.Kb.Personer[n].Str();
}

QString TSpilForloeb::Spiller() const
{
    return regler_.Spil.Spiller[regler_.Spil.Tur].Str();
}

bool TSpilForloeb::HentQuiz()
{
    // The quiz is read straight into store_.Kb, so one that then fails quizKontrol stays there.
    if (!store_.hentKb(store_.Kb))
        return false;
    if (!quiz::quizKontrol(store_.Kb)) {
        platform::info(QStringLiteral("Quizen er ikke lavet færdig.\rLav den færdig og prøv igen.\rEller vælg en anden quiz."));
        return false;
    }
    return true;
}

void TSpilForloeb::NytSpil(const QString& navn1, const QString& navn2)
{
    // Emptied first, so that undo cannot lead back into an earlier game.
    historik_.clear();
    venterDom_ = false;
    // The start command has emptied the control panel's boxes, and the question display is
    // hidden between games; the board is cleared by insertSpillere.
    TVist& vist = optager_.vist;
    vist.panelSpm.clear();
    vist.panelSvar.clear();
    vist.spmVist = false;
    if (regler_.insertSpillere(navn1, navn2)) {
        regler_.startSpil(false);
        Lyd({TLyd::Annoncering});
        Gem();
    }
}

void TSpilForloeb::TimerTimer()
{
    // Stopped by hand so that the announcement comes only once.
    annonceTimer_.Stop();
    regler_.info(Spiller() + QStringLiteral(" skal vælge en person."), QString());
}

void TSpilForloeb::spilSpil(int personNummer)
{
    if (iGang_ || !quizOn() || personNummer < 1 || personNummer > 9)
        return;
    const TIGang iGang(iGang_);
    vis_.braet.InfoMemoClear();
    vis_.braet.SetSvarLabel(QString());
    vis_.braet.SetPointLabel(QString());
    vis_.panel.ClearSpmSvar();
    regler_.rigtigeSvar.clear();
    vis_.spm.ClearAll();
    const int q = regler_.nyTur(personNummer);
    const QString person = Person(personNummer);
    vis_.spm.SetOverskrift(Spiller() + QStringLiteral(" valgte ") + person);
    const QString spm = store_.Kb.Spm[q].Str();
    vis_.spm.SetSpm(spm);
    vis_.panel.SetSpm(spm);
    // A portrait that cannot be loaded stops the turn start here: no display, no timer.
    vis_.spm.SetPersonBillede(personDir_ + QLatin1Char('/') + person + QStringLiteral(".bmp"));
    vis_.spm.Vis();
    Lyd({TLyd::PersonValgt});
    // The counter is reset before the timer starts, so the first tick, after kFaseMs, runs case 0.
    timerCount_ = 0;
    spilTimer_.SetInterval(kFaseMs);
    spilTimer_.Start();
}

// Each tick does one phase and sets the wait before the next. With a pause of 5000 the answers
// come after about 1 second, the person's answer after 6 and the prompt after 7.
void TSpilForloeb::spilTimerTimer()
{
    if (!quizOn()) {
        spilTimer_.Stop();
        return;
    }
    const TSpil& spil = regler_.Spil;
    const int q = spil.spmNummer;
    switch (timerCount_) {
    case 0: {
        const int pause = pauseTid_();
        spilTimer_.SetInterval(pause);
        for (int panel = 0; panel < 3; ++panel)
            vis_.spm.SetSvarmulighed(panel, store_.Kb.Svar[q][regler_.getKsvarNo()].Str());
        // The pause is rounded up to whole seconds and is at least 1: 2500 gives 3, 0 gives 1.
        if (lyde_)
            lyde_->Tik(std::max(1, (pause + 999) / 1000));
        break;
    }
    case 1: {
        // Must come before svarNo is read below; spil refers to the live state, so it sees the
        // number drawn here.
        regler_.traekSvarNo();
        const QString svar = store_.Kb.Formulering[q][spil.svarNo].Str();
        vis_.spm.SetSvar(svar);
        vis_.panel.SetSvar(svar);
        Lyd({TLyd::SvarVises});
        spilTimer_.SetInterval(kFaseMs);
        break;
    }
    case 2:
        spilTimer_.Stop();
        vis_.spm.SetPrompt(QStringLiteral("Er ") + Spiller() + QStringLiteral(" enig eller uenig i ")
                           + Person(spil.FeltNummer) + QStringLiteral("'s svar?"));
        venterDom_ = true;
        vis_.panel.SetVerdictEnabled(true);
        break;
    default:
        spilTimer_.Stop();
        break;
    }
    ++timerCount_;
}

void TSpilForloeb::Dom(bool enig)
{
    if (iGang_ || !quizOn())
        return;
    const TIGang iGang(iGang_);
    if (historik_.size() >= std::size_t(kMaksFortrydelser))
        historik_.erase(historik_.begin());
    // Taken while venterDom_ is still true and the display is up, so undo returns to the prompt
    // and the verdict can be given again.
    historik_.push_back(Nu());
    venterDom_ = false;
    vis_.spm.Skjul();
    vis_.braet.InfoMemoAdd(Spiller() + (enig ? QStringLiteral(" var enig.") : QStringLiteral(" var uenig.")));
    // spilSvar changes the state and perhaps the round, so DomLyde needs the values from before it
    // to see what the verdict did.
    const TSpil foer = regler_.Spil;
    const int runde = store_.Kb.Runde;
    regler_.spilSvar(enig);
    Lyd(DomLyde(foer, runde, enig));
    // The second round has started inside spilSvar, so this is also the new round's start.
    if (quizOn())
        Gem();
    else
        Slut();
}

void TSpilForloeb::AfslutSpil()
{
    if (iGang_)
        return;
    const TIGang iGang(iGang_);
    TSpil& spil = regler_.Spil;
    for (int n = 1; n <= 9; ++n)
        spil.FeltValue[n] = 0;
    vis_.panel.ClearSpmSvar();
    for (int n = 1; n <= 9; ++n)
        vis_.panel.SetMirror(n, QString());
    venterDom_ = false;
    vis_.panel.SetVerdictEnabled(false);
    for (int s = 1; s <= 2; ++s) {
        vis_.panel.TekstFelt(kCellNavn(s), QString());
        vis_.panel.TekstFelt(kCellPoint(s), QStringLiteral("0"));
    }
    vis_.braet.resetAlt(false);
    vis_.spm.Skjul();
    if (lyde_)
        lyde_->Stands();
    regler_.quizOn = false;
    // A game ended here cannot be undone, while one that ends through a verdict keeps its history.
    historik_.clear();
    Slut();
}

void TSpilForloeb::Lyd(const std::vector<TLyd>& lyde)
{
    if (lyde_ && !lyde.empty())
        lyde_->Spil(lyde);
}

// Call it after spilSvar: foer and runde describe the time before the verdict, quizOn and store_
// the time after. Example: Tur 1, svarNo 2 and enig true is wrong, so the square goes to
// participant 2 in the copy; if that makes a line for 2, ForkertDom is the only verdict sound.
std::vector<TLyd> TSpilForloeb::DomLyde(const TSpil& foer, int runde, bool enig) const
{
    const int T = foer.Tur;
    // Swaps 1 and 2.
    const int O = 3 - T;
    const int F = foer.FeltNummer;
    const bool rigtig = (enig && foer.svarNo == 1) || (!enig && foer.svarNo != 1);
    std::vector<TLyd> lyde{rigtig ? TLyd::RigtigDom : TLyd::ForkertDom};
    TSpil efter = foer;
    if (F >= 1 && F <= 9)
        efter.FeltValue[F] = std::uint8_t(rigtig ? T : O);
    // A wrong verdict that would complete the opponent's line leaves the square free.
    if (rigtig || !StribeTre(efter, O))
        lyde.push_back(TLyd::FeltVundet);
    if (rigtig && StribeTre(efter, T))
        lyde.push_back(TLyd::TrePaaStribe);
    if (!quizOn())
        lyde.push_back(TLyd::SpilletErForbi);
    else if (store_.Kb.Runde != runde)
        lyde.push_back(TLyd::Runde2);
    return lyde;
}

void TSpilForloeb::Gem()
{
    if (OnGem)
        OnGem(Tilstand());
}

void TSpilForloeb::Slut()
{
    if (OnSlut)
        OnSlut();
}

TSpilTilstand TSpilForloeb::Tilstand() const
{
    TSpilTilstand t = Nu();
    t.Historik = historik_;
    return t;
}

// Historik is left empty here, so history entries never contain histories of their own; Tilstand
// adds it for the kept game.
TSpilTilstand TSpilForloeb::Nu() const
{
    TSpilTilstand t;
    t.Spil = regler_.Spil;
    t.quizOn = regler_.quizOn;
    t.rigtigeSvar = regler_.rigtigeSvar;
    t.timerCount = timerCount_;
    t.venterDom = venterDom_;
    t.annoncering = annonceTimer_.Active();
    t.spmKoerer = spilTimer_.Active();
    t.spmInterval = spilTimer_.Interval();
    t.KbFilnavn = store_.KbFilnavn;
    t.Kb = store_.Kb;
    t.vist = optager_.vist;
    return t;
}

void TSpilForloeb::Gendan(const TSpilTilstand& t)
{
    GendanNu(t);
    // Keeps the newest entries: with two more than kMaksFortrydelser, fra is 2 and the two oldest
    // are dropped.
    const std::size_t fra = t.Historik.size() > std::size_t(kMaksFortrydelser) ? t.Historik.size() - kMaksFortrydelser : 0;
    historik_.assign(t.Historik.begin() + std::ptrdiff_t(fra), t.Historik.end());
    for (TSpilTilstand& h : historik_)
        h.Historik.clear();
}

void TSpilForloeb::GendanNu(const TSpilTilstand& t)
{
    // Both timers stop first, so no phase of the game being left runs on into the restored one. A
    // timer that ran in the snapshot starts again with its whole interval, not with the time that
    // remained.
    annonceTimer_.Stop();
    spilTimer_.Stop();
    regler_.Spil = t.Spil;
    regler_.quizOn = t.quizOn;
    regler_.rigtigeSvar = t.rigtigeSvar;
    timerCount_ = t.timerCount;
    venterDom_ = t.venterDom;
    store_.KbFilnavn = t.KbFilnavn;
    store_.Kb = t.Kb;
    optager_.Tegn(t.vist, t.KbFilnavn);
    if (t.annoncering) {
        annonceTimer_.SetInterval(kAnnonceringMs);
        annonceTimer_.Start();
    }
    if (t.spmKoerer) {
        spilTimer_.SetInterval(t.spmInterval);
        spilTimer_.Start();
    }
}

bool TSpilForloeb::KanFortryde() const
{
    // Undo is also open after a verdict has ended the game, since the phase is then IngenSpil.
    return !historik_.empty() && Fase() != TFase::Spoergsmaal;
}

void TSpilForloeb::Fortryd()
{
    if (iGang_ || !KanFortryde())
        return;
    const TIGang iGang(iGang_);
    // Moved out before pop_back destroys the entry. GendanNu leaves historik_ alone, so repeated
    // undo goes back one verdict at a time.
    TSpilTilstand t = std::move(historik_.back());
    historik_.pop_back();
    GendanNu(t);
    Gem(); // the kept game follows it back
}

} // namespace game
