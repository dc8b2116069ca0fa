/*
 * Takes a quiz game from one host command or timer tick to the next. Most steps take a snapshot
 * with Nu(), change the rules and the display state, and hand the snapshot to Vis(), which puts it
 * back if the question or board display throws. A question unfolds over three ticks of spilTimer_,
 * counted by timerCount_; Dom() then settles it, keeps the snapshot from before the verdict for
 * undo, and saves or ends the game. The same kind of snapshot therefore serves rollback, undo and
 * the kept game.
 */
#include "game/core/forloeb.h"

#include "platform/core/messages.h"
#include "quiz/portraet.h"

#include <QFileInfo>

#include <algorithm>

namespace game {

TSpilForloeb::TSpilForloeb(quiz::QuizStore& store, Visninger vis, TTimer& annonceTimer, TTimer& spilTimer,
                           QString personDir, std::function<int()> pauseTid)
    : store_(store)
    , annonceTimer_(annonceTimer)
    , spilTimer_(spilTimer)
    , personDir_(std::move(personDir))
    , pauseTid_(std::move(pauseTid))
    , vis_(vis)
{
    annonceTimer_.SetInterval(kAnnonceringMs);
    // The rules start the announcement through this callback. It captures this, so the object must
    // stay at its address while the rules hold it.
    regler_.StartAnnoncering = [this] {
        annonceTimer_.SetInterval(kAnnonceringMs);
        annonceTimer_.Start();
    };
}

namespace {

// Marks a host command as running for as long as it lives.
class TIGang {
public:
    // Sets the flag without testing it, so a command must check iGang_ first; a nested guard would
    // clear the flag while the outer command still runs. The destructor also clears it when a
    // display throws.
    explicit TIGang(bool& iGang) : iGang_(iGang) { iGang_ = true; }
    ~TIGang() { iGang_ = false; }
    TIGang(const TIGang&) = delete;
    TIGang& operator=(const TIGang&) = delete;

private:
    bool& iGang_;
};

} // namespace

// The order of the tests decides. Choosing another person while a verdict is awaited restarts
// spilTimer_ but leaves venterDom_ set, so the running timer has to be tested first for the phase
// to be the new question.
TFase TSpilForloeb::Fase() const
{
    if (!quizOn())
        return TFase::IngenSpil;
    if (regler_.venterRunde2)
        return TFase::VenterRunde2;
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

void TSpilForloeb::NyQuizVaelges()
{
    if (iGang_)
        return;
    const TIGang iGang(iGang_);
    const TSpilTilstand foer = Nu();
    // Each snapshot carries its own quiz, so an undo after this point would bring the old quiz
    // back.
    historik_.clear();
    vist_.RydSpmSvar();
    vist_.svarLabel.clear();
    vist_.infoMemo.clear();
    Vis(foer);
}

bool TSpilForloeb::HentQuiz()
{
    if (!store_.hentKb(store_.Kb))
        return false;
    if (!quiz::quizKontrol(store_.Kb)) {
        platform::info(QStringLiteral("Quizen er ikke lavet færdig.\rLav den færdig og prøv igen.\rEller vælg en anden quiz."));
        return false;
    }
    const TSpilTilstand foer = Nu();
    vist_.quiznavn = store_.KbFilnavn;
    Vis(foer);
    return true;
}

void TSpilForloeb::NytSpil(const QString& navn1, const QString& navn2)
{
    if (iGang_)
        return;
    const TIGang iGang(iGang_);
    const TSpilTilstand foer = Nu();
    historik_.clear();
    venterDom_ = false;
    // The board is cleared by insertSpillere.
    const bool ok = regler_.insertSpillere(navn1, navn2);
    // When the names are refused, the display is still refreshed below, but no game starts,
    // nothing sounds and nothing is saved.
    if (ok)
        regler_.startSpil(false);
    Vis(foer);
    if (ok) {
        Lyd({TLyd::Annoncering});
        Gem();
    }
}

void TSpilForloeb::TimerTimer()
{
    // Stopping here makes the announcement fire once for each start.
    annonceTimer_.Stop();
    // A tick that was already on its way when its game ended has nothing to announce.
    if (!quizOn())
        return;
    const TSpilTilstand foer = Nu();
    regler_.info(Spiller() + QStringLiteral(" skal vælge en person."), QString());
    Vis(foer);
}

void TSpilForloeb::spilSpil(int personNummer)
{
    if (iGang_ || !quizOn() || personNummer < 1 || personNummer > 9 || PersonLaast(personNummer))
        return;
    const TIGang iGang(iGang_);
    const TSpilTilstand foer = Nu();
    vist_.infoMemo.clear();
    vist_.svarLabel.clear();
    vist_.pointLabel.clear();
    vist_.RydSpmSvar();
    regler_.rigtigeSvar.clear();
    vist_.RydSpm();
    const int q = regler_.nyTur(personNummer);
    const QString person = Person(personNummer);
    vist_.overskrift = Spiller() + QStringLiteral(" valgte ") + person;
    const QString spm = store_.Kb.Spm[q].Str();
    vist_.spm = spm;
    vist_.panelSpm = spm;
    vist_.portraet = QFileInfo(quiz::PortraetFil(personDir_, person)).fileName();
    vist_.spmVist = true;
    // A portrait that cannot be loaded stops the turn start here: nothing changes, no timer.
    Vis(foer);
    Lyd({TLyd::PersonValgt});
    // Set only after Vis() has succeeded. From 0, the next three ticks show the possible answers,
    // the person's answer and the verdict prompt.
    timerCount_ = 0;
    spilTimer_.SetInterval(kFaseMs);
    spilTimer_.Start();
}

void TSpilForloeb::spilTimerTimer()
{
    if (!quizOn()) {
        spilTimer_.Stop();
        return;
    }
    const TSpilTilstand foer = Nu();
    const TSpil& spil = regler_.Spil;
    const int q = spil.spmNummer;
    // With a phase of 1000 ms and a pause of 5000 ms, the possible answers come after 1000 ms, the
    // person's answer after 6000 and the prompt after 7000: each step sets the wait before the
    // next one.
    switch (timerCount_) {
    case 0: {
        const int pause = pauseTid_();
        spilTimer_.SetInterval(pause);
        for (int panel = 0; panel < 3; ++panel)
            vist_.svarmuligheder[std::size_t(panel)] = store_.Kb.Svar[q][regler_.getKsvarNo()].Str();
        // The pause is rounded up to whole seconds, and is at least 1: 5000 ms gives 5, 5200 gives
        // 6 and 0 gives 1.
        if (lyde_)
            lyde_->Tik(std::max(1, (pause + 999) / 1000));
        break;
    }
    case 1: {
        // Must come before the lookup below: spil refers to the rules' own state, so spil.svarNo
        // is then the number just drawn.
        regler_.traekSvarNo();
        const QString svar = store_.Kb.Formulering[q][spil.svarNo].Str();
        vist_.svar = svar;
        vist_.panelSvar = svar;
        Lyd({TLyd::SvarVises});
        spilTimer_.SetInterval(kFaseMs);
        break;
    }
    case 2:
        spilTimer_.Stop();
        vist_.prompt = QStringLiteral("Er ") + Spiller() + QStringLiteral(" enig eller uenig i ")
                     + Person(spil.FeltNummer) + QStringLiteral("'s svar?");
        venterDom_ = true;
        vist_.domAktiv = true;
        break;
    default:
        spilTimer_.Stop();
        break;
    }
    // Counted before Vis() but after the snapshot, so a display that throws also takes the count
    // back.
    ++timerCount_;
    Vis(foer);
}

void TSpilForloeb::Dom(bool enig)
{
    if (iGang_ || !quizOn())
        return;
    const TIGang iGang(iGang_);
    const TSpilTilstand foer = Nu();
    venterDom_ = false;
    vist_.spmVist = false;
    vist_.infoMemo.append(Spiller() + (enig ? QStringLiteral(" var enig.") : QStringLiteral(" var uenig.")));
    // This can end the game or begin the second round, so what follows uses foer for the state the
    // verdict was given in and quizOn() for the outcome.
    regler_.spilSvar(enig);
    Vis(foer);
    Lyd(DomLyde(foer.Spil, foer.Kb.Runde, enig));
    // At the limit the oldest verdict is dropped to make room for this one.
    if (historik_.size() >= std::size_t(kMaksFortrydelser))
        historik_.erase(historik_.begin());
    // Added only once the display has accepted the verdict, so a failed one leaves nothing to
    // undo. The snapshot has venterDom set if the prompt was up, and undoing returns there.
    historik_.push_back(foer);
    // The second round has started inside spilSvar, so this is also the new round's start.
    if (quizOn())
        Gem();
    else
        Slut();
}

bool TSpilForloeb::PersonLaast(int n) const
{
    const TFase fase = Fase();
    if (fase == TFase::VenterRunde2)
        return true;
    // The question on its way stays: choosing its person again would draw another one.
    return (fase == TFase::Spoergsmaal || fase == TFase::VenterDom) && n == regler_.Spil.FeltNummer;
}

void TSpilForloeb::StartRunde2()
{
    if (iGang_ || Fase() != TFase::VenterRunde2)
        return;
    const TIGang iGang(iGang_);
    const TSpilTilstand foer = Nu();
    const bool startet = regler_.startRunde2();
    Vis(foer);
    Lyd({startet ? TLyd::Runde2 : TLyd::SpilletErForbi});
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
    const TSpilTilstand foer = Nu();
    annonceTimer_.Stop();
    spilTimer_.Stop();
    regler_.venterRunde2 = false;
    TSpil& spil = regler_.Spil;
    for (int n = 1; n <= 9; ++n)
        spil.FeltValue[n] = 0;
    vist_.RydSpmSvar();
    vist_.mirror = {};
    venterDom_ = false;
    vist_.domAktiv = false;
    for (int s = 1; s <= 2; ++s) {
        vist_.panelCeller[std::size_t(kCellNavn(s))].clear();
        vist_.panelCeller[std::size_t(kCellPoint(s))] = QStringLiteral("0");
    }
    vist_.NulstilBraet(false);
    vist_.spmVist = false;
    if (lyde_)
        lyde_->Stands();
    // Cleared before Vis(), which derives part of the display state from it.
    regler_.quizOn = false;
    Vis(foer);
    // Emptied only after Vis(), so the verdicts can still be undone if the display throws.
    historik_.clear();
    Slut();
}

void TSpilForloeb::Lyd(const std::vector<TLyd>& lyde)
{
    if (lyde_ && !lyde.empty())
        lyde_->Spil(lyde);
}

// Works out the sounds from the state before the verdict, but reads quizOn() and the current round
// from after it, so it must be called once spilSvar() has run.
std::vector<TLyd> TSpilForloeb::DomLyde(const TSpil& foer, int runde, bool enig) const
{
    const int T = foer.Tur;
    // The players are numbered 1 and 2, so 3 - T is the other one.
    const int O = 3 - T;
    const int F = foer.FeltNummer;
    // Answer number 1 is the correct one: agreeing with it is right, and so is disagreeing with
    // any other number.
    const bool rigtig = (enig && foer.svarNo == 1) || (!enig && foer.svarNo != 1);
    std::vector<TLyd> lyde{rigtig ? TLyd::RigtigDom : TLyd::ForkertDom};
    TSpil efter = foer;
    // A right verdict gives the square to the player whose turn it was, a wrong one to the
    // opponent. This is tried on a copy to look for a completed line.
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

void TSpilForloeb::VisRigtigtSvar()
{
    if (iGang_)
        return;
    const TIGang iGang(iGang_);
    const TSpilTilstand foer = Nu();
    vist_.panelRigtigt = regler_.rigtigeSvar;
    Vis(foer);
}

void TSpilForloeb::Vis(const TSpilTilstand& foer)
{
    AfledVist(regler_.Spil, regler_.quizOn, regler_.venterRunde2, vist_);
    TVisninger& v = vis_;
    // The question and board displays change together or not at all. If the board throws, the
    // question display is shown the earlier state again; in either case the state is rolled back
    // and the first error passed on to the caller.
    try {
        v.spm.Vis(vist_);
        try {
            v.braet.Vis(vist_);
        } catch (...) {
            try {
                v.spm.Vis(foer.vist);
            } catch (...) {
                // It showed it a moment ago; should it fail now, the error that matters is the first.
            }
            throw;
        }
    } catch (...) {
        SaetNu(foer);
        throw;
    }
    // Reached only when both other displays have accepted the new state.
    v.panel.Vis(vist_);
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

// Leaves Historik empty, so that snapshots kept in historik_ do not contain histories of their
// own.
TSpilTilstand TSpilForloeb::Nu() const
{
    TSpilTilstand t;
    t.Spil = regler_.Spil;
    t.quizOn = regler_.quizOn;
    t.rigtigeSvar = regler_.rigtigeSvar;
    t.timerCount = timerCount_;
    t.venterDom = venterDom_;
    t.annoncering = annonceTimer_.Active();
    t.venterRunde2 = regler_.venterRunde2;
    t.spmKoerer = spilTimer_.Active();
    t.spmInterval = spilTimer_.Interval();
    t.KbFilnavn = store_.KbFilnavn;
    t.Kb = store_.Kb;
    t.vist = vist_;
    return t;
}

void TSpilForloeb::Gendan(const TSpilTilstand& t)
{
    GendanNu(t);
    // Keeps the newest entries: with two more than the limit, fra is 2 and the two oldest are
    // skipped.
    const std::size_t fra = t.Historik.size() > std::size_t(kMaksFortrydelser) ? t.Historik.size() - kMaksFortrydelser : 0;
    historik_.assign(t.Historik.begin() + std::ptrdiff_t(fra), t.Historik.end());
    for (TSpilTilstand& h : historik_)
        h.Historik.clear();
}

// Restores data only. The displays and timers are left alone, so a rollback in Vis() does not
// disturb a running timer.
void TSpilForloeb::SaetNu(const TSpilTilstand& t)
{
    regler_.Spil = t.Spil;
    regler_.quizOn = t.quizOn;
    regler_.rigtigeSvar = t.rigtigeSvar;
    timerCount_ = t.timerCount;
    venterDom_ = t.venterDom;
    regler_.venterRunde2 = t.venterRunde2;
    store_.KbFilnavn = t.KbFilnavn;
    store_.Kb = t.Kb;
    vist_ = t.vist;
}

void TSpilForloeb::GendanNu(const TSpilTilstand& t)
{
    const TSpilTilstand foer = Nu();
    SaetNu(t);
    Vis(foer);
    // The timers are touched only after Vis() has succeeded, so a failed restore leaves them as
    // they were. The snapshot holds intervals but no elapsed time, so a restored phase starts from
    // its beginning.
    annonceTimer_.Stop();
    spilTimer_.Stop();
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
    // While a question is unfolding there is no undo; it is possible again once the verdict is
    // awaited.
    return !historik_.empty() && Fase() != TFase::Spoergsmaal;
}

void TSpilForloeb::Fortryd()
{
    if (iGang_ || !KanFortryde())
        return;
    const TIGang iGang(iGang_);
    GendanNu(historik_.back()); // a picture that cannot be loaded keeps the verdict where it is
    historik_.pop_back();
    Gem(); // the kept game follows it back
}

} // namespace game
