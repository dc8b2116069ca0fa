// The phone page in headless Chromium at a phone's size against the real program's room on
// loopback: a guest joins, votes, sees the verdict with its point, reloads and keeps it, and
// sees the room close. The browser's side is salen_telefon.py; the two talk a word a line.

#include "appfixture.h"

#include "app/salen.h"
#include "game/windows/deltagerform.h"
#include "platform/core/random.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QPushButton>

using platform::TScriptedRandom;

namespace {

class SalenTelefon : public AppFixture {
protected:
    // The phone's next word, within a bound (a browser starts slowly).
    QString Hoer()
    {
        QDeadlineTimer frist(60000);
        while (!telefon.canReadLine() && telefon.state() == QProcess::Running && !frist.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!telefon.canReadLine())
            return QString::fromUtf8(telefon.readAllStandardError());
        return QString::fromUtf8(telefon.readLine()).trimmed();
    }
    void Sig(const char* ord) { telefon.write(QByteArray(ord) + "\n"); }

    QProcess telefon;
};

TEST_F(SalenTelefon, AGuestJoinsVotesSeesTheVerdictReloadsAndSeesTheRoomClose)
{
    platform::RunIdleUpdates();
    Act("aSalen")->setChecked(true);
    ASSERT_TRUE(Act("aSalen")->Execute());
    app::TSalen& salen = forms->Salen();
    const QString url = QStringLiteral("http://127.0.0.1:%1/%2").arg(salen.Server().Port()).arg(salen.Sal().Kode);
    telefon.setProcessChannelMode(QProcess::SeparateChannels);
    telefon.start("/usr/bin/python3", {NIFELT_TELEFON_PY, url});
    ASSERT_TRUE(telefon.waitForStarted(10000));
    ASSERT_EQ(Hoer(), "JOINED");

    ScriptGame("Danmark rundt", "Anna", "Bo");
    {
        TScriptedRandom coin({0});
        Act("aSelectQuiz")->Execute();
    }
    m->TimerTimer();
    TScriptedRandom rnd({0});
    platform::RunIdleUpdates();
    OnPanel<QPushButton>("delBut5")->click();
    rnd.Push(0);
    rnd.Push(1);
    rnd.Push(2);
    m->spilTimerTimer();
    rnd.Push(0); // the right formulation
    m->spilTimerTimer();
    m->spilTimerTimer();
    Sig("PROMPT");
    ASSERT_EQ(Hoer(), "VOTED");
    EXPECT_EQ(salen.Sal().Stemme(0), salen::TStemme::Enig);
    platform::RunIdleUpdates();
    OnPanel<QPushButton>("ButtonEnig")->click();
    Sig("DOM");
    ASSERT_EQ(Hoer(), "RELOADED");
    Act("aSalen")->setChecked(false);
    ASSERT_TRUE(Act("aSalen")->Execute());
    Sig("LUKKET");
    EXPECT_EQ(Hoer(), "OK");
    EXPECT_TRUE(telefon.waitForFinished(30000));
    EXPECT_EQ(telefon.exitCode(), 0) << telefon.readAllStandardError().toStdString();
}

TEST_F(SalenTelefon, TwoContestantsAndTheHostsPhonePlayATurnAndTheHostsKeysTakeOver)
{
    using game::TFase;
    platform::RunIdleUpdates();
    Act("aSalen")->setChecked(true);
    ASSERT_TRUE(Act("aSalen")->Execute());
    app::TSalen& salen = forms->Salen();
    const QString url = QStringLiteral("http://127.0.0.1:%1/%2").arg(salen.Server().Port()).arg(salen.Sal().Kode);
    telefon.setProcessChannelMode(QProcess::SeparateChannels);
    telefon.start("/usr/bin/python3", {NIFELT_ROLLER_PY, url});
    ASSERT_TRUE(telefon.waitForStarted(10000));
    ASSERT_EQ(Hoer(), "JOINED");
    auto fase = [&] { return forms->Forloeb().Fase(); };
    auto vent = [&](auto ok) {
        QDeadlineTimer frist(15000);
        while (!ok() && !frist.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return ok();
    };

    ScriptGame("Danmark rundt", "", "");
    scripts["deltagerform"] = [](QDialog* d) {
        static_cast<game::Tdeltagerform*>(d)->FormShow();
        for (const auto& [felt, navn] : {std::pair{"delTelefon1", "Anna"}, std::pair{"delTelefon2", "Bo"}}) {
            auto* c = Find<QComboBox>(d, felt);
            const int i = c->findText(navn);
            ASSERT_GT(i, 0);
            c->setCurrentIndex(i);
            emit c->activated(i);
        }
        Find<platform::TAction>(d, "aInsertDeltagere")->Execute();
    };
    {
        TScriptedRandom coin({0});
        Act("aSelectQuiz")->Execute();
    }
    m->TimerTimer();
    Sig("VALG");
    TScriptedRandom rnd({0});
    ASSERT_EQ(Hoer(), "TAPPED");
    ASSERT_TRUE(vent([&] { return fase() == TFase::Spoergsmaal; }));
    EXPECT_TRUE(m->InfoLinje().contains("Anna (telefon) valgte ")) << m->InfoLinje().toStdString();
    rnd.Push(0);
    rnd.Push(1);
    rnd.Push(2);
    m->spilTimerTimer();
    rnd.Push(0);
    m->spilTimerTimer();
    m->spilTimerTimer();
    Sig("PROMPT");
    ASSERT_EQ(Hoer(), "JUDGED");
    ASSERT_TRUE(vent([&] { return fase() == TFase::VenterValg; }));
    Sig(("VAERT " + salen.VaertUrl().toUtf8()).constData());
    ASSERT_EQ(Hoer(), "FORTRUDT");
    EXPECT_EQ(fase(), TFase::VenterDom);
    // The host's own keys take over.
    platform::RunIdleUpdates();
    OnPanel<QPushButton>("ButtonUenig")->click();
    EXPECT_EQ(fase(), TFase::VenterValg);
    Sig("TASTER");
    EXPECT_EQ(Hoer(), "OK");
    EXPECT_TRUE(telefon.waitForFinished(60000));
    EXPECT_EQ(telefon.exitCode(), 0) << telefon.readAllStandardError().toStdString();
}

} // namespace
