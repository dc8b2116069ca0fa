// A game's whole state without windows: taking back verdicts one by one, across the start of the
// second round and the end of the game; the kept game's file read back as it was written, and
// files that are damaged, foreign or of a changed quiz refused.

#include "game/core/forloeb.h"
#include "game/core/gemtspil.h"
#include "optagere.h"
#include "platform/core/files.h"
#include "platform/core/messages.h"
#include "platform/core/random.h"
#include "quiz/quizstore.h"
#include "tests/quiz/quizdata.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

using namespace game;
using platform::TScriptedRandom;

namespace {

// A game of "Dyr" (with a second round) between Anna, who gets the cross, and Bo.
class GameState : public ::testing::Test {
protected:
    GameState()
    {
        EXPECT_TRUE(QDir(data.path()).mkpath("Spil/Runde2"));
        EXPECT_TRUE(QDir(data.path()).mkpath("Egenskaber"));
        spilDir = data.path() + "/Spil";
        optDir = data.path() + "/Egenskaber";
        store.spilDir = spilDir;
        Save("Runde2\\Dyr", testdata::FuldQuiz(2));
        Save("Dyr", testdata::FuldQuiz(1));
        quiz::TNifelt fugle = testdata::FuldQuiz(1);
        fugle.Spm[1] = QString("Hvor bor mågen?");
        Save("Fugle", fugle);
        store.KbFilnavn = "Dyr";
    }

    void Save(const QString& navn, const quiz::TNifelt& kb)
    {
        store.KbFilnavn = navn;
        store.gemKb(kb);
    }

    void Start()
    {
        store.KbFilnavn = "Dyr";
        ASSERT_TRUE(flow.HentQuiz());
        TScriptedRandom coin({0});
        flow.NytSpil("Anna", "Bo");
        flow.TimerTimer();
    }

    // What the stand-in windows show, as text.
    QStringList Vinduer() const
    {
        QStringList v{braet.info1, braet.info2, braet.pointLabel, braet.svarLabel, braet.quiznavn};
        v << QStringList(braet.memo.begin(), braet.memo.end());
        v << QStringList(braet.tabel.begin(), braet.tabel.end());
        for (const auto& [felt, mark] : braet.marks)
            v << QString("mark %1=%2").arg(felt).arg(mark);
        v << QStringList(panel.tabel.begin(), panel.tabel.end()) << QStringList(panel.mirror.begin(), panel.mirror.end());
        v << panel.spm << panel.svar << QString::number(panel.dom);
        v << spm.overskrift << spm.spm << spm.svar << spm.prompt << spm.billede << QString::number(spm.synlig);
        v << QStringList(spm.svarmuligheder.begin(), spm.svarmuligheder.end());
        return v;
    }

    struct Foer {
        TSpilTilstand tilstand;
        QStringList vinduer;
    };

    // One turn up to the verdict, with the person's formulation svarNo; then, given a list,
    // what stands just before the verdict is kept in it before the verdict is given.
    void Turn(int felt, int spmDraw, int svarNo, bool enig, std::vector<Foer>* foer = nullptr)
    {
        gametest::TilDommen(flow, felt, spmDraw, svarNo);
        ASSERT_EQ(flow.Fase(), TFase::VenterDom);
        if (foer)
            foer->push_back({flow.Tilstand(), Vinduer()});
        flow.Dom(enig);
    }

    // The first round won by Anna's row 1-2-3, the second by Bo's row 1-2-3, with a wrong verdict
    // and a square left free on the way. The board waiting for the second round is kept in
    // venter, given one.
    void HeleSpillet(std::vector<Foer>* foer, TSpilTilstand* venter = nullptr)
    {
        Turn(1, 0, 1, true, foer); // Anna 1
        Turn(4, 1, 1, true, foer); // Bo 4
        Turn(2, 2, 1, true, foer); // Anna 2
        Turn(7, 3, 2, true, foer); // Bo agrees with a wrong answer: 7 to Anna
        Turn(3, 4, 1, true, foer); // Anna 3: a row; the board waits for the host
        EXPECT_EQ(flow.Fase(), TFase::VenterRunde2);
        if (venter)
            *venter = flow.Tilstand();
        flow.StartRunde2();
        Turn(1, 0, 1, true, foer); // Bo 1
        Turn(4, 1, 1, true, foer); // Anna 4
        Turn(2, 2, 1, true, foer); // Bo 2
        Turn(5, 3, 1, true, foer); // Anna 5
        Turn(3, 4, 1, true, foer); // Bo 3: a row ends the game
    }

