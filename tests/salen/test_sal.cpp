// The room's rules without a network: names, joining, votes and their changes, the verdict and
// taking it back, the standings, and what a phone may see at every step of a scripted game,
// played by the real turn flow.

#include "game/core/forloeb.h"
#include "platform/core/random.h"
#include "salen/core/beskeder.h"
#include "salen/core/graenser.h"
#include "salen/core/sal.h"
#include "tests/game/optagere.h"
#include "tests/quiz/quizdata.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace salen;
using game::TFase;

namespace {

// Tokens 1, 2, 3, ... as 16 bytes, so tests can name them.
QByteArray Token(int n)
{
    // The number goes in low byte first: 300 is 0x12C, so t[0] is 0x2C and t[1] is 1. Tokens are
    // distinct for numbers up to 65535.
    QByteArray t(kTokenBytes, '\0');
    t[0] = char(n);
    t[1] = char(n >> 8);
    t[15] = 1;
    return t;
}

TSal::TTokenKilde Taeller()
{
    // The counter sits behind a shared pointer because copying a std::function copies its closure;
    // all copies then go on counting together instead of repeating tokens. The first call gives
    // Token(1).
    auto n = std::make_shared<int>(0);
    return [n] { return Token(++*n); };
}

TEST(RoomNames, AcceptsLettersDigitsSpacesAndThreeMarksUpToSixteen)
{
    struct Case {
        QString navn;
        bool gyldigt;
    };
    const Case cases[] = {
        {"Anna", true},
        {"Søren Ærø-Å", true},
        {"O'Neill Jr.", true},
        {"1234567890123456", true},
        {"12345678901234567", false},
        {"", false},
        {"<b>x</b>", false},
        {"Anna;Bo", false},
        {"a\tb", true}, // white space becomes one space
        {"a\nb", true},
        {"a\x01b", false},
        {"=1+2", false},
        {QString::fromUtf8("\xF0\x9F\x98\x80"), false},
    };
    // The name is cleaned before it is judged, which is why a tab or a line break passes. Length
    // has its edge at 16 characters: the name of 17 is refused.
    for (const Case& c : cases)
        EXPECT_EQ(TSal::GyldigtNavn(TSal::RensNavn(c.navn)), c.gyldigt) << c.navn.toStdString();
    // Spaces at the ends are dropped and inner runs shrink to one.
    EXPECT_EQ(TSal::RensNavn("  Anna   Bo "), "Anna Bo");
}

TEST(RoomCode, HasFourLettersWithoutLookAlikes)
{
    int i = 0;
    // The scripted source gives 0, 7, 14 and 21, each modulo n, so the picks are repeatable and
    // stay in the range 0 to n - 1 that the caller asked for.
    const QString kode = TSal::NyKode([&i](int n) { return (i++ * 7) % n; });
    ASSERT_EQ(kode.size(), 4);
    for (QChar c : kode)
        EXPECT_FALSE(QStringLiteral("ILOQSZBG0125689").contains(c));
    const QString tilfaeldig = TSal::NyKode(platform::Random);
    EXPECT_EQ(tilfaeldig.size(), 4);
}

TEST(RoomJoining, RefusesTakenPutOutAndInvalidNamesAndKnowsATokenAgain)
{
    // With the counting source Anna holds Token(1) and Bo Token(2), which the cases below rely on.
    TSal sal(Taeller());
    ASSERT_EQ(sal.Deltag("Anna").svar, TSal::TDeltag::Ok);
    const int bo = sal.Deltag("Bo").id;
    sal.SmidUd(bo);
    struct Case {
        QString navn;
        QByteArray token;
        TSal::TDeltag svar;
    };
    // Names are compared without regard to case or outer spaces. A guest put out stays barred by
    // name as well as by token, while a known token lets a phone back in even with an empty name.
    const Case cases[] = {
        {"anna", {}, TSal::TDeltag::Optaget},
        {" Anna ", {}, TSal::TDeltag::Optaget},
        {"BO", {}, TSal::TDeltag::Udelukket},
        {"Anna<", {}, TSal::TDeltag::Ugyldigt},
        {"", Token(1), TSal::TDeltag::Igen},     // Anna's phone, back
        {"Bo", Token(2), TSal::TDeltag::Udelukket}, // Bo's token stays out
        {"Cai", Token(99), TSal::TDeltag::Ok},   // an unknown token is a new guest
    };
    for (const Case& c : cases)
        EXPECT_EQ(sal.Deltag(c.navn, c.token).svar, c.svar) << c.navn.toStdString();
    EXPECT_EQ(sal.Deltag("", Token(1)).id, 0);
    // Anna and Cai. Refusals and returns add nobody, and Bo no longer counts.
    EXPECT_EQ(sal.AntalGaester(), 2);
    EXPECT_FALSE(TSal::Tekst(TSal::TDeltag::Optaget).isEmpty());
    EXPECT_EQ(TSal::Tekst(TSal::TDeltag::Fuld), "Salen er fuld");
}

TEST(RoomJoining, TakesTwoHundredFiftyGuestsAndRefusesTheNext)
{
    TSal sal;
    for (int i = 0; i < kMaksGaester; ++i)
        ASSERT_EQ(sal.Deltag(QStringLiteral("G%1").arg(i)).svar, TSal::TDeltag::Ok);
    EXPECT_EQ(sal.Deltag("En til").svar, TSal::TDeltag::Fuld);
    // A guest put out makes room.
    sal.SmidUd(3);
    // The name can be used now because the refusal above did not reserve it.
    EXPECT_EQ(sal.Deltag("En til").svar, TSal::TDeltag::Ok);
    // Tokens are 16 random bytes, one per guest.
    QSet<QByteArray> tokens;
    for (const TGaest& g : sal.Gaester()) {
        EXPECT_EQ(g.token.size(), kTokenBytes);
        tokens.insert(g.token);
    }
    // A set drops duplicates, so equal sizes mean that no two guests share a token.
    EXPECT_EQ(tokens.size(), int(sal.Gaester().size()));
}

// A game of "Dyr" between Anna (cross) and Bo, shown to the room as to the board.
class RoomGame : public ::testing::Test {
protected:
    // The board window, and the room shown what the board showed.
    class RumBraet : public gametest::Braet {
    public:
        // Called after the base class has recorded the picture, so braet.vist is already up to
        // date inside it. It may be empty, and a test may replace it; the replacement must then
        // call sal.Vis itself or the room sees nothing.
        std::function<void(const game::TVist&)> efter;
        void Vis(const game::TVist& v) override
        {
            gametest::Braet::Vis(v);
            if (efter)
                efter(v);
        }
    };

