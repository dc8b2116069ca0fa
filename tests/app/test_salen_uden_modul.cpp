// The room when its server cannot be loaded: this program links the windows as the program does,
// without the room's server, and its folder has no nifelt-salen.so. Opening the room says why in
// one line and leaves the room closed; the game goes on without it.

#include "appfixture.h"

#include "app/salen.h"
#include "game/saltavle.h"
#include "platform/core/random.h"

#include <QLabel>

class RoomWithoutItsModule : public AppFixture {};

TEST_F(RoomWithoutItsModule, SaysWhyItCannotOpenAndTheGameGoesOn)
{
    for (int gang = 0; gang < 2; ++gang) {
        messages.Shown.clear();
        Act("aSalen")->setChecked(true);
        ASSERT_TRUE(Act("aSalen")->Execute());
        EXPECT_EQ(messages.Infos(), std::vector<QString>{"Salen kan ikke åbnes: nifelt-salen.so findes ikke"});
        EXPECT_FALSE(forms->Salen().Aaben());
        EXPECT_FALSE(Act("aSalen")->isChecked());
        platform::RunIdleUpdates();
        EXPECT_FALSE(Act("aSalenDialog")->isEnabled());
        EXPECT_FALSE(Act("aVaertTelefon")->isEnabled());
        EXPECT_FALSE(OnPanel<QLabel>("salStatus")->isVisible());
        const auto* tavle = forms->quizform()->SalOverlay();
        EXPECT_TRUE(!tavle || !tavle->isVisible());
    }
    ScriptGame("Danmark rundt", "Anna", "Bo");
    platform::TScriptedRandom coin({0});
    Act("aSelectQuiz")->Execute();
    m->TimerTimer();
    EXPECT_TRUE(forms->quizOn());
}