    QTemporaryDir data;
    QString spilDir, optDir;
    quiz::QuizStore store;
    gametest::Braet braet;
    gametest::Panel panel;
    gametest::Spm spm;
    TManuelTimer annonce, fase;
    TSpilForloeb flow{store, {braet, panel, spm}, annonce, fase, "/portraetter", [] { return 5000; }};
    platform::TMessageRecorder messages;
};

} // namespace

// Guards against a take-back that misses part of the game (a point, a square, the round, the quiz
// record, a line of the information list) or stops at the start of a round or at the end.
TEST_F(GameState, VerdictsAreTakenBackOneByOneToTheFirstAcrossTheSecondRoundAndTheEnd)
{
    Start();
    std::vector<Foer> foer;
    HeleSpillet(&foer);
    ASSERT_FALSE(flow.quizOn());
    ASSERT_EQ(foer.size(), 10u);
    ASSERT_EQ(flow.AntalFortrydelser(), 10);

    for (int k = int(foer.size()) - 1; k >= 0; --k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(flow.KanFortryde());
        flow.Fortryd();
        EXPECT_TRUE(flow.Tilstand() == foer[std::size_t(k)].tilstand);
        EXPECT_EQ(Vinduer(), foer[std::size_t(k)].vinduer);
        EXPECT_EQ(flow.Fase(), TFase::VenterDom);
        EXPECT_EQ(store.KbFilnavn, k >= 5 ? "Runde2\\Dyr" : "Dyr");
        EXPECT_EQ(store.Kb.Runde, k >= 5 ? 2 : 1);
    }
    EXPECT_FALSE(flow.KanFortryde());

    // Played again from the first verdict, the game comes out as before.
    flow.Dom(true);
    std::vector<Foer> igen;
    Turn(4, 1, 1, true, &igen);
    EXPECT_TRUE(igen[0].tilstand == foer[1].tilstand);
    EXPECT_TRUE(messages.Shown.empty());
}

// Guards against a take-back that is offered while a question unfolds, or that survives the end of
// a game by the host or the start of a new one.
TEST_F(GameState, TakingBackIsPossibleFromTheFirstVerdictUntilTheGameIsEndedOrANewOneStarts)
{
    Start();
    EXPECT_FALSE(flow.KanFortryde()); // nothing judged yet
    Turn(1, 0, 1, true);
    EXPECT_TRUE(flow.KanFortryde());
    TScriptedRandom rnd({1});
    flow.spilSpil(2);
    EXPECT_FALSE(flow.KanFortryde()); // the question unfolds
    flow.AfslutSpil();
    EXPECT_FALSE(flow.KanFortryde());
    flow.Fortryd(); // does nothing
    EXPECT_FALSE(flow.quizOn());

    Start();
    Turn(1, 0, 1, true);
    Start();
    EXPECT_EQ(flow.AntalFortrydelser(), 0);
}

namespace {

// The file image of an earlier version, of a game that does not wait for the second round and
// has no verdicts before: without the wait and the winning line (13 bytes, all zero here), in the
// first version also without the count of the verdicts before; with its version number and digest.
QByteArray TidligereVersion(const QByteArray& udenHistorik, int version)
{
    const QByteArray hoved = "Nifelt spiltilstand\n";
    constexpr int digest = 32, antal = 4, venter = 1 + 3 * 4;
    EXPECT_EQ(udenHistorik.mid(udenHistorik.size() - digest - antal - venter, venter + antal), QByteArray(venter + antal, '\0'));
    QByteArray b = udenHistorik.left(udenHistorik.size() - digest - antal - venter);
    if (version >= 2)
        b += QByteArray(antal, '\0');
    b.replace(hoved.size(), 4, QByteArray("\0\0\0", 3) + char(version));
    return b + QCryptographicHash::hash(b, QCryptographicHash::Sha256);
}

} // namespace

