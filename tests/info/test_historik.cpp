// The history of the information window: each page once, in the order of the last visit; moves
// through the history do not record again; the commands are enabled by the position.

#include "info/core/historik.h"

#include <gtest/gtest.h>

#include <functional>

using info::THistorik;

namespace {

// What the window shows of the history: entries, position and which commands are enabled
// (first, back, forward, last, reset).
struct Tilstand {
    QStringList sider;
    // Runs from 0 at the oldest entry to size - 1 at the newest, and is -1 only while sider is
    // empty.
    int index;
    QString knapper; // "FBFLR" with "-" for a disabled command
    // QStringList compares with letter case, so the expected lists also fix the spelling of each
    // entry: after the step in capitals the entry must read "NY QUIZ.HTML", not the earlier "Ny
    // Quiz.html".
    bool operator==(const Tilstand&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Tilstand. A failed step then prints as, for example, "Velkommen.html,Ny Quiz.html @1 FB--R".
void PrintTo(const Tilstand& t, std::ostream* os)
{
    *os << t.sider.join(",").toStdString() << " @" << t.index << " " << t.knapper.toStdString();
}

// Takes the whole state in one go, through the same queries that enable the commands.
Tilstand Se(const THistorik& h)
{
    // Each command adds exactly one character, in the order first, back, forward, last, reset.
    // Since F stands for both first and forward, only the place in the string tells them apart.
    QString k;
    k += h.aFirstEnabled() ? 'F' : '-';
    k += h.aBackEnabled() ? 'B' : '-';
    k += h.aForwardEnabled() ? 'F' : '-';
    k += h.aLastEnabled() ? 'L' : '-';
    k += h.aHisClearEnabled() ? 'R' : '-';
    return {h.urlSL(), h.urlIndex(), k};
}

// A move loads its page, which then completes like any other page.
void Flyt(THistorik& h, QString (THistorik::*move)())
{
    // The move itself changes the position and returns the name of the page to load; an empty name
    // means that there was nowhere to go.
    const QString side = (h.*move)();
    // A fatal failure leaves only this helper. The walk goes on and compares the state of the same
    // step.
    ASSERT_FALSE(side.isEmpty());
    EXPECT_FALSE(h.insertInSL(side)) << "a page reached through the history is recorded again";
}

} // namespace

TEST(PageHistory, WalksThroughThePagesAsTheWindowDoes)
{
    struct Skridt {
        const char* hvad;
        std::function<void(THistorik&)> goer;
        Tilstand efter;
    };
    // The steps build on each other, so their order matters. Example: with three entries and
    // position 2, back gives 1 and "FBFLR", first gives 0 and "--FLR". "NY QUIZ.HTML" then
    // replaces entry 0 and goes last, so the count stays 3 and the position becomes 2. A single
    // entry leaves even reset disabled.
    const std::vector<Skridt> skridt = {
        {"start", [](THistorik&) {}, {{}, -1, "-----"}},
        {"Velkommen", [](THistorik& h) { h.insertInSL("Velkommen.html"); }, {{"Velkommen.html"}, 0, "-----"}},
        {"Ny Quiz", [](THistorik& h) { h.insertInSL("Ny Quiz.html"); }, {{"Velkommen.html", "Ny Quiz.html"}, 1, "FB--R"}},
        {"Velkommen again moves it last", [](THistorik& h) { h.insertInSL("Velkommen.html"); },
         {{"Ny Quiz.html", "Velkommen.html"}, 1, "FB--R"}},
        {"Kontrolpanelet", [](THistorik& h) { h.insertInSL("Kontrolpanelet.html"); },
         {{"Ny Quiz.html", "Velkommen.html", "Kontrolpanelet.html"}, 2, "FB--R"}},
        {"back", [](THistorik& h) { Flyt(h, &THistorik::Back); },
         {{"Ny Quiz.html", "Velkommen.html", "Kontrolpanelet.html"}, 1, "FBFLR"}},
        {"first", [](THistorik& h) { Flyt(h, &THistorik::First); },
         {{"Ny Quiz.html", "Velkommen.html", "Kontrolpanelet.html"}, 0, "--FLR"}},
        {"forward", [](THistorik& h) { Flyt(h, &THistorik::Forward); },
         {{"Ny Quiz.html", "Velkommen.html", "Kontrolpanelet.html"}, 1, "FBFLR"}},
        {"last", [](THistorik& h) { Flyt(h, &THistorik::Last); },
         {{"Ny Quiz.html", "Velkommen.html", "Kontrolpanelet.html"}, 2, "FB--R"}},
        {"a name in other letter case is the same page", [](THistorik& h) { h.insertInSL("NY QUIZ.HTML"); },
         {{"Velkommen.html", "Kontrolpanelet.html", "NY QUIZ.HTML"}, 2, "FB--R"}},
        {"reset", [](THistorik& h) { h.Clear(); }, {{}, -1, "-----"}},
        {"the next page is entry 0", [](THistorik& h) { h.insertInSL("Rediger panel.html"); },
         {{"Rediger panel.html"}, 0, "-----"}},
    };
    // One history for all the steps: a wrong step usually makes the later ones fail too, so look
    // at the first failure.
    THistorik h;
    for (const Skridt& s : skridt) {
        s.goer(h);
        EXPECT_EQ(Se(h), s.efter) << s.hvad;
        EXPECT_EQ(h.Caption(), "Nulstil: " + QString::number(s.efter.sider.size())) << s.hvad;
    }
}

TEST(PageHistory, AMoveThatIsNotEnabledChangesNothing)
{
    THistorik h;
    h.insertInSL("Velkommen.html");
    // With one entry the position is both first and last, so all four moves must return an empty
    // name.
    for (auto move : {&THistorik::First, &THistorik::Back, &THistorik::Forward, &THistorik::Last})
        EXPECT_TRUE((h.*move)().isEmpty());
    // A successful move makes the next insertInSL skip its page. A refused move loads nothing, so
    // a skip left behind would swallow the next page the host opens.
    EXPECT_FALSE(h.dontDoIt());
    EXPECT_TRUE(h.insertInSL("Ny Quiz.html")); // the next page is still recorded
}

TEST(PageHistory, NamesThatAreNotPlainFileNamesAreNotRecorded)
{
    THistorik h;
    // Covers the null string, the two folder names, a query, a fragment, a control character and a
    // separator sign.
    for (const QString& navn : {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("side.html?x=1"),
                                QStringLiteral("side.html#afsnit"), QStringLiteral("a\tb.html"), QStringLiteral("a|b")})
        EXPECT_FALSE(h.insertInSL(navn)) << navn.toStdString();
    EXPECT_EQ(h.Count(), 0);
    // Spaces and Danish letters are ordinary in page names and must get through the same check.
    EXPECT_TRUE(h.insertInSL(QStringLiteral("Rediger quiz spm.html")));
    EXPECT_TRUE(h.insertInSL(QStringLiteral("Ændringer å ø.html")));
}

TEST(PageHistory, ADocumentIsRecordedByTheLastSegmentOfItsFileAddress)
{
    // The name comes out percent-decoded and without its fragment. A colon cuts like a slash, so
    // "a:b.html" gives "b.html", and an address ending in a slash has no last segment and gives an
    // empty name.
    const std::vector<std::pair<QString, QString>> cases = {
        {"file:///home/x/Nifelt/Information/Tekstfiler/Ny%20Quiz.html", "Ny Quiz.html"},
        {"file:///home/x/Nifelt/Information/Tekstfiler/Velkommen.html#afsnit", "Velkommen.html"},
        {"file:///home/x/Tekstfiler/a:b.html", "b.html"},
        {"file:///home/x/Tekstfiler/", ""},
        {"https://www.nifelt.dk/Velkommen.html", ""}, // an outside address is not one of our pages
        {"about:blank", ""},
        {"", ""},
    };
    for (const auto& [adresse, navn] : cases)
        EXPECT_EQ(info::HistorikNavn(adresse), navn) << adresse.toStdString();
}
