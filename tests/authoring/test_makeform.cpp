// The question editor's window on its own, on a temporary quiz folder: the verdict buttons of
// statement mode, the character counters, the search buttons, when an item can be saved, and that
// every control shows whole at the smallest size and maximised.

#include "tests/find.h"
#include "authoring/makeform.h"
#include "platform/core/messages.h"
#include "platform/core/webadresser.h"
#include "platform/desktop.h"
#include "tests/quiz/quizdata.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using authoring::Tmakeform;

namespace {

// Object names of the seven text fields, looked up through Felt. The save test uses the list both
// for the field left empty and for those filled, so a further field that saving requires must be
// added here, or that test's last expectation fails.
const char* const kFelter[] = {"spmEdit", "Aedit", "Bedit", "Cedit", "EditA", "EditB", "EditC"};

// The editor on a quiz folder, with a round of the given number whose items are all empty.
class Editor : public ::testing::Test {
protected:
    // The store is complete before StartForfra runs, and the idle updates come last so that the
    // commands match the fresh window when the test begins. Round 2 puts the editor in statement
    // mode, round 1 in question mode; only round 2 has its folder in the quiz name, with a
    // backslash.
    void Aabn(int runde)
    {
        EXPECT_TRUE(QDir(data.path()).mkpath(QStringLiteral("Spil/Runde2")));
        store.spilDir = data.path() + QStringLiteral("/Spil");
        store.KbFilnavn = runde == 2 ? QStringLiteral("Runde2\\Dyr") : QStringLiteral("Dyr");
        store.Kb = testdata::FuldQuiz(runde);
        // FuldQuiz delivers filled items, so each one is cleared; whatever else it puts in the
        // quiz stays.
        for (auto& s : store.Kb.Spm)
            s.Clear();
        f.StartForfra();
        f.SetQuiznavn(store.KbFilnavn);
        f.show();
        platform::RunIdleUpdates();
    }
    QLineEdit* Felt(const QString& name) { return Find<QLineEdit>(&f, name); }
    platform::TAction* Act(const QString& name) { return Find<platform::TAction>(&f, name); }
    // Commands get their state in the idle updates. Running them first makes the answer reflect
    // text set just before, with no need for the event loop.
    bool Enabled(const QString& action)
    {
        platform::RunIdleUpdates();
        return Act(action)->Enabled();
    }
    QString Bar() { return Find<QStatusBar>(&f, "infobar")->currentMessage(); }
    // The event is delivered at once and straight to the widget, so no active window is needed.
    // The application's own focus widget does not change either: a test that wants a field left
    // must send the FocusOut itself.
    static void Send(QWidget* w, QEvent::Type type)
    {
        QFocusEvent e(type, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &e);
    }
    // Types like the keyboard does, one key at a time.
    static void Type(QWidget* w, const QString& text)
    {
        // One press for each QChar, with the text in the event and no real key code. A character
        // that takes two QChars would be split into halves here, so it has to be sent as a single
        // event instead.
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(w, &press);
        }
    }

    // The order of these members matters: the form is constructed with the store and the address
    // of ramme, so both are declared before it and destroyed after it.
    QTemporaryDir data;
    quiz::QuizStore store;
    toolkit::framed::TRammeGrundX ramme;
    std::vector<QString> opened;
    // The first function supplies the address the searches are built on, and the search test
    // expects that same address. The other three are left empty.
    Tmakeform f{store, &ramme, nullptr, {[] { return QStringLiteral("https://www.google.com"); }, {}, {}, {}}};
    platform::TMessageRecorder messages;
};

} // namespace

