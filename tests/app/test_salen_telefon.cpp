// The phone page in headless Chromium at a phone's size against the real program's room on
// loopback: a guest joins, votes, sees the verdict with its point, reloads and keeps it, and
// sees the room close (salen_telefon.py); two contestants and the host play a turn
// (salen_roller.py) and a whole game of two rounds (salen_spil.py). The two sides talk a word a
// line.

#include "appfixture.h"
#include "tests/vent.h"

#include "app/salen.h"
#include "game/deltagerform.h"
#include "platform/core/random.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>

using platform::TScriptedRandom;

namespace {

class PhonePage : public AppFixture {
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
    // Opens the room and starts the phone script on its address.
    void AabnMedTelefon(const char* script)
    {
        platform::RunIdleUpdates();
        Act("aSalen")->setChecked(true);
        ASSERT_TRUE(Act("aSalen")->Execute());
        app::TSalen& salen = forms->Salen();
        const QString url = QStringLiteral("http://127.0.0.1:%1/%2").arg(salen.Server().Port()).arg(salen.Sal().Kode);
        telefon.setProcessChannelMode(QProcess::SeparateChannels);
        telefon.start("/usr/bin/python3", {script, url});
        ASSERT_TRUE(telefon.waitForStarted(10000));
    }
    // The next game's participants are the guests Anna and Bo, chosen in the participants dialog
    // from the room's phones.
    void TelefonerSomDeltagere()
    {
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
    }
    // How long a phone may take to answer a turn (a browser between each step).
    static constexpr int kFase = 15000;