    RoomGame()
    {
        EXPECT_TRUE(QDir(data.path()).mkpath("Spil/Runde2"));
        store.spilDir = data.path() + "/Spil";
        store.KbFilnavn = "Dyr";
        // The quiz is saved to the temporary folder because Start loads it from there through
        // flow.HentQuiz.
        store.gemKb(testdata::FuldQuiz(1));
        // The second argument tells the room whether the answer on the board is the right one;
        // formulation number 1 is the right one. The room scores votes by this, not by the
        // contestant's verdict.
        braet.efter = [this](const game::TVist& v) { sal.Vis(v, flow.Spil().svarNo == 1); };
        for (const char* navn : {"Kim", "Lis", "Mo"})
            gaest.push_back(sal.Deltag(navn).id);
    }

    void Start()
    {
        ASSERT_TRUE(flow.HentQuiz());
        // The scripted draw makes each game begin the same way. The timer's handler is then called
        // by hand, so no test waits for real time.
        platform::TScriptedRandom coin({0});
        flow.NytSpil("Anna", "Bo");
        flow.TimerTimer();
    }

    // Takes the place in the gaest list, not a guest id: 0 is Kim, 1 is Lis and 2 is Mo. The guest
    // must still be in the room, since the result is dereferenced unchecked.
    int Point(int i) const { return sal.Gaest(gaest[std::size_t(i)])->point; }

