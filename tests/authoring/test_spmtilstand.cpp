// The question editor's rules without its window: where the editor opens, what saving and "go to
// the newest item" do in each state, the wording of both modes, the verdict buttons, and how an
// item goes between the fields and the record.

#include "authoring/core/spmtilstand.h"
#include "tests/quiz/quizdata.h"

#include <gtest/gtest.h>

#include <functional>

using namespace authoring;

namespace {

// A round with the first `skrevne` items written and the rest empty.
quiz::TNifelt Runde(int runde, int skrevne)
{
    // Only the question texts are blanked; answers and formulations keep what the full quiz gave
    // them, so the tests that use this expect an item to count as written by its question text
    // alone. Runde(1, 5) clears items 6 to 12, and with 12 the loop does not run.
    quiz::TNifelt kb = testdata::FuldQuiz(runde);
    for (int i = skrevne + 1; i <= 12; ++i)
        kb.Spm[i].Clear();
    return kb;
}

TEmne Emne(const QString& tag)
{
    // The seven texts differ from one another, so a comparison with the record also notices two
    // fields that were swapped.
    return {tag + " spm", {tag + " a", tag + " b", tag + " c"}, {tag + " fa", tag + " fb", tag + " fc"}};
}

// One row of the opening table: the round and its number of written items go in, the remaining
// fields are what the editor must then show.
struct Aabning {
    int runde, skrevne;
    int spmNo, spmAntal;
    const char* spmLabel;
    const char* gemCaption;
    TEditorFase fase;
};

} // namespace

TEST(EditorRules, OpensWhereTheWritingOfTheRoundStands)
{
    // The expected numbers follow from the written count: spmAntal is one past it, and spmNo is
    // the last written item but at least 1. Five written give 5 and 6, none gives 1 and 1. Twelve
    // give 12 and 13, where 13 names no item and goes with the AlleTolv phase.
    const Aabning rows[] = {
        {1, 0, 1, 1, "Spørgsmål nummer 1", "Gem spørgsmål 1", TEditorFase::Nyeste},
        {1, 5, 5, 6, "Spørgsmål nummer 5", "Gem spørgsmål 5", TEditorFase::Revision},
        {1, 12, 12, 13, "Der er lavet 12 spørgsmål", "Gem spørgsmål 12", TEditorFase::AlleTolv},
        {2, 0, 1, 1, "Påstand nummer 1", "Gem påstand 1", TEditorFase::Nyeste},
        {2, 12, 12, 13, "Der er lavet 12 påstande", "Gem påstand 12", TEditorFase::AlleTolv},
    };
    for (const Aabning& row : rows) {
        SCOPED_TRACE(testing::Message() << "round " << row.runde << ", written " << row.skrevne);
        quiz::TNifelt kb = Runde(row.runde, row.skrevne);
        TSpmTilstand t;
        // AabnSkrevne finds the place in the record and hands back the item for the fields; an
        // empty round has no such item, hence the optional. FormShow comes afterwards, as the
        // captions checked below depend on that place.
        const std::optional<TEmne> emne = t.AabnSkrevne(kb);
        t.FormShow(kb, false);
        EXPECT_EQ(emne.has_value(), row.skrevne > 0);
        if (emne) {
            EXPECT_EQ(*emne, LaesEmne(kb, row.skrevne)); // the last written item fills the fields
        }
        EXPECT_EQ(t.spmNo, row.spmNo);
        EXPECT_EQ(t.spmAntal, row.spmAntal);
        EXPECT_EQ(t.SpmLabel, row.spmLabel);
        EXPECT_EQ(t.GemCaption, row.gemCaption);
        EXPECT_EQ(t.Fase(), row.fase);
        // The flag follows the twelve items and not the round number: the row with twelve
        // statements in round 2 expects it to be set too.
        EXPECT_EQ(t.rundeEtLavet, row.skrevne == 12);
        // With all twelve written the command is still offered, although there is no thirteenth
        // item to go to; in this table only an empty round turns it off.
        EXPECT_EQ(t.NaesteMulig(), row.skrevne > 0);
        // Number buttons lead to written items only. With five written, 1 to 5 are enabled and 6
        // to 12 are not, so the newest, still empty item has no button.
        for (int k = 1; k <= 12; ++k)
            EXPECT_EQ(t.NummerMulig(k), k <= row.skrevne) << k;
        EXPECT_EQ(kb.SpmAnt, row.skrevne); // opening an item records its number
    }
}

