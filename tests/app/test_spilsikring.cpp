// The host's safety net through the real windows: "Fortryd sidste svar" gives back both windows
// exactly as they were before a verdict, one verdict after another, across the second round's
// start and the end of the game; the game kept in the settings folder brings a new set of windows
// back to the same moment after a restart, and goes away when a game ends normally.

#include "appfixture.h"

#include "game/core/gemtspil.h"
#include "platform/core/files.h"
#include "platform/core/random.h"
#include "platform/core/spoerg.h"
#include "quiz/portraet.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

using platform::TScriptedRandom;

namespace {

// Both windows as the host and the room see them, and the game behind them.
struct TBillede {
    QImage panel, braet;
    game::TSpilTilstand tilstand;
};

} // namespace

class SafetyNet : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        platform::SetQuestionHandler([this](const QString& tekst, platform::TStandardSvar) {
            asked.push_back(tekst);
            return svarJa;
        });
    }
    void TearDown() override
    {
        platform::SetQuestionHandler({});
        AppFixture::TearDown();
    }

    QPushButton* Button(const QString& name) { return OnPanel<QPushButton>(name); }
    QString Fil() const { return game::SpilTilstandSti(dataDir + "/Egenskaber"); }

    TBillede Nu()
    {
        platform::RunIdleUpdates();
        return {m->grab().toImage(), Board()->grab().toImage(), forms->Forloeb().Tilstand()};
    }

    void ErSom(const TBillede& b)
    {
        const TBillede nu = Nu();
        EXPECT_TRUE(nu.tilstand == b.tilstand);
        EXPECT_TRUE(nu.panel == b.panel);
        EXPECT_TRUE(nu.braet == b.braet);
    }

    // The host takes back the last verdict; the command must be enabled for it.
    void Fortryd()
    {
        platform::RunIdleUpdates();
        EXPECT_TRUE(Act("aFortryd")->Execute());
    }

    // A new game; with annonceret the five seconds of the announcement have passed.
    void Start(bool annonceret = true)
    {
        ScriptGame("Danmark rundt", "Anna", "Bo");
        TScriptedRandom coin({0});
        Act("aSelectQuiz")->Execute();
        if (annonceret)
            m->TimerTimer();
    }

    // Person `felt` up to the prompt, with question draw spmDraw and the person's formulation
    // svarNo; what stands then is kept in `foer` when given. Then the verdict.
    void Turn(int felt, int spmDraw, int svarNo, bool enig, std::vector<TBillede>* foer = nullptr)
    {
        TScriptedRandom rnd;
        TilDommen(rnd, felt, spmDraw, svarNo);
        ASSERT_TRUE(rnd.Empty());
        if (foer)
            foer->push_back(Nu());
        platform::RunIdleUpdates();
        Button(enig ? "ButtonEnig" : "ButtonUenig")->click();
    }

    // Round 1 won by Anna's row 1-2-3 (Bo misjudges 7 on the way), round 2 by Bo's row 1-2-3.
    // After the round is won the host starts the second round, unless videre is false.
    static constexpr int kTraek = 10;
    static constexpr int kRunde1Vundet = 4;
    void Traek(int k, std::vector<TBillede>* foer = nullptr, bool videre = true)
    {
        struct T {
            int felt, spm, svarNo;
            bool enig;
        };
        static const T traek[kTraek] = {{1, 0, 1, true}, {4, 1, 1, true}, {2, 2, 1, true}, {7, 3, 2, true}, {3, 4, 1, true},
                                        {1, 0, 1, true}, {4, 1, 1, true}, {2, 2, 1, true}, {5, 3, 1, true}, {3, 4, 1, true}};
        Turn(traek[k].felt, traek[k].spm, traek[k].svarNo, traek[k].enig, foer);
        if (k == kRunde1Vundet && videre)
            StartRunde2();
    }

    void StartRunde2()
    {
        platform::RunIdleUpdates();
        EXPECT_TRUE(Act("aStartRunde2")->Execute());
    }

    // A new set of windows on the same data folder, as after a restart.
    void Genstart()
    {
        forms.reset();
        forms.emplace(dataDir);
        m = forms->mainform();
        m->show();
        forms->TilbydGenoptagelse();
        platform::RunIdleUpdates();
    }

    bool svarJa = true;
    std::vector<QString> asked;
};