    QTemporaryDir data;
    quiz::QuizStore store;
    RumBraet braet;
    gametest::Panel panel;
    gametest::Spm spm;
    game::TManuelTimer annonce, fase;
    // The flow is handed the store, windows and timers declared above it. Members are built in
    // order of declaration, so it has to stay below them.
    game::TSpilForloeb flow{store, {braet, panel, spm}, annonce, fase, "/p", [] { return 3000; }};
    TSal sal{Taeller()};
    std::vector<int> gaest;
};

TEST_F(RoomGame, VotesOpenAtThePromptCanChangeAndCountAtTheVerdict)
{
    Start();
    EXPECT_FALSE(sal.Stem(gaest[0], TStemme::Enig)); // no question yet
    platform::TScriptedRandom rnd({0, 0, 1, 2});
    flow.spilSpil(5);
    // Each call moves the question on one phase. The second shows the answer, so the draw for its
    // formulation must be pushed before it; the third brings the prompt, and only that opens the
    // voting.
    flow.spilTimerTimer();
    rnd.Push(0); // the right formulation
    flow.spilTimerTimer();
    EXPECT_FALSE(sal.StemmerAabne()); // the answer is shown, the prompt not yet
    flow.spilTimerTimer();
    ASSERT_TRUE(sal.StemmerAabne());
    // Kim: Uenig, then Enig; Lis: Uenig; Mo does not vote.
    struct Stem {
        int gaest;
        TStemme stemme;
    };
    // Kim's second vote replaces the first rather than adding to it, so three accepted votes end
    // as one Enig and one Uenig.
    for (const Stem s : {Stem{0, TStemme::Uenig}, Stem{1, TStemme::Uenig}, Stem{0, TStemme::Enig}})
        EXPECT_TRUE(sal.Stem(gaest[std::size_t(s.gaest)], s.stemme));
    EXPECT_EQ(sal.Enige(), 1);
    EXPECT_EQ(sal.Uenige(), 1);
    EXPECT_EQ(sal.Stemme(gaest[0]), TStemme::Enig);
    // The control panel shows the right answer on the host's request: the votes stay.
    flow.VisRigtigtSvar();
    EXPECT_EQ(sal.AntalStemmer(), 2);

    flow.Dom(true);
    EXPECT_FALSE(sal.StemmerAabne());
    EXPECT_FALSE(sal.Stem(gaest[2], TStemme::Enig));
    EXPECT_EQ(Point(0), 1);
    EXPECT_EQ(Point(1), 0);
    EXPECT_EQ(Point(2), 0);
    // The counts of the closed vote stay available after the verdict.
    EXPECT_EQ(sal.SidsteEnige(), 1);
    EXPECT_EQ(sal.SidsteUenige(), 1);
    struct Udfald {
        int gaest;
        TStemme stemme;
        bool rigtig;
        int plads;
    };
    // Kim has one point and place 1; Lis and Mo have none and share place 2. Not voting counts as
    // not right.
    for (const Udfald u : {Udfald{0, TStemme::Enig, true, 1}, Udfald{1, TStemme::Uenig, false, 2},
                           Udfald{2, TStemme::Ingen, false, 2}}) {
        const auto d = sal.Udfald(gaest[std::size_t(u.gaest)]);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->stemme, u.stemme);
        EXPECT_EQ(d->rigtig, u.rigtig);
        EXPECT_EQ(sal.Plads(gaest[std::size_t(u.gaest)]), u.plads);
    }
}

