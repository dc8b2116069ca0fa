// The button panel: keyboard moves and paging, mouse presses and drags, the repeat timer, tool
// mode and hover.

#include "helpers.h"

#include "toolkit/framed/KnapPan.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

using namespace toolkit::framed;
using namespace framedtest;

namespace {

// Opens the panel's state to the tests and lets them say whether it holds the keyboard focus.
class Pan : public TKnapPan {
public:
    using TKnapPan::F;
    using TKnapPan::SetFokus;
    // True from the start, so the tests need neither a shown window nor real keyboard focus; the
    // hover test turns it off.
    bool keyboardFocus = true;
    bool HarFokus() const override { return keyboardFocus; }

    // The centre of a field's inner rectangle.
    QPoint Centre(int n) const
    {
        // The rectangles come from the layout, so the panel must have been painted before a
        // field's centre is asked for.
        const TRect& r = F[std::size_t(n)].IR;
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    void Press(int n, TMouseButton b = mbLeft) { MouseDown(b, 0, Centre(n).x(), Centre(n).y()); }
    void Move(int n) { MouseMove(0, Centre(n).x(), Centre(n).y()); }
    // The last pixel, (600, 300) in the fixture, is outside all the inner rectangles, so the
    // pointer is on the panel but on no field.
    void MoveOff() { MouseMove(0, width() - 1, height() - 1); }
    // n is where the button comes up, which may be another field than the one pressed.
    void Release(int n, TMouseButton b = mbLeft) { MouseUp(b, 0, Centre(n).x(), Centre(n).y()); }
    void Click(int n, TMouseButton b = mbLeft)
    {
        Press(n, b);
        Release(n, b);
    }
};

// A 6 x 3 panel of 601 x 301 pixels (cells of 100 x 100, inner rectangles 98 x 98), field
// frames of width 1 without gaps, painted once.
struct Fixture {
    // Declared before pan so that the frame is still there when the panel is destroyed.
    TRammeFeltX field;
    Pan pan;
    std::vector<std::string> events;