// Guards against a take-back that leaves anything of the verdict behind on either window (a
// square, a mirror letter, a score, a line, the question display, the verdict buttons), or that
// cannot cross the start of the second round or the end of the game.
TEST_F(SafetyNet, EachVerdictIsTakenBackToExactlyWhatBothWindowsShowedBeforeIt)
{
    Start();
    std::vector<TBillede> foer;
    for (int k = 0; k < kTraek; ++k) {
        SCOPED_TRACE(k);
        Traek(k, &foer, false);
        Fortryd();
        ErSom(foer.back());
        EXPECT_TRUE(Button("ButtonEnig")->isEnabled());
        EXPECT_TRUE(Board()->findChild<QWidget*>("showSpmForm")->isVisible());
        Button("ButtonEnig")->click(); // the same verdict again
        if (k == kRunde1Vundet)
            StartRunde2();
    }
    Shot("fortryd-slut");
    ASSERT_FALSE(m->quizOn());
    EXPECT_EQ(OnBoard("spilInfo2")->text(), "Hvem vandt?");

    // Back from the end of the game to the first verdict, one after another.
    for (int k = kTraek - 1; k >= 0; --k) {
        SCOPED_TRACE(k);
        Fortryd();
        ErSom(foer[std::size_t(k)]);
        EXPECT_EQ(OnBoard("quiznavnLabel")->text(), k >= 5 ? "Runde2\\Danmark rundt" : "Danmark rundt");
    }
    Shot("fortryd-foerste");
    platform::RunIdleUpdates();
    EXPECT_FALSE(Act("aFortryd")->isEnabled());
    EXPECT_TRUE(messages.Shown.empty());
}

// Guards against taking back while a question unfolds (the phases would run on over a board
// taken back), while a quiz is authored, after the host ended the game, or into an earlier game.
TEST_F(SafetyNet, TakingBackIsEnabledOnlyWhenAVerdictOfThisGameCanBeTakenBack)
{
    auto* fortryd = Act("aFortryd");
    auto enabled = [&] {
        platform::RunIdleUpdates();
        return fortryd->isEnabled();
    };
    EXPECT_FALSE(enabled()) << "no game";
    Start();
    EXPECT_FALSE(enabled()) << "a new game, nothing judged";
    Traek(0);
    EXPECT_TRUE(enabled()) << "after a verdict";
    forms->SetNewOn(true);
    EXPECT_FALSE(enabled()) << "while a quiz is authored";
    forms->SetNewOn(false);
    TScriptedRandom rnd({1});
    Button("delBut4")->click();
    EXPECT_FALSE(enabled()) << "while the question unfolds";
    for (int v : {0, 1, 2, 0})
        rnd.Push(v);
    m->spilTimerTimer();
    m->spilTimerTimer();
    EXPECT_FALSE(enabled()) << "still unfolding";
    m->spilTimerTimer();
    EXPECT_TRUE(enabled()) << "the prompt is shown";
    Act("aEndQuiz")->Execute();
    EXPECT_FALSE(enabled()) << "the game was ended";

    Start();
    Traek(0);
    ASSERT_TRUE(enabled());
    Act("aEndQuiz")->Execute();
    Start();
    EXPECT_FALSE(enabled()) << "a new game after one with verdicts";
}

// Guards against a command the host cannot find where the others are, or that does not look like
// them.
TEST_F(SafetyNet, TheCommandEndsTheQuizMenuWithItsPictureHintAndShortcut)
{
    QMenu* quiz = Menu("Quiz");
    ASSERT_NE(quiz, nullptr);
    const QList<QAction*> items = quiz->actions();
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items[items.size() - 2], Act("aFortryd"));
    EXPECT_TRUE(items[items.size() - 3]->isSeparator());
    EXPECT_EQ(items.back(), Act("aStartRunde2")); // the last one added
    EXPECT_EQ(Act("aFortryd")->text(), "Fortryd sidste svar");
    EXPECT_EQ(Act("aFortryd")->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(Act("aFortryd")->Hint(), "Fortryd sidste svar: Ctrl+Z");
    EXPECT_FALSE(Act("aFortryd")->icon().isNull());
}

