// Hosting the game from the control panel's keyboard.

#include "appfixture.h"

#include "app/lydmenu.h"
#include "game/quizform.h"
#include "platform/core/random.h"
#include "toolkit/framed/PreFelter.h"

#include <QStatusBar>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

using platform::TScriptedRandom;

class PanelKeys : public AppFixture {
protected:
    QWidget* Display() { return OnBoard<QWidget>("showSpmForm"); }
    QPushButton* Button(const QString& name) { return OnPanel<QPushButton>(name); }
    // A key pressed with the focus on the control panel's first person button.
    void Tast(Qt::Key key, Qt::KeyboardModifiers mod = Qt::NoModifier) { QTest::keyClick(Button("delBut1"), key, mod); }
    // The question of the chosen person up to the verdict.
    void TilDom(TScriptedRandom& rnd)
    {
        for (int v : {2, 0, 1, 0})
            rnd.Push(v);
        m->spilTimerTimer();
        m->spilTimerTimer();
        m->spilTimerTimer();
        platform::RunIdleUpdates();
    }
};

TEST_F(PanelKeys, DigitsChooseAPersonAndLettersJudgeAndShowTheAnswer)
{
    ScriptGame("Danmark rundt", "Anna", "Bo");
    TScriptedRandom rnd({0});
    Act("aSelectQuiz")->Execute();
    m->TimerTimer();

    rnd.Push(0);
    Tast(Qt::Key_5, Qt::KeypadModifier);
    ASSERT_TRUE(Display()->isVisible());
    EXPECT_FALSE(Act("Action5")->isEnabled());
    // Before the person has answered the verdict keys do nothing.
    Tast(Qt::Key_E);
    Tast(Qt::Key_U);
    EXPECT_TRUE(Display()->isVisible());
    TilDom(rnd);
    ASSERT_TRUE(Button("ButtonEnig")->isEnabled());
    Tast(Qt::Key_E);
    EXPECT_FALSE(Button("ButtonEnig")->isEnabled());
    EXPECT_FALSE(OnBoard<toolkit::framed::TPreFelter>("Baggrund5")->BitmapIndre().Empty());
    Tast(Qt::Key_V);
    EXPECT_FALSE(OnPanel<QLabel>("svarLabel")->text().isEmpty());

    // A taken square's key does nothing. The draw of a question is there, so a turn started
    // by mistake would show its question instead of stopping at an empty script.
    platform::RunIdleUpdates();
    const QString info = OnBoard("spilInfo1")->text();
    rnd.Push(1);
    Tast(Qt::Key_5);
    EXPECT_FALSE(Display()->isVisible());
    EXPECT_EQ(OnBoard("spilInfo1")->text(), info);
    EXPECT_FALSE(rnd.Empty()) << "no question was drawn";
}

TEST_F(PanelKeys, KeysTypeIntoATextFieldButWorkInAReadOnlyBox)
{
    ScriptGame("Danmark rundt", "Anna", "Bo");
    TScriptedRandom rnd({0});
    Act("aSelectQuiz")->Execute();
    m->TimerTimer();

    auto* felt = new QLineEdit(OnPanel<QWidget>("spmMemo")->parentWidget());
    felt->setFocus();
    QTest::keyClick(felt, Qt::Key_4);
    QTest::keyClick(felt, Qt::Key_E);
    EXPECT_EQ(felt->text(), "4e");
    EXPECT_FALSE(Display()->isVisible());
    EXPECT_TRUE(Act("Action4")->isEnabled());
    delete felt;

    rnd.Push(0);
    QTest::keyClick(OnPanel<QPlainTextEdit>("spmMemo"), Qt::Key_4);
    EXPECT_TRUE(Display()->isVisible());
    EXPECT_FALSE(Act("Action4")->isEnabled());
}

TEST_F(PanelKeys, KeysWithCtrlOrAltAreLeftToTheShortcuts)
{
    ScriptGame("Danmark rundt", "Anna", "Bo");
    TScriptedRandom rnd({0});
    Act("aSelectQuiz")->Execute();
    m->TimerTimer();
    rnd.Push(0);
    Tast(Qt::Key_2, Qt::AltModifier);
    Tast(Qt::Key_2, Qt::ControlModifier);
    EXPECT_FALSE(Display()->isVisible());
    EXPECT_TRUE(Act("Action2")->isEnabled());
}

// Guards against a host who loses the keys when the board covers the screen: the full-screen
// board is the active window, and every key of the host still does its command there.
TEST_F(PanelKeys, TheHostsKeysWorkOnTheFullScreenBoard)
{
    ScriptGame("Danmark rundt", "Anna", "Bo");
    TScriptedRandom rnd({0});
    Act("aSelectQuiz")->Execute();
    m->TimerTimer();
    Act("aFuldSkaerm")->Execute();
    ASSERT_TRUE(Board()->FuldSkaerm());
    QApplication::setActiveWindow(Board());
    QWidget* braet = Board()->Skaleret()->viewport();
    // The board's contents lie in the scaled view now.
    auto* visning = Find<QWidget>(Board()->Braet(), "showSpmForm");
    auto tast = [&](Qt::Key key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        platform::RunIdleUpdates();
        QTest::keyClick(braet, key, mod);
    };
    int spm = 0;
    auto tur = [&](Qt::Key person) {
        rnd.Push(spm++);
        tast(person);
        ASSERT_TRUE(visning->isVisible());
        TilDom(rnd);
        ASSERT_TRUE(Button("ButtonEnig")->isEnabled());
        tast(Qt::Key_E);
        EXPECT_FALSE(visning->isVisible());
    };

    tur(Qt::Key_1); // Anna
    tast(Qt::Key_V);
    EXPECT_FALSE(OnPanel<QLabel>("svarLabel")->text().isEmpty());
    tast(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(visning->isVisible()) << "Ctrl+Z took the verdict back";
    tast(Qt::Key_E);
    EXPECT_FALSE(Find<toolkit::framed::TPreFelter>(Board()->Braet(), "Baggrund1")->BitmapIndre().Empty());

    ASSERT_TRUE(Act("aLyd")->isChecked());
    tast(Qt::Key_M);
    EXPECT_FALSE(Act("aLyd")->isChecked());
    EXPECT_EQ(OnPanel<QStatusBar>("infobar")->currentMessage(), app::TLydMenu::kLydFra);
    tast(Qt::Key_M);
    EXPECT_TRUE(Act("aLyd")->isChecked());
    EXPECT_EQ(OnPanel<QStatusBar>("infobar")->currentMessage(), app::TLydMenu::kLydTil);

    tur(Qt::Key_4); // Bo
    tur(Qt::Key_2); // Anna
    tur(Qt::Key_5); // Bo
    tur(Qt::Key_3); // Anna: a row
    ASSERT_TRUE(forms->VenterRunde2());
    tast(Qt::Key_Return);
    EXPECT_FALSE(forms->VenterRunde2()) << "Enter started the second round";
    EXPECT_TRUE(m->quizOn());

    tast(Qt::Key_Escape);
    EXPECT_FALSE(Board()->FuldSkaerm()) << "Esc leaves full screen";
    EXPECT_TRUE(m->quizOn()) << "and does not end the game";
}

} // namespace