    explicit Fixture(int items = 18, bool rulRundt = true)
    {
        field.SetAfstandLodret(0);
        field.SetAfstandVandret(0);
        pan.resize(601, 301);
        pan.SetRammeFelt(&field);
        // Otherwise the paint would set NoOverFocus from the frame, which has no focus look here,
        // and hover would depend on the keyboard focus.
        pan.SetFocusReguler(false);
        pan.SetAntalVandret(6);
        pan.SetAntalLodret(3);
        pan.SetAntalIalt(items);
        pan.SetRulRundt(rulRundt);
        // The panel ignores presses until it has been painted. The handlers are set after this
        // paint, so events starts empty and holds only what a test causes.
        pan.Repaint();
        // The handlers keep the fixture's address and write into its events, so a fixture has to
        // stay where it was built.
        pan.OnMus = [this](TKnapPan*, TMouseButton b, int n) { events.push_back("mus " + std::to_string(n) + (b == mbRight ? " right" : "")); };
        pan.OnMusOp = [this](TKnapPan*, TMouseButton, int ned, int op) { events.push_back("op " + std::to_string(ned) + " " + std::to_string(op)); };
        pan.OnKey = [this](TKnapPan*, int key, int n) { events.push_back("key " + std::to_string(key) + " " + std::to_string(n)); };
        pan.OnStartNr = [this](TKnapPan*, int n) { events.push_back("start " + std::to_string(n)); };
        pan.OnMusOut = [this](TKnapPan*, int n) { events.push_back("out " + std::to_string(n)); };
    }
    int Sit(int n) const { return pan.F[std::size_t(n)].Sit; }
};

// start and from are the start number and current field before the key; to and startAfter are the
// same two after it.
struct KeyCase {
    const char* name;
    int items;
    bool rulRundt;
    int start, from, key;
    int to, startAfter;
};

} // namespace

TEST(KnapPan, KeyboardMovesAndPaging)
{
    const KeyCase cases[] = {
        {"Up from the top row goes to the column before, bottom row", 18, true, 0, 2, vkUp, 13, 0},
        {"Up from field 0 wraps to the last field", 18, true, 0, 0, vkUp, 17, 0},
        {"Down from the bottom row goes to the next column, top row", 18, true, 0, 14, vkDown, 3, 0},
        {"Down from the last field wraps to 0", 18, true, 0, 17, vkDown, 0, 0},
        {"Right from the last field wraps to 0", 18, true, 0, 17, vkRight, 0, 0},
        {"Left from 0 wraps to the last", 18, true, 0, 0, vkLeft, 17, 0},
        {"Space moves on", 18, true, 0, 5, vkSpace, 6, 0},
        {"End with wrap-around: the last visible field", 40, true, 0, 3, vkEnd, 17, 0},
        {"no wrap: the column step is part of the move", 40, false, 0, 14, vkDown, 3, 0},
        {"no wrap: Down from the last field pages one row", 40, false, 0, 17, vkDown, 17, 6},
        {"no wrap: Right from the last field pages one item", 40, false, 0, 17, vkRight, 17, 1},
        {"no wrap: Home pages back to the start", 40, false, 6, 5, vkHome, 0, 0},
        {"no wrap: End shows item 39 last", 40, false, 0, 3, vkEnd, 17, 22},
        {"Page Down stops at the last page", 40, false, 18, 4, vkNext, 4, 22},
        {"Page Up stops at 0", 40, false, 10, 4, vkPrior, 4, 0},
    };
    // A new panel for each case keeps one key's paging and focus out of the next.
    for (const KeyCase& k : cases) {
        Fixture f(k.items, k.rulRundt);
        f.pan.SetStartNr(k.start);
        f.pan.SetFokus(k.from);
        f.pan.KeyDown(k.key, 0);
        EXPECT_EQ(f.pan.ANr(), k.to) << k.name;
        EXPECT_EQ(f.pan.StartNr(), k.startAfter) << k.name;
        // The keyboard focus gives a field the same state as the pointer over it.
        EXPECT_EQ(f.Sit(k.to), tsOver) << k.name;
        EXPECT_FALSE(f.pan.KunRam()) << k.name;
    }
}

TEST(KnapPan, KeyboardMovesDownTheColumns)
{
    struct Case { int from, key, to; };
    // 3 x 2 numbered down the columns (B = 5).
    const Case cases[] = {
        {1, vkLeft, 4}, {0, vkLeft, 5}, {5, vkRight, 0}, {4, vkRight, 1}, {2, vkDown, 3}, {3, vkUp, 2}, {1, vkRight, 3},
    };
    for (const Case& k : cases) {
        Pan p;
        p.resize(301, 201);
        p.SetAntalVandret(3);
        p.SetAntalLodret(2);
        p.SetNumLodret(true);
        p.SetAntalIalt(6);
        p.Repaint();
        p.SetFokus(k.from);
        p.KeyDown(k.key, 0);
        EXPECT_EQ(p.ANr(), k.to) << k.from << " key " << k.key;
    }
}

TEST(KnapPan, PagingTellsTheOwner)
{
    Fixture f(40, false);
    std::vector<int> over;
    f.pan.OnMusOver = [&](TKnapPan*, int n) { over.push_back(n); };
    f.pan.SetFokus(17);
    // Only what the key itself reports may count, so earlier reports are dropped.
    over.clear();
    f.pan.KeyDown(vkDown, 0);
    EXPECT_EQ(f.events, (std::vector<std::string>{"start 6"}));
    ASSERT_FALSE(over.empty());
    // The page moves by a row of six while field 17 stays current, so the field now stands for
    // item 6 + 17 = 23.
    EXPECT_EQ(over.front(), 23) << "the current field's new item";
}

TEST(KnapPan, EnterInsertAndDeleteAreReportedWithTheCurrentItem)
{
    Fixture f(40, false);
    f.pan.SetStartNr(10);
    f.pan.SetFokus(4);
    // Drops the report of the new start number, 10, so that only the keys remain.
    f.events.clear();
    f.pan.KeyDown(vkReturn, 0);
    f.pan.KeyDown(vkInsert, 0);
    f.pan.KeyDown(vkDelete, 0);
    // The owner gets the item, start 10 plus field 4, not the field number.
    EXPECT_EQ(f.events, (std::vector<std::string>{"key 13 14", "key 45 14", "key 46 14"}));
}

TEST(KnapPan, KeyboardSkipsInactiveFieldsAndStopsAtADeadEnd)
{
    Fixture f(18, true);
    f.pan.EnableFelt(3, false);
    f.pan.SetFokus(2);
    f.pan.KeyDown(vkRight, 0);
    EXPECT_EQ(f.pan.ANr(), 4);

    // Without wrap-around, the fields after 15 are inactive: the move runs into the end and the
    // focus stays where the key found it.
    Fixture g(18, false);
    g.pan.EnableFelt(16, false);
    g.pan.EnableFelt(17, false);
    g.pan.SetFokus(15);
    g.pan.KeyDown(vkRight, 0);
    EXPECT_EQ(g.pan.ANr(), 15);
    EXPECT_EQ(g.Sit(15), tsOver);
    // The move ran through 16 and 17 before it turned back, and must leave them inactive.
    EXPECT_EQ(g.Sit(17), tsInaktiv);

    // With one selectable field left, any move lands on it.
    Fixture h(18, true);
    for (int i = 0; i < 18; ++i)
        if (i != 9)
            h.pan.EnableFelt(i, false);
    // No field is current yet, and the key still finds the one that can be chosen.
    h.pan.KeyDown(vkRight, 0);
    EXPECT_EQ(h.pan.ANr(), 9);
    EXPECT_EQ(h.Sit(9), tsOver);
}

TEST(KnapPan, PressDragAndRelease)
{
    Fixture f;
    f.pan.Press(4);
    EXPECT_EQ(f.Sit(4), tsNede);
    f.pan.Move(10); // off the field
    EXPECT_EQ(f.Sit(4), tsNormal);
    f.pan.Move(4);
    EXPECT_EQ(f.Sit(4), tsNede);
    f.pan.Release(4);
    EXPECT_EQ(f.Sit(4), tsOver);
    // The click is reported once, at the release on the pressed field. Neither the press nor
    // leaving and coming back adds a report.
    EXPECT_EQ(f.events, (std::vector<std::string>{"mus 4"}));

    Fixture g;
    g.pan.SetAntalIalt(30);
    g.pan.SetStartNr(5);
    g.pan.Press(4);
    // A release on another field is no click: OnMusOp gets both fields instead of OnMus. As items
    // they would be 9 and 12, so the numbers 4 and 7 show that the start number is not added.
    g.pan.Release(7);
    EXPECT_EQ(g.Sit(4), tsNormal);
    EXPECT_EQ(g.events, (std::vector<std::string>{"start 5", "op 4 7"})) << "cell numbers, not items";

    Fixture h;
    h.pan.SetFocusInOut(false);
    h.pan.Press(4);
    h.pan.Move(10);
    EXPECT_EQ(h.Sit(4), tsOver) << "keeps the over look without FocusInOut";
}

TEST(KnapPan, InactiveFieldsAndUnpaintedPanelsIgnorePresses)
{
    Fixture f;
    f.pan.EnableFelt(4, false);
    f.pan.Click(4);
    EXPECT_EQ(f.Sit(4), tsInaktiv);
    EXPECT_TRUE(f.events.empty());

    Pan fresh;
    fresh.resize(100, 100);
    // The point is in the middle of the panel, but without a paint there is no layout to find a
    // field in.
    fresh.MouseDown(mbLeft, 0, 50, 50);
    EXPECT_FALSE(fresh.MouseNede());
}

TEST(KnapPan, RepeatTimerClicksWhileTheFieldIsHeld)
{
    Fixture f;
    QTimer timer;
    f.pan.SetTimer(&timer);
    f.pan.Press(4);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 400);
    // The ticks are made by direct calls, so the test neither waits nor depends on the clock. The
    // first wait is 400 ms and later ones 100, and each of the seven calls counts as a click.
    for (int i = 0; i < 7; ++i) // 400, 500, … 1000 ms
        f.pan.TimerTimer();
    EXPECT_EQ(timer.interval(), 100);
    f.pan.Move(10); // the pointer leaves: no repeat
    f.pan.TimerTimer();
    f.pan.Move(4);
    f.pan.Release(4);
    EXPECT_FALSE(timer.isActive());
    // Seven ticks and the final release make eight; the tick with the pointer off the field added
    // nothing.
    EXPECT_EQ(f.events.size(), 8u);
    EXPECT_EQ(f.events.back(), "mus 4");