// Guards against a resumed game that differs from the one cut off in anything the windows show
// or the rules hold, at the start of a game, in the first round and in the second, and against
// losing the verdicts given before the restart: the last of them, clicked by mistake just before
// the crash, can still be taken back, also over the start of the second round.
TEST_F(SafetyNet, AGameCutOffIsPickedUpInANewSetOfWindowsExactlyWhereItStood)
{
    for (int k : {0, 2, 5, 8}) {
        SCOPED_TRACE(k);
        asked.clear();
        Start(k > 0); // k = 0: cut off before the announcement, which comes again after the restart
        std::vector<TBillede> foerDom;
        for (int i = 0; i < k; ++i)
            Traek(i, &foerDom);
        const TBillede foer = Nu();
        const auto gemt = game::LaesSpilTilstand(platform::ReadWholeFile(Fil()));
        ASSERT_TRUE(gemt.has_value());
        EXPECT_TRUE(*gemt == foer.tilstand);

        Genstart(); // the windows go without a word, as in a crash
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_TRUE(asked[0].contains("Quiz: \"Danmark rundt\"" + QString(k >= 5 ? " (runde 2)" : "")));
        EXPECT_TRUE(asked[0].contains(QString("Anna: %1 point").arg(foer.tilstand.Spil.Point[1])));
        ASSERT_TRUE(m->quizOn());
        ErSom(foer);
        if (k == 5)
            Shot("genoptaget-runde2");

        // The verdicts before the restart can be taken back, and it plays on from there.
        ASSERT_EQ(forms->Forloeb().AntalFortrydelser(), k);
        if (k > 0) {
            Fortryd();
            ErSom(foerDom.back());
            Genstart(); // the take-back is kept too
            ErSom(foerDom.back());
            platform::RunIdleUpdates();
            Button("ButtonEnig")->click(); // the verdict given again
            if (k - 1 == kRunde1Vundet)
                StartRunde2();
            ErSom(foer);
        }
        Traek(k);
        EXPECT_EQ(forms->Forloeb().AntalFortrydelser(), k + 1);
        Act("aEndQuiz")->Execute();
    }
    EXPECT_TRUE(messages.Shown.empty());
}

// Guards against a game cut off while the board showed the won first round coming back as a
// first round that plays on, or without its line and the host's cue.
TEST_F(SafetyNet, AGameCutOffWhileTheBoardWaitsForTheSecondRoundWaitsAgain)
{
    Start();
    for (int k = 0; k <= kRunde1Vundet; ++k)
        Traek(k, nullptr, false);
    ASSERT_TRUE(forms->VenterRunde2());
    const TBillede foer = Nu();
    Genstart();
    ASSERT_EQ(asked.size(), 1u);
    ErSom(foer);
    EXPECT_TRUE(forms->VenterRunde2());
    EXPECT_TRUE(OnBoard<QWidget>("stribe")->isVisibleTo(Board()));
    EXPECT_EQ(OnPanel<QLabel>("infoLinje")->text(), "Tryk Enter for runde 2");
    StartRunde2();
    EXPECT_EQ(OnBoard("quiznavnLabel")->text(), "Runde2\\Danmark rundt");
    EXPECT_EQ(OnBoard("spilInfo1")->text(), "Bo skal vælge en person.");
    EXPECT_TRUE(messages.Shown.empty());
}

// Guards against a kept game that outlives the game it belongs to, and against losing it when
// the program is merely closed during a game.
TEST_F(SafetyNet, TheKeptGameGoesWhenAGameEndsNormallyAndStaysWhenTheProgramCloses)
{
    Start();
    EXPECT_TRUE(QFile::exists(Fil())) << "kept from the start of the round";
    Traek(0);
    Act("aEndQuiz")->Execute();
    EXPECT_FALSE(QFile::exists(Fil())) << "ended by the host";

    Start();
    for (int k = 0; k < kTraek - 1; ++k)
        Traek(k);
    EXPECT_TRUE(QFile::exists(Fil()));
    Traek(kTraek - 1);
    EXPECT_FALSE(m->quizOn());
    EXPECT_FALSE(QFile::exists(Fil())) << "the game is over";
    Fortryd();
    EXPECT_TRUE(QFile::exists(Fil())) << "the last verdict was taken back: the game runs again";

    m->close();
    EXPECT_TRUE(QFile::exists(Fil())) << "closed during a game";
}