TEST_F(RoomGame, TakingBackVerdictsPutsPointsAndOpenVotesBack)
{
    Start();
    // Two turns: a wrong answer judged "Uenig" by Kim and Lis, then a right one that Mo calls wrong.
    gametest::TilDommen(flow, 1, 0, 2);
    sal.Stem(gaest[0], TStemme::Uenig);
    sal.Stem(gaest[1], TStemme::Uenig);
    flow.Dom(false);
    gametest::TilDommen(flow, 5, 1, 1);
    sal.Stem(gaest[2], TStemme::Uenig);
    sal.Stem(gaest[0], TStemme::Enig);
    flow.Dom(true);
    // Kim was right twice, by rejecting the wrong answer and accepting the right one. Lis was
    // right in the first turn only and did not vote in the second, which cost her nothing. Mo
    // rejected a right answer.
    EXPECT_EQ(Point(0), 2);
    EXPECT_EQ(Point(1), 1);
    EXPECT_EQ(Point(2), 0);

    // Undoes the latest verdict only: Kim goes from 2 points to 1, and the second turn's votes are
    // open again. Lis has none there, because her vote belonged to the first turn.
    flow.Fortryd();
    ASSERT_TRUE(sal.StemmerAabne());
    EXPECT_EQ(Point(0), 1);
    EXPECT_EQ(sal.Stemme(gaest[2]), TStemme::Uenig);
    EXPECT_EQ(sal.Stemme(gaest[0]), TStemme::Enig);
    EXPECT_EQ(sal.Stemme(gaest[1]), TStemme::Ingen);
    // Steps back over the first verdict too, taking the points of Kim and Lis to 0 and bringing
    // back that turn's votes.
    flow.Fortryd();
    ASSERT_TRUE(sal.StemmerAabne());
    EXPECT_EQ(Point(0), 0);
    EXPECT_EQ(Point(1), 0);
    EXPECT_EQ(sal.Stemme(gaest[1]), TStemme::Uenig);
    // The contestant judges the other way this time; the room is judged by the answer, so Kim and
    // Lis get their points again.
    flow.Dom(true);
    // Nobody votes again; the restored Uenig votes are scored against the wrong answer, although
    // the contestant now accepted it.
    EXPECT_EQ(Point(0), 1);
    EXPECT_EQ(Point(1), 1);
}

TEST_F(RoomGame, AKeptRoomKeepsItsOpenVotesOnlyForTheSamePrompt)
{
    Start();
    gametest::TilDommen(flow, 1, 0, 1);
    sal.Stem(gaest[0], TStemme::Enig);
    const game::TVist prompt = braet.vist;
    // Saved while Kim's vote is open and not yet scored.
    const TSalTilstand kept = sal.Tilstand();
    struct Case {
        game::TVist billede;
        bool aabne;
    };
    // The same picture without the prompt and with the verdict inactive, as if the kept question
    // were no longer waiting for one.
    game::TVist andet = prompt;
    andet.prompt.clear();
    andet.domAktiv = false;
    for (const Case& c : {Case{prompt, true}, Case{andet, false}}) {
        TSal igen;
        // The kept state goes in first; the picture then decides whether its open votes still hold
        // or are dropped.
        igen.Gendan(kept);
        igen.VisGendannet(c.billede);
        EXPECT_EQ(igen.StemmerAabne(), c.aabne);
        EXPECT_EQ(igen.Stemme(gaest[0]), c.aabne ? TStemme::Enig : TStemme::Ingen);
        // Restoring gives no points either way, even though Kim's Enig was right.
        EXPECT_EQ(igen.Gaest(gaest[0])->point, 0);
    }
}

TEST_F(RoomGame, EndingAGameWhileVotingCountsNothingAndTheStandingsRunOn)
{
    Start();
    gametest::TilDommen(flow, 1, 0, 1);
    sal.Stem(gaest[1], TStemme::Enig);
    flow.Dom(true);
    gametest::TilDommen(flow, 2, 1, 1);
    sal.Stem(gaest[0], TStemme::Enig);
    // Kim's vote was right, but points are given at the verdict, and the game ends before one. Lis
    // keeps the point from the finished turn.
    flow.AfslutSpil();
    EXPECT_FALSE(sal.StemmerAabne());
    EXPECT_EQ(Point(0), 0);
    EXPECT_EQ(Point(1), 1);
    // A new game: the room's points stay.
    Start();
    EXPECT_EQ(Point(1), 1);
    // Sorted with the highest score first: Lis has 1 point, and the two guests with 0 share place
    // 2.
    const auto s = sal.Stilling();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].navn, "Lis");
    EXPECT_EQ(s[1].plads, 2);
    EXPECT_EQ(s[2].plads, 2);
}

// Every text of the board a phone may have at this moment.
QSet<QString> BraetTekster(const game::TVist& v)
{
    // The empty string is included so that blank fields in a message pass. The question's texts
    // count only while spmVist is set; a phone that got them with the question window hidden would
    // fail the test.
    QSet<QString> s{v.quiznavn, v.spilInfo1, v.spilInfo2, v.pointLabel, v.svarLabel, v.vinderLinje, QString()};
    for (const QString& c : v.braetCeller)
        s.insert(c);
    if (v.spmVist) {
        s << v.overskrift << v.spm << v.svar << v.prompt;
        for (const QString& m : v.svarmuligheder)
            s.insert(m);
    }
    return s;
}