TEST_F(Editor, InStatementModeTheVerdictButtonsFillTheAnswerFieldsThatCannotBeTyped)
{
    Aabn(2);
    for (const char* name : {"Aedit", "Bedit", "Cedit"}) {
        EXPECT_TRUE(Felt(name)->isReadOnly()) << name;
        Type(Felt(name), "x");
        EXPECT_TRUE(Felt(name)->text().isEmpty()) << name;
    }
    EXPECT_EQ(Find<QLabel>(&f, "labelSpm")->text(), "Påstand");
    // The chosen verdict goes into Aedit and the other two follow in the fixed order Ja, Nej,
    // Delvist. Choosing Nej therefore gives Nej, Ja, Delvist, and choosing Delvist gives Delvist,
    // Ja, Nej.
    const struct {
        const char* action;
        const char* a;
        const char* b;
        const char* c;
    } rows[] = {
        {"actionJa", "Ja", "Nej", "Delvist"},
        {"actionNej", "Nej", "Ja", "Delvist"},
        {"actionDelvis", "Delvist", "Ja", "Nej"},
    };
    for (const auto& row : rows) {
        for (const char* v : {"actionJa", "actionNej", "actionDelvis"})
            EXPECT_TRUE(Enabled(v)) << v;
        // Each pass has to begin with empty answers: then the three verdicts are offered and
        // actionRediger is not. Once a verdict is filled in it is the other way round, and
        // actionRediger at the end of the pass restores the start for the next row.
        EXPECT_FALSE(Enabled("actionRediger"));
        ASSERT_TRUE(Act(row.action)->Execute());
        EXPECT_EQ(Felt("Aedit")->text(), row.a);
        EXPECT_EQ(Felt("Bedit")->text(), row.b);
        EXPECT_EQ(Felt("Cedit")->text(), row.c);
        for (const char* v : {"actionJa", "actionNej", "actionDelvis"})
            EXPECT_FALSE(Enabled(v)) << row.action << " then " << v;
        EXPECT_TRUE(Enabled("actionRediger"));
        ASSERT_TRUE(Act("actionRediger")->Execute()); // "<>" empties them and offers the three again
        for (const char* name : {"Aedit", "Bedit", "Cedit"})
            EXPECT_TRUE(Felt(name)->text().isEmpty()) << name;
    }
    EXPECT_TRUE(Bar().isEmpty()); // the buttons' filling shows no counter
}

TEST_F(Editor, InQuestionModeTheAnswersAreTypedAndTheVerdictButtonsAreNotOffered)
{
    Aabn(1);
    Type(Felt("Aedit"), "Møllehøj");
    EXPECT_EQ(Felt("Aedit")->text(), "Møllehøj");
    // Text in Aedit would enable actionRediger in statement mode; here it must stay disabled
    // together with the three verdicts.
    for (const char* v : {"actionJa", "actionNej", "actionDelvis", "actionRediger"})
        EXPECT_FALSE(Enabled(v)) << v;
}

TEST_F(Editor, TheFieldWithTheFocusShowsItsCounterAndTakesNoMoreThanItsLimit)
{
    Aabn(1);
    Send(Felt("Aedit"), QEvent::FocusIn);
    EXPECT_EQ(Bar(), "Der er anvendt 0 tegn. Max 32 tegn.");
    // Forty keys against a limit of 32: the last eight are dropped one by one, and the counter
    // stops at 32 with the text. Below, 130 keys in EditC lose two in the same way.
    Type(Felt("Aedit"), QString(40, u'x'));
    EXPECT_EQ(Felt("Aedit")->text(), QString(32, u'x'));
    EXPECT_EQ(Bar(), "Der er anvendt 32 tegn. Max 32 tegn.");
    Send(Felt("Aedit"), QEvent::FocusOut);
    EXPECT_TRUE(Bar().isEmpty());

    Send(Felt("EditC"), QEvent::FocusIn);
    Type(Felt("EditC"), QString(130, u'y'));
    EXPECT_EQ(Felt("EditC")->text().size(), 128);
    EXPECT_EQ(Bar(), "Der er anvendt 128 tegn. Max 128 tegn.");
}

