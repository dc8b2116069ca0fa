// The button panel's keyboard navigation as a plain calculation, without a panel: where the arrow
// keys, Home, End and Space move the focus, how a move without wrap-around pages, how Page Up
// and Page Down stay within the sequence, how a move passes over fields that cannot be chosen,
// and which keys are reported to the owner.
#include "toolkit/framed/KnapNavigation.h"

#include "platform/keys.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace toolkit::framed;
using enum platform::TVirtKey;

namespace {

// A 6 x 3 panel (rows numbered across) showing items from StartNr of a sequence of antalIalt;
// field anr is the current field and holds the focus, as after a move.
TKnapTilstand Panel(int antalIalt, bool rulRundt, int startNr, int anr)
{
    TKnapTilstand t;
    t.AntalVandret = 6;
    t.AntalLodret = 3;
    // Fewer items than cells means fewer fields in use, but Felter keeps its 18 records. StartNr
    // is taken as given, without a bound, so a case can place the current field past the last
    // item.
    t.Antal = std::min(18, antalIalt);
    t.AntalIalt = antalIalt;
    t.StartNr = startNr;
    t.SlutNr = startNr + t.Antal - 1;
    t.RulRundt = rulRundt;
    t.Felter.resize(18);
    t.ANr = anr;
    // With anr -1 there is no current field and no record gets the focus.
    if (anr >= 0 && anr < 18)
        t.Felter[std::size_t(anr)].Fokus = true;
    return t;
}

// The answer in a line: the steps ("ud A nr N": field A loses the focus, N is current), the new
// start number, and what ends the key ("fokus": the current field takes the focus).
std::string Beskriv(const TKnapSvar& s)
{
    // The first four answers carry at most a field number and return at once. khFlyt and khStop
    // can carry steps and a new start number, so they leave the switch and are written out below.
    switch (s.Handling) {
    case khIntet: return "intet";
    case khFokus: return "fokus " + std::to_string(s.Felt);
    case khEnter: return "enter " + std::to_string(s.Felt);
    case khMeld: return "meld " + std::to_string(s.Felt);
    case khFlyt:
    case khStop: break;
    }
    std::string out;
    for (const TKnapSkridt& k : s.Skridt) {
        // A negative Forlad means that no field loses the focus in this step, as when the move
        // starts without a current field or stays on its field while the page changes.
        if (k.Forlad >= 0)
            out += "ud " + std::to_string(k.Forlad) + " ";
        out += "nr " + std::to_string(k.ANr) + ", ";
    }
    // NytStart is optional: a missing value writes nothing, while a start number that is present
    // is written even when it equals the old one.
    if (s.NytStart)
        out += "start " + std::to_string(*s.NytStart) + ", ";
    // The parts above end in a comma, so this word closes the line. An answer without steps or
    // start number is just "stop" or "fokus".
    return out + (s.Handling == khFlyt ? "fokus" : "stop");
}

struct Case {
    const char* name;
    TKnapTilstand tilstand;
    int key;
    std::string svar;
};

void Check(const std::vector<Case>& cases)
{
    // The checks do not stop at the first failure; the case name tells which answers differ.
    for (const Case& c : cases)
        EXPECT_EQ(Beskriv(KnapTast(c.tilstand, c.key)), c.svar) << c.name;
}

// The panel with some changes made to it.
TKnapTilstand Med(TKnapTilstand t, const std::function<void(TKnapTilstand&)>& tilpas)
{
    // t is a copy, so a change stays within its own case.
    tilpas(t);
    return t;
}

} // namespace

TEST(KnapNavigation, ArrowsHomeEndAndSpaceWithWrapAround)
{
    // Fields count across, six to a row. Up from 2 goes to column 1 of the bottom row, 1 + 2 * 6 =
    // 13; Down from 14, column 2 of the bottom row, goes to 3. All 18 fields form one ring, so 0
    // and 17 are neighbours in both directions.
    Check({
        {"Up from the top row goes to the column before, bottom row", Panel(18, true, 0, 2), vkUp, "ud 2 nr 13, fokus"},
        {"Up from field 0 wraps to the last field", Panel(18, true, 0, 0), vkUp, "ud 0 nr 17, fokus"},
        {"Down from the bottom row goes to the next column, top row", Panel(18, true, 0, 14), vkDown, "ud 14 nr 3, fokus"},
        {"Down from the last field wraps to 0", Panel(18, true, 0, 17), vkDown, "ud 17 nr 0, fokus"},
        {"Down in the middle goes one row down", Panel(18, true, 0, 4), vkDown, "ud 4 nr 10, fokus"},
        {"Left from 0 wraps to the last field", Panel(18, true, 0, 0), vkLeft, "ud 0 nr 17, fokus"},
        {"Right from the last field wraps to 0", Panel(18, true, 0, 17), vkRight, "ud 17 nr 0, fokus"},
        {"Space moves on like Right", Panel(18, true, 0, 5), vkSpace, "ud 5 nr 6, fokus"},
        {"Home goes to field 0", Panel(18, true, 0, 7), vkHome, "ud 7 nr 0, fokus"},
        {"End goes to the last visible field and never pages", Panel(40, true, 0, 3), vkEnd, "ud 3 nr 17, fokus"},
        {"Home on field 0 leaves everything as it is", Panel(18, true, 0, 0), vkHome, "stop"},
        {"a key without a move leaves everything as it is", Panel(18, true, 0, 4), 'A', "stop"},
        {"no current field yet: Right starts at field 0", Panel(18, true, 0, -1), vkRight, "nr 0, fokus"},
    });
}