    QProcess telefon;
};

TEST_F(PhonePage, AGuestJoinsVotesSeesTheVerdictReloadsAndSeesTheRoomClose)
{
    ASSERT_NO_FATAL_FAILURE(AabnMedTelefon(NIFELT_TELEFON_PY));
    app::TSalen& salen = forms->Salen();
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

TEST_F(PhonePage, TwoContestantsAndTheHostsPhonePlayATurnAndTheHostsKeysTakeOver)
{
    using game::TFase;
    ASSERT_NO_FATAL_FAILURE(AabnMedTelefon(NIFELT_ROLLER_PY));
    app::TSalen& salen = forms->Salen();
    ASSERT_EQ(Hoer(), "JOINED");
    auto fase = [&] { return forms->Forloeb().Fase(); };

    TelefonerSomDeltagere();
    {
        TScriptedRandom coin({0});
        Act("aSelectQuiz")->Execute();
    }
    m->TimerTimer();
    Sig("VALG");
    TScriptedRandom rnd({0});
    ASSERT_EQ(Hoer(), "TAPPED");
    ASSERT_TRUE(Vent([&] { return fase() == TFase::Spoergsmaal; }, kFase));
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
    ASSERT_TRUE(Vent([&] { return fase() == TFase::VenterValg; }, kFase));
    Sig(("VAERT " + salen.VaertUrl().toUtf8()).constData());
    ASSERT_EQ(Hoer(), "FORTRUDT");
    EXPECT_EQ(fase(), TFase::VenterDom);
    // The host's phone turned the sound off and shows it; the panel's "Lyd" turns it on again and
    // the phone follows.
    ASSERT_EQ(Hoer(), "LYD fra");
    EXPECT_FALSE(Act("aLyd")->isChecked());
    ASSERT_TRUE(Act("aLyd")->Execute()); // M on the control panel
    Sig("LYD");
    ASSERT_EQ(Hoer(), "LYD til");
    // The host's own keys take over.
    platform::RunIdleUpdates();
    OnPanel<QPushButton>("ButtonUenig")->click();
    EXPECT_EQ(fase(), TFase::VenterValg);
    Sig("TASTER");
    EXPECT_EQ(Hoer(), "OK");
    EXPECT_TRUE(telefon.waitForFinished(60000));
    EXPECT_EQ(telefon.exitCode(), 0) << telefon.readAllStandardError().toStdString();
}

TEST_F(PhonePage, TwoContestantsAndTheHostsPhonePlayAWholeGameAReloadedPhoneKeepsItsRole)
{
    using game::TFase;
    ASSERT_NO_FATAL_FAILURE(AabnMedTelefon(NIFELT_SPIL_PY));
    app::TSalen& salen = forms->Salen();
    for (const char* navn : {"JOIN Anna", "JOIN Bo"}) {
        Sig(navn);
        ASSERT_EQ(Hoer(), "JOINED");
    }
    auto fase = [&] { return forms->Forloeb().Fase(); };

    TelefonerSomDeltagere();
    {
        TScriptedRandom coin({0}); // Anna gets the cross
        Act("aSelectQuiz")->Execute();
    }
    m->TimerTimer();
    TScriptedRandom rnd;
    // The question unfolds on the program's timers; the right formulation is given.
    auto spoergsmaal = [&] {
        for (int i = 0; i < 3; ++i)
            rnd.Push(i);
        m->spilTimerTimer();
        rnd.Push(0);
        m->spilTimerTimer();
        m->spilTimerTimer();
    };
    // A turn played on a contestant's phone: the square chosen, the answer judged.
    int spm = 0; // the questions drawn in this round
    auto paaTelefon = [&](const char* navn, int felt, bool enig) {
        rnd.Push(spm++);
        platform::RunIdleUpdates(); // the program is idle between two taps
        Sig(QStringLiteral("TAP %1 %2").arg(navn).arg(felt).toUtf8().constData());
        ASSERT_EQ(Hoer(), "TAPPED");
        ASSERT_TRUE(Vent([&] { return fase() == TFase::Spoergsmaal; }, kFase))
            << navn << felt << m->InfoLinje().toStdString();
        spoergsmaal();
        ASSERT_EQ(fase(), TFase::VenterDom);
        Sig(QStringLiteral("DOM %1 %2").arg(navn, enig ? "enig" : "uenig").toUtf8().constData());
        ASSERT_EQ(Hoer(), "JUDGED");
        ASSERT_TRUE(Vent([&] { return fase() != TFase::VenterDom; }, kFase)) << navn << felt;
        EXPECT_TRUE(rnd.Empty());
    };
    // A turn on the host's keys.
    auto paaTaster = [&](int felt, bool enig) {
        rnd.Push(spm++);
        platform::RunIdleUpdates();
        OnPanel<QPushButton>(QString("delBut%1").arg(felt))->click();
        ASSERT_EQ(fase(), TFase::Spoergsmaal);
        spoergsmaal();
        platform::RunIdleUpdates();
        OnPanel<QPushButton>(enig ? "ButtonEnig" : "ButtonUenig")->click();
        EXPECT_NE(fase(), TFase::VenterDom);
        EXPECT_TRUE(rnd.Empty());
    };

    // Round 1: Anna takes 5; Bo disagrees with a right answer on 1, so it is Anna's; Anna's phone
    // loses its connection, comes back as Anna and completes the diagonal.
    paaTelefon("Anna", 5, true);
    paaTelefon("Bo", 1, false);
    EXPECT_EQ(OnPanel<QLabel>("pan1")->text(), "X");
    Sig("RELOAD Anna");
    ASSERT_EQ(Hoer(), "RELOADED");
    paaTelefon("Anna", 9, true);
    ASSERT_EQ(fase(), TFase::VenterRunde2);
    EXPECT_EQ(OnPanel<QLabel>("pan9")->text(), "X");
    // Each contestant's phone shows their own score of the game in its header (the two differ).
    EXPECT_NE(forms->Forloeb().Spil().Point[1], forms->Forloeb().Spil().Point[2]);
    for (const auto& [navn, plads] : {std::pair{"Anna", 1}, std::pair{"Bo", 2}}) {
        Sig(QStringLiteral("POINT %1 %2").arg(navn).arg(forms->Forloeb().Spil().Point[plads]).toUtf8().constData());
        EXPECT_EQ(Hoer(), "POINT");
    }

    // Bo's role goes back to the host's keys; the host's phone starts round 2.
    scripts["salDialog"] = [](QDialog* d) {
        auto* dialog = static_cast<app::TSalDialog*>(d);
        for (int r = 0; r < dialog->Tabel()->rowCount(); ++r)
            if (dialog->Tabel()->item(r, 1)->text() == "Bo")
                dialog->Tabel()->setCurrentCell(r, 1);
        dialog->TilTasterClick();
        d->accept();
    };
    platform::RunIdleUpdates();
    ASSERT_TRUE(Act("aSalenDialog")->Execute());
    spm = 0;
    Sig(("VAERT " + salen.VaertUrl().toUtf8()).constData());
    ASSERT_EQ(Hoer(), "VAERT");
    Sig("RUNDE2");
    ASSERT_EQ(Hoer(), "STARTED");
    ASSERT_TRUE(Vent([&] { return fase() != TFase::VenterRunde2; }, kFase));
    EXPECT_EQ(OnBoard("quiznavnLabel")->text(), "Runde2\\Danmark rundt");
    EXPECT_EQ(OnBoard("spilInfo1")->text(), "Bo skal vælge en person.");

    // Round 2: Bo on the keys takes 5, Anna's phone disagrees with a right answer on 1, so it is
    // Bo's, and Bo completes the diagonal: the game is over.
    platform::RunIdleUpdates();
    Sig("NEJ Bo 5");
    const QString nej = Hoer();
    EXPECT_EQ(nej, "NEJ -"); // Bo's phone no longer offers a square
    EXPECT_EQ(fase(), TFase::VenterValg) << nej.toStdString();
    paaTaster(5, true);
    paaTelefon("Anna", 1, false);
    paaTaster(9, true);
    EXPECT_EQ(fase(), TFase::IngenSpil);
    Sig("SLUT");
    EXPECT_EQ(Hoer(), "OK");
    EXPECT_TRUE(telefon.waitForFinished(60000));
    EXPECT_EQ(telefon.exitCode(), 0) << telefon.readAllStandardError().toStdString();
}

} // namespace