// Walks arrays and objects to any depth and gathers the string values. Keys, numbers and booleans
// are passed over, so the test says nothing about them.
void SamlTekster(const QJsonValue& v, QStringList& ud)
{
    if (v.isString())
        ud << v.toString();
    else if (v.isArray())
        for (const QJsonValue& x : v.toArray())
            SamlTekster(x, ud);
    else if (v.isObject())
        for (const QJsonValue& x : v.toObject())
            SamlTekster(x, ud);
}

TEST_F(RoomGame, APhoneSeesOnlyWhatTheBoardShowsAtEveryStep)
{
    int trin = 0;
    int efterDom = 0;
    // Replaces the fixture's hook, so the room must be shown the picture here, before its message
    // is built and checked.
    braet.efter = [&](const game::TVist& v) {
        sal.Vis(v, flow.Spil().svarNo == 1);
        const QJsonObject vist = QJsonDocument::fromJson(FaellesVist(sal)).object();
        QStringList tekster;
        SamlTekster(vist, tekster);
        const QSet<QString> tilladt = BraetTekster(v);
        for (const QString& t : tekster)
            EXPECT_TRUE(tilladt.contains(t)) << "step " << trin << ": " << t.toStdString();
        // The right answer only once the board has it, and the host's texts never.
        if (v.svarLabel.isEmpty())
            EXPECT_EQ(vist.value("rigtigtSvar").toString(), "");
        else
            ++efterDom;
        // A host's text may also stand on the board at that moment; it is then allowed and must
        // not be counted as a leak.
        for (const QString& panelTekst : {v.panelInfo, v.panelRigtigt, v.roller[1], v.roller[2]})
            if (!panelTekst.isEmpty() && !tilladt.contains(panelTekst)) {
                EXPECT_FALSE(tekster.contains(panelTekst)) << panelTekst.toStdString();
            }
        const QJsonObject mig = QJsonDocument::fromJson(SpilBesked(sal, gaest[0], FaellesVist(sal))).object();
        EXPECT_EQ(mig.value("type").toString(), "spil");
        ++trin;
    };
    Start();
    // Cross takes 1, 2, 3 for three in a row: the game ends with the first round.
    int spmDraw = 0;
    // Anna takes 1, 2 and 3 and Bo tries 4 and 5 in between. The verdict is Uenig for Bo's fields
    // although every answer shown is the right one.
    for (int felt : {1, 4, 2, 5, 3}) {
        gametest::TilDommen(flow, felt, spmDraw++, 1);
        sal.Stem(gaest[0], TStemme::Enig);
        // Brings the right answer to the host's panel while the vote is still open, the moment at
        // which it could reach the phones too early.
        flow.VisRigtigtSvar();
        flow.Dom(felt == 1 || felt == 2 || felt == 3);
    }
    EXPECT_FALSE(flow.quizOn());
    // Without these two counts the test would pass even if the hook never ran or no right answer
    // was ever shown.
    EXPECT_GT(trin, 20);
    EXPECT_GT(efterDom, 0);
    // Kim voted Enig on five right answers and scores all five, also where Bo's verdict went the
    // other way.
    EXPECT_EQ(Point(0), 5);
}