// Guards against resuming when the host says no, or on a quiz that changed, and against a crash
// or a question on a damaged file; each is told once and the file goes.
TEST_F(SafetyNet, AKeptGameIsRemovedWhenDeclinedAndRefusedWithAMessageWhenItCannotBeUsed)
{
    Start();
    Traek(0);
    svarJa = false;
    Genstart();
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_FALSE(m->quizOn());
    EXPECT_FALSE(QFile::exists(Fil())) << "Nej";

    struct Case {
        const char* what;
        std::function<void()> aendr;
        QString besked;
    };
    const std::vector<Case> cases = {
        {"the quiz was changed",
         [this] {
             quiz::TNifelt kb;
             quiz::LaesQuizFil(QuizFil("Danmark rundt"), kb);
             kb.Spm[12] = QString("Et nyt spørgsmål?");
             quiz::SkrivQuizFil(QuizFil("Danmark rundt"), kb);
         },
         "Det afbrudte spil med quizen \"Danmark rundt\" kan ikke genoptages:\rquizen er ændret, siden spillet blev afbrudt."},
        {"the file is cut short",
         [this] { platform::WriteWholeFileAtomic(Fil(), platform::ReadWholeFile(Fil()).left(100)); },
         "Et afbrudt spil kan ikke genoptages:\rfilen med spillets tilstand er beskadiget."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray quiz = platform::ReadWholeFile(QuizFil("Danmark rundt"));
        Start();
        Traek(0);
        c.aendr();
        asked.clear();
        messages.Shown.clear();
        svarJa = true;
        Genstart();
        EXPECT_TRUE(asked.empty());
        EXPECT_EQ(messages.Infos(), std::vector<QString>{c.besked});
        EXPECT_FALSE(m->quizOn());
        EXPECT_FALSE(QFile::exists(Fil()));
        platform::WriteWholeFileAtomic(QuizFil("Danmark rundt"), quiz);
    }
}

// Guards against an error box at every verdict of a show when the settings folder cannot be
// written, and against the game stopping because of it.
TEST_F(SafetyNet, AKeptGameThatCannotBeWrittenIsToldOnceAndTheGamePlaysOn)
{
    ASSERT_TRUE(QDir(dataDir + "/Egenskaber").removeRecursively());
    QFile blokerer(dataDir + "/Egenskaber"); // a file where the folder should be
    ASSERT_TRUE(blokerer.open(QIODevice::WriteOnly));
    blokerer.close();
    Start();
    Traek(0);
    Traek(1);
    ASSERT_EQ(messages.Infos().size(), 1u);
    EXPECT_TRUE(messages.Infos()[0].startsWith("Spillet kunne ikke gemmes, så det kan ikke fortsættes, hvis Nifelt stopper:\r"));
    EXPECT_TRUE(m->quizOn());
    EXPECT_EQ(m->Spil().FeltValue[4], 2);
    Fortryd(); // taking back does not need the file
    EXPECT_EQ(m->Spil().FeltValue[4], 0);
}

// Guards against a kept game that can never be continued because the portrait of the person last
// asked was renamed or removed after the crash: it is looked up again as the board looks it up,
// and without any picture the game goes on without it, told once.
TEST_F(SafetyNet, AKeptGameIsPickedUpWhenThePortraitOfThePersonLastAskedIsRenamedOrGone)
{
    quiz::TNifelt kb;
    quiz::LaesQuizFil(QuizFil("Danmark rundt"), kb);
    const QString person = kb.Personer[1].Str();
    const QString personDir = dataDir + "/Personer";
    const QString portraet = quiz::PortraetFil(personDir, person);
    ASSERT_TRUE(QFileInfo(portraet).isFile());
    const QByteArray billede = platform::ReadWholeFile(portraet);
    struct Case {
        const char* what;
        const char* nyEndelse; // nullptr: removed
        std::vector<QString> beskeder;
    };
    const Case cases[] = {
        {"renamed to another kind", "png", {}},
        {"removed", nullptr,
         {person + " har ikke længere et billede i mappen \"" + personDir + "\", så spillet fortsætter uden billedet."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        Traek(0); // person 1 was asked last
        ASSERT_TRUE(QFile::remove(portraet));
        if (c.nyEndelse)
            platform::WriteWholeFileAtomic(personDir + "/" + person + "." + c.nyEndelse, billede);
        asked.clear();
        messages.Shown.clear();
        svarJa = true;
        Genstart();
        EXPECT_EQ(asked.size(), 1u);
        EXPECT_TRUE(m->quizOn());
        EXPECT_EQ(messages.Infos(), c.beskeder);
        EXPECT_TRUE(messages.Errors().empty()) << messages.Errors().front().toStdString();
        EXPECT_EQ(m->Spil().FeltValue[1], 1);
        Traek(1); // and the game goes on
        EXPECT_EQ(m->Spil().FeltValue[4], 2);
        EXPECT_TRUE(messages.Errors().empty());
        Act("aEndQuiz")->Execute();
        if (c.nyEndelse) {
            ASSERT_TRUE(QFile::remove(personDir + "/" + person + "." + c.nyEndelse));
        }
        platform::WriteWholeFileAtomic(portraet, billede);
    }
}
