// A game with the program's real sound output where there is no sound device (no sound server:
// a laptop with its sound off, a build machine, a remote session): it runs as without sound,
// with no message, and the output never opens a stream.

#include "appfixture.h"

#include "app/lyde.h"
#include "platform/core/random.h"
#include "platform/lyd/lydafspiller.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QPushButton>

class NoSoundDevice : public AppFixture {
protected:
    void SetUp() override
    {
        // A sound server that is not there; the sound system asks for it when first used.
        qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
        AppFixture::SetUp();
        auto a = std::make_unique<platform::TLydafspiller>();
        afspiller = a.get();
        forms->Lyde().SetUdgang(std::move(a));
    }

    platform::TLydafspiller* afspiller = nullptr;
};

TEST_F(NoSoundDevice, AGameRunsSilentlyWithoutAMessage)
{
    ASSERT_TRUE(QMediaDevices::defaultAudioOutput().isNull());
    forms->SetTimerInterval(2000);
    ScriptGame("Danmark rundt", "Anna", "Bo");
    platform::TScriptedRandom rnd({0, 0, 0, 1, 2, 0});
    Act("aSelectQuiz")->Execute();
    m->TimerTimer();
    platform::RunIdleUpdates();
    OnPanel<QPushButton>("delBut5")->click();
    for (int fase = 0; fase < 3; ++fase)
        m->spilTimerTimer();
    forms->Lyde().NaesteTik();
    OnPanel<QPushButton>("ButtonEnig")->click();
    while (forms->Lyde().Venter())
        forms->Lyde().NaesteLyd();
    EXPECT_TRUE(rnd.Empty());
    EXPECT_EQ(OnPanel<QLabel>("pan5")->text(), "X");
    EXPECT_FALSE(afspiller->Aaben());
    // The key still turns the sound off and on.
    platform::RunIdleUpdates();
    Act("aLyd")->Execute();
    EXPECT_FALSE(forms->Lyde().Indstillinger().Til);
    EXPECT_TRUE(messages.Shown.empty());
}