TEST(RoomMessages, ReadsOnlyWellFormedMessagesOfItsOwnKinds)
{
    using A = TIndBesked::TArt;
    const QByteArray token(32, 'a');
    struct Case {
        QByteArray tekst;
        A art;
    };
    // Values are matched exactly, so "UENIG" is refused. The person key needs a whole number from
    // 1 up, while other keys need none. A host message without a key still parses, leaving the key
    // to whoever handles it. The last case is a good ping whose padding alone fills kMaksBesked,
    // so the whole exceeds the limit.
    const Case cases[] = {
        {R"({"type":"ping"})", A::Ping},
        {R"({"type":"deltag","navn":"Anna"})", A::Deltag},
        {R"({"type":"deltag","token":")" + token + R"("})", A::Deltag},
        {R"({"type":"deltag","navn":5})", A::Ugyldig},
        {R"({"type":"stem","stemme":"enig"})", A::Stem},
        {R"({"type":"stem","stemme":"UENIG"})", A::Ugyldig},
        {R"({"type":"stem"})", A::Ugyldig},
        {R"({"type":"tast","tast":"person","nr":3})", A::Tast},
        {R"({"type":"tast","tast":"person","nr":0})", A::Ugyldig},
        {R"({"type":"tast","tast":"person","nr":2.5})", A::Ugyldig},
        {R"({"type":"tast","tast":"person","nr":"3"})", A::Ugyldig},
        {R"({"type":"tast","tast":"person"})", A::Ugyldig},
        {R"({"type":"tast","tast":"enig"})", A::Tast},
        {R"({"type":"tast","tast":"runde2"})", A::Tast},
        {R"({"type":"tast","tast":"slet"})", A::Ugyldig},
        {R"({"type":"vaert","noegle":")" + token + R"("})", A::Vaert},
        {R"({"type":"vaert"})", A::Vaert},
        {R"({"type":"../../etc/passwd"})", A::Ugyldig},
        {R"(["ping"])", A::Ugyldig},
        {"not json", A::Ugyldig},
        {"", A::Ugyldig},
        {R"({"type":"ping","x":")" + QByteArray(kMaksBesked, 'x') + R"("})", A::Ugyldig},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LaesBesked(c.tekst).art, c.art) << c.tekst.left(60).toStdString();
    // 32 hex digits become 16 bytes; text that is not such a token gives an empty one.
    EXPECT_EQ(LaesBesked(R"({"type":"deltag","token":")" + token + R"("})").token, QByteArray::fromHex(token));
    EXPECT_TRUE(LaesBesked(R"({"type":"deltag","token":"XYZ"})").token.isEmpty());
}

TEST(RoomMessages, FuzzedMessagesNeverBreakTheRoom)
{
    // Random bytes and mutated good messages, fed to the parser and the room (bounded).
    TSal sal;
    sal.Deltag("Anna");
    // A fixed seed makes a failing run repeatable.
    platform::RandSeed(35);
    const QByteArray gode[] = {R"({"type":"deltag","navn":"Bo","token":"00112233445566778899aabbccddeeff"})",
                               R"({"type":"stem","stemme":"uenig"})", R"({"type":"ping"})"};
    for (int i = 0; i < 20000; ++i) {
        QByteArray b = gode[i % 3];
        // Between 0 and 7 changes, so some messages go through unaltered and reach the room.
        const int n = platform::Random(8);
        for (int k = 0; k < n; ++k) {
            // The position may equal the length: inserting there appends, while overwriting is
            // skipped because no byte stands there.
            const int p = platform::Random(int(b.size()) + 1);
            if (platform::Random(2))
                b.insert(p, char(platform::Random(256)));
            else if (p < b.size())
                b[p] = char(platform::Random(256));
        }
        const TIndBesked m = LaesBesked(b);
        if (m.art == TIndBesked::TArt::Deltag)
            sal.Deltag(m.navn, m.token);
        else if (m.art == TIndBesked::TArt::Stem)
            sal.Stem(0, m.stemme);
    }
    // However mangled the input, a guest may only have entered with a name that passes the room's
    // own rule.
    for (const TGaest& g : sal.Gaester())
        EXPECT_TRUE(TSal::GyldigtNavn(g.navn)) << g.navn.toStdString();
}

TEST(RoomMessages, NamesTravelAsJsonStrings)
{
    TSal sal;
    const int id = sal.Deltag("O'Neill").id;
    const QJsonObject o = QJsonDocument::fromJson(SpilBesked(sal, id, FaellesVist(sal))).object();
    EXPECT_EQ(o.value("mig").toObject().value("navn").toString(), "O'Neill");
    // The only guest has place 1 even with no points.
    EXPECT_EQ(o.value("mig").toObject().value("plads").toInt(), 1);
    const QJsonObject v = QJsonDocument::fromJson(Velkommen(*sal.Gaest(id))).object();
    // The token travels as hex text, two characters for each byte.
    EXPECT_EQ(v.value("token").toString().size(), 2 * kTokenBytes);
}

} // namespace