TEST_F(Editor, HintsAndCountersShareTheStatusBarTheLastWriterWins)
{
    Aabn(1);
    Send(Felt("EditA"), QEvent::FocusIn);
    EXPECT_EQ(Bar(), "Der er anvendt 0 tegn. Max 128 tegn.");
    auto* soeg = Find<QPushButton>(&f, "URL2Knap");
    QEnterEvent over(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // EditA has had no FocusOut, so its counter is still live. The hint overwrites it, and the
    // next key typed in EditA overwrites the hint.
    QCoreApplication::sendEvent(soeg, &over); // the pointer rests on a search button
    EXPECT_EQ(Bar(), "Søg i Google");
    Type(Felt("EditA"), "Ja");
    EXPECT_EQ(Bar(), "Der er anvendt 2 tegn. Max 128 tegn.");
}

// Guards against a character a quiz cannot hold getting into a field, where saving would turn it
// into "?" without a word, and against refusing any character the quiz can hold.
TEST_F(Editor, ACharacterAQuizCannotHoldIsRefusedWithItsReasonWhenTypedOrPasted)
{
    Aabn(1);
    QClipboard* udklip = QGuiApplication::clipboard();
    ASSERT_NE(udklip, nullptr);
    // A refusal is total: the third row pastes nothing, not even the letters of Malmö that a quiz
    // can hold. Its message names each bad character once, in order of appearance, though the
    // right arrow occurs twice. In the fourth row 30 is the length of the whole field, the five
    // letters of Broen included.
    const struct {
        const char* felt;
        const char* foer;
        QString ind;
        bool indsat; // pasted, else typed as one key
        const char* efter;
        const char* bar;
    } rows[] = {
        {"spmEdit", "Hvor ligger ", "ő", false, "Hvor ligger ", "Tegnet \"ő\" kan ikke gemmes i en quiz."},
        {"Aedit", "Smil", QString::fromUtf8("\xF0\x9F\x98\x80"), false, "Smil",
         "Tegnet \"\xF0\x9F\x98\x80\" kan ikke gemmes i en quiz."},
        {"EditA", "Broen", " → Malmö ← Łódź →", true, "Broen",
         "Tegnene \"→\", \"←\", \"Ł\" og \"ź\" kan ikke gemmes i en quiz."},
        {"EditB", "Broen", " – Malmö, Øresund € «Œ» ™", true, "Broen – Malmö, Øresund € «Œ» ™",
         "Der er anvendt 30 tegn. Max 128 tegn."},
        {"Cedit", "", "Š", false, "Š", "Der er anvendt 1 tegn. Max 32 tegn."},
    };
    for (const auto& row : rows) {
        QLineEdit* e = Felt(row.felt);
        e->setText(QString::fromUtf8(row.foer));
        Send(e, QEvent::FocusIn);
        // QLineEdit selects its whole text when focus arrives by Tab, which is the reason Send
        // gives. Without this step the paste or key would replace the text in foer instead of
        // adding to it.
        e->end(false); // behind the text, nothing selected
        if (row.indsat) {
            udklip->setText(row.ind);
            e->paste();
        } else {
            // The whole of ind travels in one event. Type would cut the character in the second
            // row into two halves, and the message could not name it.
            QKeyEvent tast(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, row.ind);
            QCoreApplication::sendEvent(e, &tast);
        }
        EXPECT_EQ(e->text(), QString::fromUtf8(row.efter)) << row.felt;
        EXPECT_EQ(Bar(), QString::fromUtf8(row.bar)) << row.felt << ": " << Bar().toStdString();
        Send(e, QEvent::FocusOut);
    }
}

TEST_F(Editor, EachSearchButtonSearchesForItsOwnFieldWithTheTextEncoded)
{
    // The opener collects the addresses in the fixture instead of handing them to the desktop.
    platform::SetDesktopOpener([this](const QString& s) { opened.push_back(s); });
    Aabn(1);
    // The action numbers do not follow the order of the fields: 5 to 7 belong to the answers and 2
    // to 4 to EditA, EditB and EditC.
    const std::pair<const char*, const char*> rows[] = {
        {"URL1", "spmEdit"}, {"URL5", "Aedit"}, {"URL6", "Bedit"}, {"URL7", "Cedit"},
        {"URL2", "EditA"},   {"URL3", "EditB"}, {"URL4", "EditC"},
    };
    for (const auto& [action, felt] : rows) {
        // Fields from earlier passes still hold text, so this also shows that an action looks at
        // its own field and not at the others.
        EXPECT_FALSE(Enabled(action)) << action; // nothing to search for
        // The field's name makes each search text different, so a button reading the wrong field
        // is caught. Unencoded, the & would end the search parameter and the # would begin a
        // fragment, cutting the text short.
        const QString tekst = QStringLiteral("%1: Rød & grøn? #2").arg(felt);
        Felt(felt)->setText(tekst);
        ASSERT_TRUE(Act(action)->Execute()) << action;
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.back(), platform::SoegeAdresse("https://www.google.com", tekst)) << action;
        EXPECT_FALSE(opened.back().contains('&')) << opened.back().toStdString();
        EXPECT_FALSE(opened.back().contains('#')) << opened.back().toStdString();
    }
    EXPECT_EQ(opened.size(), 7u);
    // The opener captures this fixture, so it is taken away before the fixture and its vector are
    // destroyed.
    platform::SetDesktopOpener({});
}