TEST(EditorRules, OnlyTheUnbrokenRunFromTheFirstItemCountsAsWritten)
{
    quiz::TNifelt kb = Runde(1, 3);
    // Item 4 is blank, so the count has to stop at 3 and not find the loose item 5. An
    // implementation that counted filled items would give 4.
    kb.Spm[5] = QStringLiteral("Et løst spørgsmål");
    EXPECT_EQ(SkrevneEmner(kb), 3);
    EXPECT_EQ(SkrevneEmner(Runde(1, 12)), 12);
}

TEST(EditorRules, SavingAnOlderItemReturnsToTheNewestAndSavingTheTwelfthEndsTheRound)
{
    quiz::TNifelt kb = Runde(1, 7);
    TSpmTilstand t;
    t.AabnSkrevne(kb); // item 7 shown, item 8 is the newest
    t.Naeste(kb);
    EXPECT_EQ(t.spmNo, 8);
    t.Rediger(kb, 3);
    EXPECT_EQ(t.Fase(), TEditorFase::Revision);
    // Gem writes to the item being edited, and EfterGem then moves on to the newest one. The order
    // matters: after the move, spmNo would be 8 and the text for item 3 would have no way to its
    // place.
    t.Gem(kb, Emne("ny 3"));
    t.EfterGem(kb);
    EXPECT_EQ(LaesEmne(kb, 3), Emne("ny 3"));
    // SpmAnt holds the number of the item just saved, not a total and not the item now shown: it
    // is 3 here while spmNo is already 8.
    EXPECT_EQ(kb.SpmAnt, 3);
    EXPECT_TRUE(kb.Spm[8].Empty()); // nothing else was written
    // Saving an item that was already written adds nothing to the run, so the newest item is still
    // number 8.
    EXPECT_EQ(t.spmAntal, 8);
    EXPECT_EQ(t.spmNo, 8);
    EXPECT_EQ(t.SpmLabel, "Spørgsmål nummer 8");
    EXPECT_EQ(t.GemCaption, "Gem spørgsmål 8");

    // There is no call to Rediger in this loop; it relies on each EfterGem stepping to the next
    // empty item. Saving 8 leads to 9 and so on, until saving 12 finds nowhere to go and ends in
    // the all-twelve phase.
    for (int n = 8; n <= 12; ++n) {
        t.Gem(kb, Emne(QString::number(n)));
        t.EfterGem(kb);
    }
    EXPECT_EQ(t.Fase(), TEditorFase::AlleTolv);
    EXPECT_EQ(t.SpmLabel, "Der er lavet 12 spørgsmål");
    EXPECT_EQ(t.spmNo, 12); // the save button still names the item saved last
    EXPECT_EQ(t.GemCaption, "Gem spørgsmål 12");
    EXPECT_TRUE(t.rundeEtLavet);
    EXPECT_FALSE(t.IkkeUdskrevet);
    for (int k = 1; k <= 12; ++k)
        EXPECT_TRUE(t.NummerMulig(k)) << k;

    // Revising in the all-twelve state stays there.
    t.Rediger(kb, 4);
    t.Gem(kb, Emne("ny 4"));
    t.EfterGem(kb);
    EXPECT_EQ(t.Fase(), TEditorFase::AlleTolv);
    EXPECT_EQ(t.SpmLabel, "Der er lavet 12 spørgsmål");
    // With seven items written, saving item 3 moved the editor to item 8. Here there is no newest
    // item to return to, so the number stays at the one revised.
    EXPECT_EQ(t.spmNo, 4);
}

TEST(EditorRules, GoingToTheNewestStatementWritesItsSaveButtonWithACapitalP)
{
    quiz::TNifelt kb = Runde(2, 5);
    TSpmTilstand t;
    t.AabnSkrevne(kb);
    t.FormShow(kb, false);
    EXPECT_EQ(t.GemCaption, "Gem påstand 5");
    // From item 5 this steps to the empty item 6. The two captions differ in the case of the P
    // depending on the path taken, and both spellings are pinned here, so a shared caption helper
    // would have to keep the difference.
    t.Naeste(kb);
    EXPECT_EQ(t.SpmLabel, "Påstand nummer 6");
    EXPECT_EQ(t.GemCaption, "Gem Påstand 6");
    EXPECT_EQ(t.Fase(), TEditorFase::Nyeste);
    // The editor already stands on the newest item, so the command has nowhere to lead.
    EXPECT_FALSE(t.NaesteMulig());
}