    // With TimerAuto the timer keeps its own interval and handler.
    Fixture g;
    QTimer own;
    own.setInterval(250);
    int ownTicks = 0;
    QObject::connect(&own, &QTimer::timeout, [&] { ++ownTicks; });
    g.pan.SetTimer(&own);
    g.pan.SetTimerAuto(true);
    g.pan.Press(2);
    EXPECT_TRUE(own.isActive());
    EXPECT_EQ(own.interval(), 250);
    // Sends the timer's signal at once, without an event loop. The test's own handler runs, and
    // the empty events list shows that the panel does not click on it.
    QMetaObject::invokeMethod(&own, "timeout", Qt::DirectConnection);
    EXPECT_EQ(ownTicks, 1);
    EXPECT_TRUE(g.events.empty());
}

TEST(KnapPan, ToolModeKeepsOneFieldDown)
{
    Fixture f;
    f.pan.SetToolFunktion(true);
    f.pan.Click(1);
    f.pan.Click(3);
    // The second click puts field 1 up, since tool mode holds one field down at a time.
    EXPECT_FALSE(f.pan.Down(1));
    EXPECT_EQ(f.Sit(1), tsNormal);
    EXPECT_TRUE(f.pan.Down(3));
    EXPECT_EQ(f.Sit(3), tsNede);
    f.pan.Press(3);
    EXPECT_FALSE(f.pan.MouseNede()) << "a down field cannot be pressed";
    f.pan.SetFokus(2);
    f.pan.KeyDown(vkRight, 0);
    EXPECT_EQ(f.pan.ANr(), 4) << "the keyboard skips the down field";
    // The refused press on 3 left no report. The last entry comes from the keyboard move that left
    // field 2.
    EXPECT_EQ(f.events, (std::vector<std::string>{"mus 1", "mus 3", "out 2"}));

    Fixture g;
    g.pan.SetToolFunktion(true);
    g.pan.Click(5, mbRight);
    // The right button is reported with its own name in tool mode too.
    EXPECT_EQ(g.events, (std::vector<std::string>{"mus 5 right"}));
}