TEST(KnapNavigation, WithoutWrapAroundAMovePagesToShowItsTarget)
{
    // The current field moves while its target is on the page; at the end the field stays and the
    // start number moves, by 6 for Down and by 1 for Right. The highest start is 40 - 18 = 22,
    // which End sets and Right cannot pass. These answers name a start number even when the page
    // stays, as in "start 0".
    Check({
        {"a column step inside the fields keeps the page", Panel(40, false, 0, 14), vkDown, "ud 14 nr 3, start 0, fokus"},
        {"Down from the last field pages one row", Panel(40, false, 0, 17), vkDown, "nr 17, start 6, fokus"},
        {"Right from the last field pages one item", Panel(40, false, 0, 17), vkRight, "nr 17, start 1, fokus"},
        {"Left from field 0 of a later page pages one item back", Panel(40, false, 6, 0), vkLeft, "nr 0, start 5, fokus"},
        {"Up from the top row keeps to the column step", Panel(40, false, 6, 2), vkUp, "ud 2 nr 13, start 6, fokus"},
        {"Up from field 0 of a later page pages one row back", Panel(40, false, 12, 0), vkUp, "nr 0, start 6, fokus"},
        {"Home pages back to item 0", Panel(40, false, 6, 5), vkHome, "ud 5 nr 0, start 0, fokus"},
        {"End pages so that the last item is the last field", Panel(40, false, 0, 3), vkEnd, "ud 3 nr 17, start 22, fokus"},
        {"Right at the last item does not page past it", Panel(40, false, 22, 17), vkRight, "nr 17, start 22, fokus"},
        {"a key without a move gives the current field the focus again", Panel(40, false, 0, 4), 'A', "nr 4, start 0, fokus"},
    });
}

TEST(KnapNavigation, PageUpAndPageDownStayWithinTheSequence)
{
    // A page is the 18 fields shown, and the result is held between 0 and the last full page: 18 +
    // 18 = 36 becomes 40 - 18 = 22, and 10 - 18 becomes 0. The answers hold no steps, so the same
    // field stays current and takes the focus again.
    Check({
        {"Page Down shows the next page", Panel(60, false, 0, 4), vkNext, "start 18, fokus"},
        {"Page Down stops at the last page", Panel(40, false, 18, 4), vkNext, "start 22, fokus"},
        {"Page Up stops at item 0", Panel(40, false, 10, 4), vkPrior, "start 0, fokus"},
        {"a sequence that fits on one page does not page", Panel(10, true, 0, 4), vkNext, "start 0, fokus"},
    });
}

TEST(KnapNavigation, EnterInsertAndDeleteAreReportedWithTheCurrentField)
{
    // The answer names the field, not the item: with start 10 it is still 4. In the case with 20
    // items from start 5, the last item, 19, is in field 19 - 5 = 14, so current field 17 is
    // brought down to 14.
    Check({
        {"Enter goes to tool mode and is reported", Panel(40, false, 10, 4), vkReturn, "enter 4"},
        {"Insert is reported", Panel(40, false, 10, 4), vkInsert, "meld 4"},
        {"Delete is reported", Panel(40, false, 10, 4), vkDelete, "meld 4"},
        {"a current field past the last item counts as the last item's field", Panel(20, false, 5, 17), vkReturn, "enter 14"},
        {"with one field to choose, Enter is still reported with the current field",
         Med(Panel(18, true, 0, 4), [](TKnapTilstand& t) { for (int i = 0; i < 18; ++i) t.Felter[std::size_t(i)].Inaktiv = i != 9; }),
         vkReturn, "enter 4"},
    });
}