TEST(EditorRules, TheRoundDecidesTheModeAndWhatTheVerdictButtonsOffer)
{
    for (int runde : {1, 2}) {
        quiz::TNifelt kb = Runde(runde, 0);
        TSpmTilstand t;
        t.StartForfra(kb);
        t.FormShow(kb, false);
        const bool paastande = runde == 2;
        EXPECT_EQ(t.LabelSpm, paastande ? "Påstand" : "Spørgsmål");
        EXPECT_EQ(t.SvarLaast(), paastande);
        EXPECT_EQ(t.VerdiktMulig(kb), paastande);
        EXPECT_FALSE(t.FortrydVerdiktMulig(kb));
        // Choosing a verdict swaps the two offers in round 2: the verdict buttons go off and the
        // undo button comes on. In round 1 both are off before and after, since its answers are
        // typed by hand.
        t.VerdiktValgt(true);
        EXPECT_FALSE(t.VerdiktMulig(kb));
        EXPECT_EQ(t.FortrydVerdiktMulig(kb), paastande); // "<>" only in statement mode
    }
    // The chosen verdict goes first and the other two follow in the fixed order Ja, Nej, Delvist.
    // Nej therefore gives Nej, Ja, Delvist. The first place is that of the right answer.
    EXPECT_EQ(VerdiktSvar(TVerdikt::Ja), (std::array<QString, 3>{"Ja", "Nej", "Delvist"}));
    EXPECT_EQ(VerdiktSvar(TVerdikt::Nej), (std::array<QString, 3>{"Nej", "Ja", "Delvist"}));
    EXPECT_EQ(VerdiktSvar(TVerdikt::Delvis), (std::array<QString, 3>{"Delvist", "Ja", "Nej"}));
}

TEST(EditorRules, TheSecondRoundButtonsNeedAllTwelveAndFollowWhetherTheRoundExists)
{
    // Eleven items offer neither button, even when a second round exists. With twelve, exactly one
    // is offered: create if the round is missing, edit if it is there.
    const struct {
        int skrevne;
        bool runde2Findes;
        bool opret, rediger;
    } rows[] = {
        {11, false, false, false},
        {11, true, false, false},
        {12, false, true, false},
        {12, true, false, true},
    };
    for (const auto& row : rows) {
        quiz::TNifelt kb = Runde(1, row.skrevne);
        TSpmTilstand t;
        t.AabnSkrevne(kb);
        t.FormShow(kb, row.runde2Findes);
        EXPECT_EQ(t.OpretRundeToMulig(), row.opret) << row.skrevne << row.runde2Findes;
        EXPECT_EQ(t.RedigerRundeToMulig(), row.rediger) << row.skrevne << row.runde2Findes;
        // Once the editor holds a second round, neither is offered until it opens again.
        kb.Runde = 2;
        t.initEdit(kb);
        EXPECT_FALSE(t.OpretRundeToMulig());
        EXPECT_FALSE(t.RedigerRundeToMulig());
    }
}

TEST(EditorRules, AnItemIsCutToItsFieldsCapacitiesInTheRecord)
{
    quiz::TNifelt kb = Runde(1, 0);
    TEmne lang = Emne("x");
    // The long texts exceed the capacities of 128 characters for question and formulation and 32
    // for an answer. The short neighbours are read back as well, to show that a cut text does not
    // spill into them.
    lang.Spm = QString(200, u'S');
    lang.Svar[1] = QString(40, u'B');
    lang.Formulering[2] = QString(200, u'C');
    SkrivEmne(kb, 6, lang);
    const TEmne laest = LaesEmne(kb, 6);
    EXPECT_EQ(laest.Spm, QString(128, u'S'));
    EXPECT_EQ(laest.Svar[1], QString(32, u'B'));
    EXPECT_EQ(laest.Formulering[2], QString(128, u'C'));
    EXPECT_EQ(laest.Svar[0], "x a");
    EXPECT_EQ(laest.Formulering[0], "x fa");
    // An item is complete when its texts are filled in; a default one has none.
    EXPECT_FALSE(TEmne().Udfyldt());
    EXPECT_TRUE(Emne("y").Udfyldt());
}