TEST_F(Editor, AnItemCanBeSavedOnlyWithAllSevenFieldsFilled)
{
    Aabn(1);
    for (const char* tom : kFelter) {
        // Comparing the pointers is enough, as both names come from the same array. Each outer
        // pass rewrites all seven fields, so exactly one is empty whatever the pass before left.
        for (const char* name : kFelter)
            Felt(name)->setText(name == tom ? QString() : QStringLiteral("tekst"));
        EXPECT_FALSE(Enabled("aGem")) << tom << " empty";
    }
    for (const char* name : kFelter)
        Felt(name)->setText(QStringLiteral("tekst"));
    EXPECT_TRUE(Enabled("aGem"));
}

namespace {

// Every control of the panel lies inside it, overlaps no other and has room for its text.
void ExpectWhole(QWidget* window)
{
    auto* panel = Find<QWidget>(window, "grundPanelet");
    // A failed ASSERT leaves only this helper; the calling test goes on to its next size.
    ASSERT_TRUE(window->rect().contains(panel->geometry()));
    ASSERT_TRUE(window->rect().contains(Find<QWidget>(window, "infobar")->geometry()));
    std::vector<QWidget*> controls;
    for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(window))
            controls.push_back(w);
    // Keeps the checks below from passing on a panel where few or no controls were found.
    ASSERT_GT(controls.size(), 40u);
    for (QWidget* w : controls) {
        const std::string name = w->objectName().toStdString() + " " + w->metaObject()->className();
        // The controls are direct children, so their geometry is already in the panel's
        // coordinates, and contentsRect leaves out the panel's frame.
        EXPECT_TRUE(panel->contentsRect().contains(w->geometry())) << name;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            EXPECT_GE(l->width(), l->sizeHint().width()) << name << " " << l->text().toStdString();
        }
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            EXPECT_GE(e->height(), e->minimumSizeHint().height()) << name;
        }
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            const QFontMetrics fm(b->font());
            // A picture button wraps its caption under its picture; the others keep one line.
            const bool picture = b->width() > 100 && b->height() > 50;
            // The caption wraps in the button's width less 8 pixels; the 1000 only gives it height
            // to spare, so the result is the height it really needs.
            const QRect text = fm.boundingRect(QRect(0, 0, b->width() - 8, 1000), Qt::TextWordWrap, b->text());
            // Caption, picture and a gap of 2 must fit in the height less 8. A button 60 high has
            // 52 to share: the picture takes min(32, 26) = 26 and the gap 2, which leaves 24 for
            // the caption.
            if (picture)
                EXPECT_LE(text.height() + std::min(32, (b->height() - 8) / 2) + 2, b->height() - 8) << name;
            else
                EXPECT_LE(fm.horizontalAdvance(b->text()) + 4 + (b->icon().isNull() ? 0 : 18), b->width()) << name;
        }
        for (QWidget* other : controls) {
            if (other != w) {
                EXPECT_FALSE(w->geometry().intersects(other->geometry()))
                    << name << " and " << other->objectName().toStdString();
            }
        }
    }
}

} // namespace

TEST_F(Editor, EveryControlShowsWholeAtTheDesignedAndSmallestSizeAndMaximised)
{
    Aabn(2);
    f.SetQuiznavn("Runde2\\Danmarks historie før år 1000");
    QApplication::processEvents();
    EXPECT_EQ(f.size(), QSize(Tmakeform::kClientWidth, Tmakeform::kClientHeight));
    EXPECT_GE(f.minimumWidth(), Tmakeform::kClientWidth);
    ExpectWhole(&f);
    // The minimum width is at least the designed one, so only the height shrinks here, as the
    // check on f.height() confirms.
    f.resize(f.minimumSize());
    QApplication::processEvents();
    EXPECT_LT(f.height(), Tmakeform::kClientHeight);
    ExpectWhole(&f);
    // A fixed large size instead of really maximising, so the result does not depend on the screen
    // the test runs on.
    f.resize(1920, 1040);
    QApplication::processEvents();
    ExpectWhole(&f);
}