TEST(KnapNavigation, MovesPassOverFieldsThatCannotBeChosen)
{
    auto inaktiv = [](std::vector<int> felter) {
        // The list is captured by value because the returned function outlives the parameter it
        // comes from.
        return [felter](TKnapTilstand& t) { for (int i : felter) t.Felter[std::size_t(i)].Inaktiv = true; };
    };
    auto alleUndtagen = [](int felt) {
        // With felt -1 no index matches, so all 18 fields become inactive.
        return [felt](TKnapTilstand& t) { for (int i = 0; i < 18; ++i) t.Felter[std::size_t(i)].Inaktiv = i != felt; };
    };
    // A passed-over field is a step of its own, and only the first step names the field that loses
    // the focus. In the dead end, 15 goes to 16 and 17, the next step cannot leave 17, and the
    // last one returns to 15. With a single field to choose, the answer goes straight to it
    // whatever the key's direction.
    Check({
        {"an inactive field is passed over", Med(Panel(18, true, 0, 2), inaktiv({3})), vkRight, "ud 2 nr 3, nr 4, fokus"},
        {"two inactive fields across the wrap-around are passed over", Med(Panel(18, true, 0, 16), inaktiv({17, 0})), vkRight,
         "ud 16 nr 17, nr 0, nr 1, fokus"},
        {"without wrap-around a move into inactive fields at the end comes back to where it started",
         Med(Panel(18, false, 0, 15), inaktiv({16, 17})), vkRight, "ud 15 nr 16, nr 17, nr 17, nr 15, fokus"},
        {"tool mode passes over the down field", Med(Panel(18, true, 0, 2), [](TKnapTilstand& t) {
             // In tool mode the down field is already chosen, so it counts as one that cannot be
             // chosen.
             t.ToolFunktion = true;
             t.Felter[3].Down = true;
         }), vkRight, "ud 2 nr 3, nr 4, fokus"},
        {"tool mode with AlleOppe stops on the down field", Med(Panel(18, true, 0, 2), [](TKnapTilstand& t) {
             // AlleOppe allows the down field to be put up again, so the focus must be able to
             // reach it.
             t.ToolFunktion = true;
             t.AlleOppe = true;
             t.Felter[3].Down = true;
         }), vkRight, "ud 2 nr 3, fokus"},
        {"with one field to choose any move lands on it", Med(Panel(18, true, 0, -1), alleUndtagen(9)), vkRight, "fokus 9"},
        {"with one field to choose and the focus on it nothing changes",
         Med(Panel(18, true, 0, 9), alleUndtagen(9)), vkLeft, "stop"},
        {"no field to choose: nothing happens", Med(Panel(18, true, 0, 4), alleUndtagen(-1)), vkRight, "intet"},
        {"no field to choose: not even Enter is reported", Med(Panel(18, true, 0, 4), alleUndtagen(-1)), vkReturn, "intet"},
        {"without FocusOver the keyboard does nothing", Med(Panel(18, true, 0, 4), [](TKnapTilstand& t) { t.FocusOver = false; }),
         vkReturn, "intet"},
    });
}

TEST(KnapNavigation, NumberedDownTheColumns)
{
    // 3 x 2 numbered down the columns: 0 2 4 above 1 3 5.
    auto panel = [](int antal, int anr) {
        // Panel fills in a 6 x 3 panel first, so the counts, the last number and the size of
        // Felter are all set again for six cells. antal may be at most 6.
        TKnapTilstand t = Panel(antal, true, 0, anr);
        t.AntalVandret = 3;
        t.AntalLodret = 2;
        t.NumLodret = true;
        t.Antal = antal;
        t.SlutNr = antal - 1;
        t.Felter.resize(6);
        return t;
    };
    // Down and Up now change the number by 1, Left and Right by the two rows. Left from 1 would
    // leave the grid and goes to the row above, last column: 4. With five items the bottom row
    // holds only 1 and 3, so Left from 0 ends on 3, not on the highest number, 4.
    Check({
        {"Down steps down the column", panel(6, 2), vkDown, "ud 2 nr 3, fokus"},
        {"Up steps up the column", panel(6, 3), vkUp, "ud 3 nr 2, fokus"},
        {"Right steps a column", panel(6, 1), vkRight, "ud 1 nr 3, fokus"},
        {"Left from the first column goes to the row before, last column", panel(6, 1), vkLeft, "ud 1 nr 4, fokus"},
        {"Right from the last column goes to the next row, first column", panel(6, 4), vkRight, "ud 4 nr 1, fokus"},
        {"Left from field 0 wraps to the last field", panel(6, 0), vkLeft, "ud 0 nr 5, fokus"},
        {"Right from the last field wraps to 0", panel(6, 5), vkRight, "ud 5 nr 0, fokus"},
        {"a short grid: Left from field 0 wraps to the last field of the bottom row", panel(5, 0), vkLeft, "ud 0 nr 3, fokus"},
    });
}