// Guards against a file image that loses or changes any part of the state.
TEST_F(GameState, TheFileImageGivesBackEveryStateOfAGame)
{
    Start();
    std::vector<Foer> foer;
    TSpilTilstand venter;
    HeleSpillet(&foer, &venter);
    foer.push_back({venter, {}});
    for (const Foer& f : foer) {
        const auto laest = LaesSpilTilstand(SkrivSpilTilstand(f.tilstand));
        ASSERT_TRUE(laest.has_value());
        EXPECT_TRUE(*laest == f.tilstand);
    }
}

// Guards against a game cut off while the board showed the won first round coming back as a
// running first round (a person could be chosen) or without its line.
TEST_F(GameState, AGameKeptWhileTheBoardWaitsForTheSecondRoundWaitsAgainWhenPickedUp)
{
    Start();
    std::vector<Foer> foer;
    TSpilTilstand venter;
    HeleSpillet(&foer, &venter);
    const auto laest = LaesSpilTilstand(SkrivSpilTilstand(venter));
    ASSERT_TRUE(laest.has_value());
    ASSERT_TRUE(laest->venterRunde2);

    flow.Gendan(*laest);
    EXPECT_EQ(flow.Fase(), TFase::VenterRunde2);
    EXPECT_EQ(braet.vist.stribe, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(braet.info1, "Runde 1 er slut!");
    EXPECT_EQ(panel.vist.panelInfo, kTrykForRunde2);
    EXPECT_TRUE(flow.PersonLaast(5));
    // Ctrl+Z takes the winning verdict back; the board no longer waits.
    flow.Fortryd();
    EXPECT_EQ(flow.Fase(), TFase::VenterDom);
    EXPECT_EQ(braet.vist.stribe, (std::array<int, 3>{}));
    flow.Dom(true);
    ASSERT_EQ(flow.Fase(), TFase::VenterRunde2);
    flow.StartRunde2();
    EXPECT_EQ(store.Kb.Runde, 2);
    EXPECT_EQ(braet.info1, "Bo skal vælge en person.");
}

// Guards against a kept game that grows without end in a round that goes on and on (questions
// come round again): the game and its file keep the last verdicts of two rounds' worth.
TEST_F(GameState, TheVerdictsThatCanBeTakenBackAreBoundedInTheGameAndItsFile)
{
    Start();
    Turn(1, 0, 1, true);
    TSpilTilstand t = flow.Tilstand();
    ASSERT_EQ(t.Historik.size(), 1u);
    const TSpilTilstand foerste = t.Historik[0];
    t.Historik.clear();
    for (int i = 0; i < kMaksFortrydelser + 6; ++i) {
        t.Historik.push_back(foerste);
        t.Historik.back().Spil.Point[1] = i; // which verdict it is
    }
    flow.Gendan(t);
    EXPECT_EQ(flow.AntalFortrydelser(), kMaksFortrydelser);
    EXPECT_EQ(flow.Tilstand().Historik.front().Spil.Point[1], 6);

    const auto laest = LaesSpilTilstand(SkrivSpilTilstand(t));
    ASSERT_TRUE(laest.has_value());
    ASSERT_EQ(laest->Historik.size(), std::size_t(kMaksFortrydelser));
    EXPECT_EQ(laest->Historik.front().Spil.Point[1], 6);
    EXPECT_EQ(laest->Historik.back().Spil.Point[1], kMaksFortrydelser + 5);

    // One more verdict lets the oldest go.
    Turn(2, 1, 1, true);
    EXPECT_EQ(flow.AntalFortrydelser(), kMaksFortrydelser);
    EXPECT_EQ(flow.Tilstand().Historik.front().Spil.Point[1], 7);
}

// Guards against a crash or a wrong game from a file that is not a sound kept game of the quiz
// as it is now, and against an offer that names the wrong quiz or score.
TEST_F(GameState, AKeptGameIsOfferedOnlyWhenItsFileIsSoundAndItsQuizUnchanged)
{
    Start();
    Turn(1, 0, 1, true);
    Turn(4, 1, 2, true); // Bo agrees with a wrong answer: 4 to Anna
    const TSpilTilstand god = flow.Tilstand();
    const QByteArray billede = SkrivSpilTilstand(god);
    const auto med = [&](const std::function<void(TSpilTilstand&)>& aendr) {
        TSpilTilstand t = god;
        aendr(t);
        return SkrivSpilTilstand(t);
    };
    QByteArray vendt = billede;
    vendt[vendt.size() / 2] = char(vendt[vendt.size() / 2] ^ 0x20);

    const QString beskadiget = "Et afbrudt spil kan ikke genoptages:\rfilen med spillets tilstand er beskadiget.";
    const QString tilbud = "Et spil blev ikke spillet færdigt, sidst Nifelt kørte.\r\rQuiz: \"Dyr\"\rAnna: 8 point\rBo: 0 point\r\r"
                           "Vil du fortsætte spillet?";
    ASSERT_EQ(god.Historik.size(), 2u);
    const auto omdoeb = [](TSpilTilstand& t, const QString& navn) {
        t.KbFilnavn = navn;
        for (TSpilTilstand& h : t.Historik)
            h.KbFilnavn = navn;
    };
    TSpilTilstand udenHistorik = god;
    udenHistorik.Historik.clear();
    struct Case {
        const char* what;
        QByteArray fil;
        TGemtSpil::TArt art;
        QString tekst;
    };
    const std::vector<Case> cases = {
        {"sound", billede, TGemtSpil::TArt::Tilbud, tilbud},
        {"empty", QByteArray(), TGemtSpil::TArt::Afvist, beskadiget},
        {"cut short", billede.left(billede.size() - 40), TGemtSpil::TArt::Afvist, beskadiget},
        {"one byte changed", vendt, TGemtSpil::TArt::Afvist, beskadiget},
        {"another program's file", "Nifelt spiltilstand\nnoget helt andet", TGemtSpil::TArt::Afvist, beskadiget},
        {"turn 7", med([](TSpilTilstand& t) { t.Spil.Tur = 7; }), TGemtSpil::TArt::Afvist, beskadiget},
        {"square value 9", med([](TSpilTilstand& t) { t.Spil.FeltValue[5] = 9; }), TGemtSpil::TArt::Afvist, beskadiget},
        {"negative points", med([](TSpilTilstand& t) { t.Spil.Point[2] = -4; }), TGemtSpil::TArt::Afvist, beskadiget},
        {"question 13", med([](TSpilTilstand& t) { t.Spil.spmNummer = 13; }), TGemtSpil::TArt::Afvist, beskadiget},
        {"no game running", med([](TSpilTilstand& t) { t.quizOn = false; }), TGemtSpil::TArt::Afvist, beskadiget},
        {"portrait outside the folder", med([](TSpilTilstand& t) { t.vist.portraet = "../../hemmelig.bmp"; }),
         TGemtSpil::TArt::Afvist, beskadiget},
        {"round 2 record under a first round's name", med([](TSpilTilstand& t) { t.Kb.Runde = 2; }),
         TGemtSpil::TArt::Afvist, beskadiget},
        {"another quiz's name", med([&](TSpilTilstand& t) { omdoeb(t, "Fugle"); }), TGemtSpil::TArt::Afvist,
         "Det afbrudte spil med quizen \"Fugle\" kan ikke genoptages:\rquizen er ændret, siden spillet blev afbrudt."},
        {"a quiz that is gone", med([&](TSpilTilstand& t) { omdoeb(t, "Væk"); }), TGemtSpil::TArt::Afvist,
         "Det afbrudte spil med quizen \"Væk\" kan ikke genoptages:\rquizfilen findes ikke længere."},
        {"a name that cannot be a file", med([&](TSpilTilstand& t) { omdoeb(t, "../Dyr"); }),
         TGemtSpil::TArt::Afvist, beskadiget},
        {"a verdict before of another quiz", med([](TSpilTilstand& t) { t.Historik[0].KbFilnavn = "Fugle"; }),
         TGemtSpil::TArt::Afvist, beskadiget},
        {"a verdict before with turn 7", med([](TSpilTilstand& t) { t.Historik[1].Spil.Tur = 7; }),
         TGemtSpil::TArt::Afvist, beskadiget},
        {"a verdict before holding another quiz's record", med([](TSpilTilstand& t) { t.Historik[0].Kb.Spm[1] = QString("Hvor bor mågen?"); }),
         TGemtSpil::TArt::Afvist, beskadiget},
        {"a verdict before from the second round in the first",
         med([](TSpilTilstand& t) { t.Historik[0].KbFilnavn = "Runde2\\Dyr"; t.Historik[0].Kb.Runde = 2; }),
         TGemtSpil::TArt::Afvist, beskadiget},
        {"a winning line through square 10", med([](TSpilTilstand& t) { t.vist.stribe = {4, 7, 10}; }),
         TGemtSpil::TArt::Afvist, beskadiget},
        {"waiting for the second round while a question unfolds",
         med([](TSpilTilstand& t) { t.venterRunde2 = t.spmKoerer = true; }), TGemtSpil::TArt::Afvist, beskadiget},
        {"waiting for a second round in the second round",
         med([](TSpilTilstand& t) {
             t.Historik.clear();
             t.KbFilnavn = "Runde2\\Dyr";
             t.Kb = testdata::FuldQuiz(2);
             t.venterRunde2 = true;
         }),
         TGemtSpil::TArt::Afvist, beskadiget},
        {"the first version, without the verdicts before", TidligereVersion(SkrivSpilTilstand(udenHistorik), 1),
         TGemtSpil::TArt::Tilbud, tilbud},
        {"the second version, without the wait for the second round", TidligereVersion(SkrivSpilTilstand(udenHistorik), 2),
         TGemtSpil::TArt::Tilbud, tilbud},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::WriteWholeFileAtomic(SpilTilstandSti(optDir), c.fil);
        const TGemtSpil fund = FindGemtSpil(optDir, spilDir);
        EXPECT_EQ(fund.Art, c.art);
        EXPECT_EQ(fund.Tekst, c.tekst);
        if (c.art == TGemtSpil::TArt::Tilbud) {
            EXPECT_TRUE(fund.Tilstand == (c.fil == billede ? god : udenHistorik));
        }
    }

    FjernSpilTilstand(optDir);
    EXPECT_EQ(FindGemtSpil(optDir, spilDir).Art, TGemtSpil::TArt::Intet);
}

// Guards against a kept game whose fields each lie in their range but contradict each other (a
// verdict pending on no square or no question, a question running without one): picked up, it
// would give points for nothing or raise an error at every tick.
TEST_F(GameState, AKeptGameWhoseFieldsContradictEachOtherIsDamaged)
{
    Start();
    Turn(1, 0, 1, true);
    Turn(4, 1, 2, true);
    // The moment before Bo's verdict, as if the program had stopped there: a sound state.
    TSpilTilstand venter = flow.Tilstand().Historik[1];
    venter.Historik = {flow.Tilstand().Historik[0]};
    ASSERT_TRUE(venter.venterDom);
    const int felt = venter.Spil.FeltNummer;
    TSpilTilstand koerer = venter; // the question of that turn unfolding, its answer not drawn yet
    koerer.venterDom = false;
    koerer.spmKoerer = true;
    koerer.timerCount = 1;
    koerer.spmInterval = 5000;
    const auto fra = [](const TSpilTilstand& start, const std::function<void(TSpilTilstand&)>& aendr) {
        TSpilTilstand t = start;
        aendr(t);
        return t;
    };
    struct Case {
        const char* what;
        TSpilTilstand tilstand;
        bool sund;
    };
    const Case cases[] = {
        {"a verdict pending", venter, true},
        {"a question running", koerer, true},
        {"a verdict pending on square 0", fra(venter, [](TSpilTilstand& t) { t.Spil.FeltNummer = 0; }), false},
        {"a verdict pending on question 0", fra(venter, [](TSpilTilstand& t) { t.Spil.spmNummer = 0; }), false},
        {"a verdict pending on a question not asked", fra(venter, [](TSpilTilstand& t) { t.Spil.SpmAnvendt[t.Spil.spmNummer] = false; }), false},
        {"a verdict pending on a square taken", fra(venter, [felt](TSpilTilstand& t) { t.Spil.FeltValue[felt] = 1; }), false},
        {"a verdict pending on no answer", fra(venter, [](TSpilTilstand& t) { t.Spil.svarNo = 0; }), false},
        {"a verdict pending before the prompt", fra(venter, [](TSpilTilstand& t) { t.timerCount = 1; }), false},
        {"a question running on question 0", fra(koerer, [](TSpilTilstand& t) { t.Spil.spmNummer = 0; }), false},
        {"a question running on square 0", fra(koerer, [](TSpilTilstand& t) { t.Spil.FeltNummer = 0; }), false},
        {"a question running with no interval", fra(koerer, [](TSpilTilstand& t) { t.spmInterval = 0; }), false},
        {"a question running past its phases", fra(koerer, [](TSpilTilstand& t) { t.timerCount = 3; }), false},
        {"a question running and a verdict pending", fra(koerer, [](TSpilTilstand& t) { t.venterDom = true; }), false},
        {"a question running during the announcement", fra(koerer, [](TSpilTilstand& t) { t.annoncering = true; }), false},
        {"a verdict before pending on square 0", fra(venter, [](TSpilTilstand& t) { t.Historik[0].Spil.FeltNummer = 0; }), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::WriteWholeFileAtomic(SpilTilstandSti(optDir), SkrivSpilTilstand(c.tilstand));
        EXPECT_EQ(SpilTilstandGyldig(c.tilstand), c.sund);
        const TGemtSpil fund = FindGemtSpil(optDir, spilDir);
        EXPECT_EQ(fund.Art, c.sund ? TGemtSpil::TArt::Tilbud : TGemtSpil::TArt::Afvist);
        if (!c.sund) {
            EXPECT_EQ(fund.Tekst, "Et afbrudt spil kan ikke genoptages:\rfilen med spillets tilstand er beskadiget.");
        }
    }
}

// Guards against a second round picked up whose verdicts of the first round, taken back, would be
// judged against a record that is not the quiz's: the first round's file must hold it.
TEST_F(GameState, AKeptSecondRoundWhoseFirstRoundVerdictsHoldAnotherRecordIsRefused)
{
    Start();
    std::vector<Foer> foer;
    for (int i = 0; i < 5; ++i)
        Turn(std::array{1, 4, 2, 7, 3}[std::size_t(i)], i, i == 3 ? 2 : 1, true);
    flow.StartRunde2();
    Turn(1, 0, 1, true); // the first verdict of the second round
    TSpilTilstand t = flow.Tilstand();
    ASSERT_EQ(t.Kb.Runde, 2);
    ASSERT_EQ(t.Historik.front().Kb.Runde, 1);
    GemSpilTilstand(optDir, t);
    ASSERT_EQ(FindGemtSpil(optDir, spilDir).Art, TGemtSpil::TArt::Tilbud);
    t.Historik.front().Kb.Spm[1] = QString("Hvor bor mågen?");
    GemSpilTilstand(optDir, t);
    const TGemtSpil fund = FindGemtSpil(optDir, spilDir);
    EXPECT_EQ(fund.Art, TGemtSpil::TArt::Afvist);
    EXPECT_EQ(fund.Tekst, "Det afbrudte spil med quizen \"Dyr\" (runde 2) kan ikke genoptages:\rquizen er ændret, siden spillet blev afbrudt.");
}

// Guards against a kept game that freezes or fills the memory at start-up: only a regular file of
// the size a kept game can have is read, and what a whole game of two rounds keeps fits that.
TEST_F(GameState, AKeptGameThatIsNoFileOrTooLargeIsRefusedUnreadAndARealOneFits)
{
    const QString sti = SpilTilstandSti(optDir);
    struct Case { const char* what; std::function<void()> lav; };
    const Case cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(QFile::encodeName(sti).constData(), 0600), 0); }},
        {"a link to a device", [&] { ASSERT_TRUE(QFile::link("/dev/zero", sti)); }},
        {"600 MB", [&] { platform::WriteWholeFileAtomic(sti, "x"); ASSERT_TRUE(QFile(sti).resize(600LL << 20)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(sti);
        c.lav();
        const TGemtSpil fund = FindGemtSpil(optDir, spilDir);
        EXPECT_EQ(fund.Art, TGemtSpil::TArt::Afvist);
        EXPECT_EQ(fund.Tekst, "Et afbrudt spil kan ikke genoptages:\rfilen med spillets tilstand er beskadiget.");
    }
    QFile::remove(sti);

    // Every verdict that can be taken back, each of another round's record and with the longest
    // texts on the board.
    Start();
    Turn(1, 0, 1, true);
    TSpilTilstand t = flow.Tilstand();
    const QString lang(256, QChar(u'ø'));
    for (QString* s : {&t.vist.spilInfo1, &t.vist.spilInfo2, &t.vist.overskrift, &t.vist.spm, &t.vist.svar, &t.vist.prompt})
        *s = lang;
    for (int i = 0; i < 4 * kMaksFortrydelser; ++i)
        t.vist.infoMemo << lang;
    t.Historik.assign(std::size_t(kMaksFortrydelser), t);
    for (TSpilTilstand& h : t.Historik) {
        h.Historik.clear();
        h.Kb.Runde = 1;
        h.Kb.Spm[1] = lang;
    }
    t.Kb.Runde = 2;
    EXPECT_LT(std::size_t(SkrivSpilTilstand(t).size()), kStoersteSpilTilstand);
}

// Guards against resuming a game on a quiz whose questions or answers changed since.
TEST_F(GameState, AKeptGameOfAChangedQuizIsRefused)
{
    Start();
    Turn(1, 0, 1, true);
    GemSpilTilstand(optDir, flow.Tilstand());
    ASSERT_EQ(FindGemtSpil(optDir, spilDir).Art, TGemtSpil::TArt::Tilbud);
    quiz::TNifelt aendret = testdata::FuldQuiz(1);
    aendret.Svar[3][1] = QString("Et nyt svar");
    Save("Dyr", aendret);
    const TGemtSpil fund = FindGemtSpil(optDir, spilDir);
    EXPECT_EQ(fund.Art, TGemtSpil::TArt::Afvist);
    EXPECT_EQ(fund.Tekst, "Det afbrudte spil med quizen \"Dyr\" kan ikke genoptages:\rquizen er ændret, siden spillet blev afbrudt.");
}

// Guards against the hidden files of writes cut short piling up in the settings folder, and
// against removing anything else there.
TEST_F(GameState, WhatInterruptedWritesLeftIsRemovedAndNothingElse)
{
    const QStringList filer = {".Spiltilstand.dat.a1B2c3", ".Spiltilstand.dat.abc", ".MainEgenskaber.txt.a1B2c3",
                               "Spiltilstand.dat.a1B2c3", "MainEgenskaber.txt"};
    for (const QString& f : filer)
        platform::WriteWholeFileAtomic(optDir + "/" + f, "x");
    EXPECT_EQ(FindGemtSpil(optDir, spilDir).Art, TGemtSpil::TArt::Intet);
    QStringList tilbage = QDir(optDir).entryList(QDir::Files | QDir::Hidden);
    tilbage.sort();
    EXPECT_EQ(tilbage, QStringList({".MainEgenskaber.txt.a1B2c3", ".Spiltilstand.dat.abc", "MainEgenskaber.txt",
                                    "Spiltilstand.dat.a1B2c3"}));
}
