// The phone page in headless Chromium at a phone's size against the real program's room on
// loopback: a guest joins, votes, sees the verdict with its point, reloads and keeps it, and
// sees the room close. The browser's side is salen_telefon.py; the two talk a word a line.

#include "appfixture.h"

#include "app/salen.h"
#include "platform/core/random.h"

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

} // namespace