TEST(KnapPan, ToolModeWithAllUpLetsTheDownFieldGoUp)
{
    Fixture f;
    f.pan.SetToolFunktion(true);
    f.pan.SetAlleOppe(true);
    f.pan.Click(3);
    EXPECT_TRUE(f.pan.Down(3));
    // The second click puts the field up, and it shows the plain state although the pointer is
    // still on it. When Enter does the same below, the field keeps the focus and shows tsOver.
    f.pan.Click(3);
    EXPECT_FALSE(f.pan.Down(3));
    EXPECT_EQ(f.Sit(3), tsNormal);

    f.pan.Click(3);
    ASSERT_TRUE(f.pan.Down(3));
    f.pan.KeyDown(vkReturn, 0);
    EXPECT_FALSE(f.pan.Down(3)) << "Enter on the down field puts it up";
    EXPECT_EQ(f.Sit(3), tsOver);
    f.pan.KeyDown(vkReturn, 0);
    EXPECT_TRUE(f.pan.Down(3));
    EXPECT_EQ(f.Sit(3), tsNede);
}

TEST(KnapPan, HoverLightsFieldsUnlessOnlyWithKeyboardFocus)
{
    Fixture f;
    std::vector<int> over;
    f.pan.OnMusOver = [&](TKnapPan*, int n) { over.push_back(n); };
    f.pan.Move(2);
    EXPECT_EQ(f.Sit(2), tsOver);
    f.pan.Move(8);
    EXPECT_EQ(f.Sit(2), tsNormal);
    EXPECT_EQ(f.Sit(8), tsOver);
    f.pan.MoveOff();
    EXPECT_EQ(f.Sit(8), tsNormal);
    // Going straight from 2 to 8 reports no departure from 2. OnMusOut comes only when the pointer
    // leaves 8 for a place without a field.
    EXPECT_EQ(over, (std::vector<int>{2, 8}));
    EXPECT_EQ(f.events, (std::vector<std::string>{"out 8"}));

    Fixture g;
    g.pan.SetNoOverFocus(true);
    g.pan.keyboardFocus = false;
    g.pan.Move(2);
    EXPECT_EQ(g.Sit(2), tsNormal);

    // FocusReguler: a field frame without focus look makes hover need the keyboard focus.
    Fixture h;
    h.pan.SetFocusReguler(true);
    // NoOverFocus is worked out at the paint, so a change of FocusReguler or of the frame's focus
    // look needs a Repaint before it can be read.
    h.pan.Repaint();
    EXPECT_TRUE(h.pan.NoOverFocus());
    h.field.SetFocusRamme(true);
    h.pan.Repaint();
    EXPECT_FALSE(h.pan.NoOverFocus());
}