// Leaving an item asks only when the fields hold something the item as stored does not: guards
// against asking about an item nobody touched (the fields after a save or "go to the newest" are
// empty, not the saved item), and against dropping a change without asking.
TEST(EditorRules, FieldsDifferFromTheStoredItemOnlyWhenTheHostChangedThem)
{
    using Skridt = std::function<TEmne(TSpmTilstand&, quiz::TNifelt&)>; // gives what the fields show
    // An empty round returns no item, and the fields then show blanks, which is what value_or
    // supplies.
    const Skridt aabnet = [](TSpmTilstand& t, quiz::TNifelt& kb) { return t.AabnSkrevne(kb).value_or(TEmne()); };
    const Skridt revision = [](TSpmTilstand& t, quiz::TNifelt& kb) { return t.Rediger(kb, 3); };
    // In the all-twelve row spmNo stays at 3 after the save and the record holds "ny 3" there, yet
    // the blank fields must count as unchanged.
    const Skridt gemt = [](TSpmTilstand& t, quiz::TNifelt& kb) {
        t.Rediger(kb, 3);
        t.Gem(kb, Emne("ny 3"));
        t.EfterGem(kb);
        return TEmne();
    };
    const Skridt naeste = [](TSpmTilstand& t, quiz::TNifelt& kb) {
        t.Rediger(kb, 3);
        t.Naeste(kb);
        return TEmne();
    };
    using Aendring = std::function<void(TEmne&)>;
    const Aendring ingen = [](TEmne&) {};
    // The change is made in the last of the seven fields, so a comparison that stops early would
    // miss it.
    const Aendring tegn = [](TEmne& e) { e.Formulering[2] += u'.'; };
    // The text ends as it began. The answer must come from comparing contents, not from a flag set
    // at the first keystroke.
    const Aendring frem_og_tilbage = [](TEmne& e) {
        e.Spm += u'x';
        e.Spm.chop(1);
    };
    // Only the three answers are replaced while question and formulations stay blank, so a verdict
    // alone is enough to count as a change.
    const Aendring verdikt = [](TEmne& e) { e.Svar = VerdiktSvar(TVerdikt::Nej); };
    const struct {
        const char* what;
        int runde, skrevne;
        Skridt skridt;
        Aendring aendring;
        bool aendret;
    } rows[] = {
        {"a new round, untouched", 1, 0, aabnet, ingen, false},
        {"a new round, one character typed", 1, 0, aabnet, tegn, true},
        {"the last written item, untouched", 1, 5, aabnet, ingen, false},
        {"the last written item, one character more", 1, 5, aabnet, tegn, true},
        {"an older item, untouched", 1, 5, revision, ingen, false},
        {"an older item, typed and taken back", 1, 5, revision, frem_og_tilbage, false},
        {"an older item, one character more", 1, 5, revision, tegn, true},
        {"all twelve written, after a save", 1, 12, gemt, ingen, false},
        {"all twelve written, after a save, typing again", 1, 12, gemt, tegn, true},
        {"after going to the newest", 1, 5, naeste, ingen, false},
        {"a new statement, verdict chosen", 2, 0, aabnet, verdikt, true},
    };
    for (const auto& row : rows) {
        quiz::TNifelt kb = Runde(row.runde, row.skrevne);
        TSpmTilstand t;
        // Aendret is given the fields but no record, so it has to compare with what the state
        // itself kept during the step. That is why each step runs on the same state object that is
        // asked afterwards.
        TEmne felter = row.skridt(t, kb);
        row.aendring(felter);
        EXPECT_EQ(t.Aendret(felter), row.aendret) << row.what;
    }
}

TEST(EditorRules, TheQuestionBeforeLeavingNamesTheItemInTheModesWording)
{
    const struct {
        int runde, nr;
        const char* spoergsmaal;
        const char* ikkeUdfyldt;
    } rows[] = {
        {1, 5, "Vil du gemme ændringerne i spørgsmål 5?", "Spørgsmål 5 kan ikke gemmes, før alle syv felter er udfyldt."},
        {2, 12, "Vil du gemme ændringerne i påstand 12?", "Påstand 12 kan ikke gemmes, før alle syv felter er udfyldt."},
    };
    for (const auto& row : rows) {
        quiz::TNifelt kb = Runde(row.runde, 12);
        TSpmTilstand t;
        // All twelve items are written, so either number can be opened for revision. The mode's
        // word is lower case inside the question and capitalised where it begins the second
        // sentence. The seven fields are the question, three answers and three formulations.
        t.Rediger(kb, row.nr);
        EXPECT_EQ(t.GemAendringerSpoergsmaal(kb), row.spoergsmaal);
        EXPECT_EQ(t.IkkeUdfyldtTekst(kb), row.ikkeUdfyldt);
    }
}

TEST(EditorRules, ARefusedCharacterIsNamedInTheStatusBar)
{
    // One character takes the singular "Tegnet", several take "Tegnene". The last two are joined
    // by "og" and earlier ones by commas, which needs three characters to show.
    const std::pair<QStringList, const char*> rows[] = {
        {{"ő"}, "Tegnet \"ő\" kan ikke gemmes i en quiz."},
        {{"ő", "→"}, "Tegnene \"ő\" og \"→\" kan ikke gemmes i en quiz."},
        {{"ő", "→", "Ł"}, "Tegnene \"ő\", \"→\" og \"Ł\" kan ikke gemmes i en quiz."},
    };
    for (const auto& [tegn, tekst] : rows)
        EXPECT_EQ(AfvisteTegnTekst(tegn), tekst);
}
