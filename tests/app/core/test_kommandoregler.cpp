/*
 * Checks the command rules against a table of control panel states. Each row pairs a state with
 * the full set of commands that must be enabled in it; the first test then goes through the whole
 * rule list, so a command missing from a row's set is thereby expected to be disabled. The sets
 * are built from two shared ones, the commands that are always on and the nine Action commands.
 * The second test covers looking up a rule by name, including a name that has none.
 */
#include "app/core/kommandoregler.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace {

using app::KommandoRegel;
using app::KommandoRegler;
using app::TPanelTilstand;
using Navne = std::set<std::string>;

// The commands no state disables.
const Navne kAltid = {"aLukProgram", "aVelkommen", "aOmNifelt", "HjemmesideURL", "kritikURL", "aVisBraet",
                      "aLyd", "aLydLav", "aLydMiddel", "aLydHoej", "aSalen"};
const Navne kPersoner = {"Action1", "Action2", "Action3", "Action4", "Action5", "Action6", "Action7", "Action8", "Action9"};

// Union of two sets. The first is taken by value, so the shared constants are not altered, and the
// calls can be nested to add more names.
Navne Og(Navne a, const Navne& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

TPanelTilstand FelterFri(TPanelTilstand s)
{
    s.feltFrit.fill(true);
    return s;
}

struct Tilfaelde {
    const char* tilstand;
    TPanelTilstand s;
    Navne aktive; // every other command is disabled
};

TEST(CommandRules, EachStateEnablesExactlyItsCommands)
{
    TPanelTilstand spil;
    spil.quizOn = true;
    spil.spmVist = true;
    spil.domAktiv = true;
    spil.feltFrit.fill(true);
    // The array counts from 0, so index 4 is square 5; that is why Action5 is the one Action
    // command left out of this row's set.
    spil.feltFrit[4] = false;

    TPanelTilstand fortryd;
    fortryd.quizOn = true;
    fortryd.kanFortryde = true;
    // Copied after the two flags are set, so each variant differs from fortryd by a single flag,
    // and the loss of aFortryd can be put down to that flag.
    TPanelTilstand fortrydUnderRedigering = fortryd;
    fortrydUnderRedigering.newOn = true;
    TPanelTilstand fortrydUnderDialog = fortryd;
    fortrydUnderDialog.dialogAaben = true;

    TPanelTilstand runde2;
    runde2.quizOn = true;
    runde2.venterRunde2 = true;
    TPanelTilstand runde2UnderDialog = runde2;
    runde2UnderDialog.dialogAaben = true;

    TPanelTilstand braetToSkaerme;
    braetToSkaerme.braetVist = true;
    braetToSkaerme.flereSkaerme = true;
    braetToSkaerme.salAaben = true;
    braetToSkaerme.quizOn = true;

    const Tilfaelde tabel[] = {
        {"no game, no authoring, the board shown on one screen",
         [] {
             TPanelTilstand s = FelterFri({});
             s.braetVist = true;
             return s;
         }(),
         Og(Og(kAltid, kPersoner), {"aSelectQuiz", "aNewQuiz", "aRedigerSpm", "aRedigerPanel", "aInsRunde", "aRedigerRunde",
                                    "aImportRegneark", "aEksportPakke", "aImportPakke", "aEgenskaber", "aFuldSkaerm"})},
        {"a game runs, a question shown, square 5 taken, the verdict awaited", spil,
         Og(kAltid, {"aEndQuiz", "URLspm", "Action1", "Action2", "Action3", "Action4", "Action6", "Action7", "Action8",
                     "Action9", "ButtonEnig", "ButtonUenig"})},
        {"a new quiz is authored, the board hidden",
         [] {
             TPanelTilstand s = FelterFri({});
             s.newOn = true;
             return s;
         }(),
         Og(Og(kAltid, kPersoner), {"aNewQuiz", "aImportRegneark", "aEksportPakke", "aImportPakke"})},
        {"an existing quiz is edited",
         [] {
             TPanelTilstand s = FelterFri({});
             s.redigerOn = true;
             return s;
         }(),
         Og(Og(kAltid, kPersoner), {"aRedigerSpm", "aRedigerRunde"})},
        {"a verdict can be taken back", fortryd, Og(kAltid, {"aEndQuiz", "aFortryd"})},
        {"a verdict can be taken back while a quiz is authored", fortrydUnderRedigering, Og(kAltid, {"aEndQuiz"})},
        {"a verdict can be taken back under a dialog", fortrydUnderDialog, Og(kAltid, {"aEndQuiz"})},
        {"the board waits for the second round", runde2, Og(kAltid, {"aEndQuiz", "aStartRunde2"})},
        {"the board waits for the second round under a dialog", runde2UnderDialog, Og(kAltid, {"aEndQuiz"})},
        {"a game on the board on one of two screens, the room open", braetToSkaerme,
         Og(kAltid, {"aEndQuiz", "aFuldSkaerm", "aNaesteSkaerm", "aSalenDialog", "aVaertTelefon"})},
    };
    for (const Tilfaelde& t : tabel) {
        // The loop below walks the rules, so a name in the table without a rule would go unnoticed
        // there. Looking each name up first catches it.
        for (const std::string& navn : t.aktive)
            EXPECT_NO_THROW(KommandoRegel(QString::fromStdString(navn))) << navn;
        // Compares both ways: a rule that is on but not listed fails, and so does a listed one
        // that is off.
        for (const app::TKommandoRegel& r : KommandoRegler())
            EXPECT_EQ(r.Aktiv(t.s), t.aktive.count(r.navn) == 1) << r.navn << " when " << t.tilstand;
    }
}

TEST(CommandRules, ACommandWithoutARuleIsAnError)
{
    EXPECT_THROW(KommandoRegel(u"aUkendt"), std::out_of_range);
    EXPECT_EQ(KommandoRegel(u"aEndQuiz").navn, std::string("aEndQuiz"));
}

} // namespace