TEST(KnapPan, ProgramOperationsOnDownFields)
{
    Fixture f;
    f.pan.SetToolFunktion(true);
    f.pan.SetKnapDown(2, true);
    // In tool mode putting 5 down puts 2 up, and FunkNr follows the field that is down.
    f.pan.SetKnapDown(5, true);
    EXPECT_FALSE(f.pan.Down(2));
    EXPECT_TRUE(f.pan.Down(5));
    EXPECT_EQ(f.pan.FunkNr(), 5);
    f.pan.InitDown(7);
    EXPECT_FALSE(f.pan.Down(5));
    EXPECT_TRUE(f.pan.Down(7));
    // InitDown also makes its field the current one.
    EXPECT_EQ(f.pan.ANr(), 7);
    f.pan.InitUp(7);
    EXPECT_FALSE(f.pan.Down(7));
    EXPECT_EQ(f.Sit(7), tsNormal);

    // The row count 0 is raised to 1, so 4 * 1 = 4 fields are left. The old current field, 7, no
    // longer exists, and the panel goes back to having none.
    f.pan.NytAntalVL(4, 0);
    EXPECT_EQ(f.pan.AntalVandret(), 4);
    EXPECT_EQ(f.pan.AntalLodret(), 1);
    EXPECT_EQ(f.pan.Antal(), 4);
    EXPECT_EQ(f.pan.ANr(), -1);
    EXPECT_EQ(f.pan.Felter().size(), 4u);
}

TEST(KnapPan, QtEventsReachTheMouseAndKeyboardHandlingAndThePaintShowsTheCanvas)
{
    Fixture f;
    const QPointF c = f.pan.Centre(4);
    // For a press the button is among those held; for the release below the held buttons are
    // empty, as Qt reports the state after the change.
    QMouseEvent press(QEvent::MouseButtonPress, c, f.pan.mapToGlobal(c), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    // sendEvent delivers the event before it returns, so the state can be checked on the next
    // line.
    QCoreApplication::sendEvent(&f.pan, &press);
    EXPECT_EQ(f.Sit(4), tsNede);
    QMouseEvent release(QEvent::MouseButtonRelease, c, f.pan.mapToGlobal(c), Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f.pan, &release);
    EXPECT_EQ(f.events, (std::vector<std::string>{"mus 4 right"}));

    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(&f.pan, &right);
    // The click made field 4 current, and the key moves on from there.
    EXPECT_EQ(f.pan.ANr(), 5);

    // What Qt paints is the panel's canvas.
    const QImage shown = f.pan.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Both images are brought to the same pixel format first, because images in different formats
    // do not compare equal.
    EXPECT_EQ(shown, f.pan.Canvas().Image().convertToFormat(QImage::Format_RGB32));
}
