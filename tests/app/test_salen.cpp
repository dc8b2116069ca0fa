// The room in the program: the command opens and closes it, the board shows its address and QR
// code, a phone on loopback joins and votes through a whole turn of the real windows, the board
// shows the tally and the top five, the status bar counts, "Fortryd sidste svar" takes the room's
// points back, the host puts a guest out, and a game picked up after a crash keeps its room.

#include "appfixture.h"

#include "app/salen.h"
#include "game/core/gemtspil.h"
#include "game/deltagerform.h"
#include "game/saltavle.h"
#include "platform/core/files.h"
#include "platform/core/random.h"
#include "salen/core/salfil.h"
#include "tests/vent.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QJsonArray>
#include <QLineEdit>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QWebSocket>

#include <memory>

using platform::TScriptedRandom;

namespace {

// A phone on loopback.
struct Telefon {
    Telefon(quint16 port, const QString& kode) : ws(QStringLiteral("http://127.0.0.1:%1").arg(port))
    {
        QObject::connect(&ws, &QWebSocket::textMessageReceived, [this](const QString& t) {
            const QJsonObject o = QJsonDocument::fromJson(t.toUtf8()).object();
            if (o.value("type") == "spil")
                sidst = o;
            if (o.value("type") == "velkommen")
                token = o.value("token").toString();
            if (o.value("type") == "vaert")
                panel = o.value("panel").toObject();
            if (o.value("type") == "nej")
                nej << o.value("tekst").toString();
            typer << o.value("type").toString();
        });
        QObject::connect(&ws, &QWebSocket::disconnected, [this] { lukket = true; });
        ws.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/%2/ws").arg(port).arg(kode)));
        EXPECT_TRUE(Vent([this] { return ws.state() == QAbstractSocket::ConnectedState; }));
    }
    void Send(const QByteArray& b) { ws.sendTextMessage(QString::fromUtf8(b)); }
    QJsonObject Mig() const { return sidst.value("mig").toObject(); }
    QJsonObject Vist() const { return sidst.value("vist").toObject(); }

    QWebSocket ws;
    QJsonObject sidst;
    QString token;
    QJsonObject panel; // the host's phone: what the control panel shows
    QStringList nej; // why a key did nothing
    QStringList typer;
    bool lukket = false;
};

} // namespace

class Room : public AppFixture {
protected:
    app::TSalen& S() { return forms->Salen(); }
    QString Fil() const { return salen::SalSti(dataDir + "/Egenskaber"); }

    void Aabn()
    {
        platform::RunIdleUpdates();
        Act("aSalen")->setChecked(true);
        ASSERT_TRUE(Act("aSalen")->Execute());
        ASSERT_TRUE(S().Aaben());
    }
    std::unique_ptr<Telefon> Gaest(const QString& navn)
    {
        auto t = std::make_unique<Telefon>(S().Server().Port(), S().Sal().Kode);
        t->Send(R"({"type":"deltag","navn":")" + navn.toUtf8() + R"("})");
        EXPECT_TRUE(Vent([&] { return !t->sidst.isEmpty() || t->typer.contains("afvist"); }));
        return t;
    }
    void Start()
    {
        ScriptGame("Danmark rundt", "Anna", "Bo");
        TScriptedRandom coin({0});
        Act("aSelectQuiz")->Execute();
        m->TimerTimer();
    }
    // Person felt up to the prompt, question draw spmDraw, the person's formulation svarNo.
    void TilPrompt(int felt, int spmDraw, int svarNo)
    {
        TScriptedRandom rnd;
        TilDommen(rnd, felt, spmDraw, svarNo);
        ASSERT_TRUE(rnd.Empty());
    }
    void Dom(bool enig)
    {
        platform::RunIdleUpdates();
        OnPanel<QPushButton>(enig ? "ButtonEnig" : "ButtonUenig")->click();
    }
    const game::TSalTavle& Tavle() { return Board()->SalOverlay()->Tavle(); }
    game::TFase Fase() { return forms->Forloeb().Fase(); }
    // A key pressed on phone t that does nothing: the reason it was told.
    QString Nej(Telefon& t, const QByteArray& tast)
    {
        const qsizetype foer = t.nej.size();
        t.Send(R"({"type":"tast",)" + tast + '}');
        EXPECT_TRUE(Vent([&] { return t.nej.size() > foer; })) << tast.toStdString();
        return t.nej.size() > foer ? t.nej.back() : QString();
    }
    QString Status() { return OnPanel<QLabel>("salStatus")->text(); }
};

TEST_F(Room, TheCommandEndsAndetOpensTheRoomAndClosesItWithEveryConnection)
{
    const QList<QAction*> andet = Menu("Andet")->actions();
    ASSERT_GE(andet.size(), 3);
    EXPECT_EQ(andet[andet.size() - 3], Act("aSalen"));
    EXPECT_EQ(andet[andet.size() - 2], Act("aSalenDialog"));
    EXPECT_EQ(andet.back(), Act("aVaertTelefon"));
    EXPECT_EQ(Act("aVaertTelefon")->text(), "Værtens telefon...");
    EXPECT_EQ(Act("aVaertTelefon")->shortcut(), QKeySequence("Ctrl+Alt+T"));
    EXPECT_EQ(Act("aSalen")->text(), "Salen spiller med");
    EXPECT_EQ(Act("aSalen")->shortcut(), QKeySequence("Ctrl+T"));
    EXPECT_TRUE(Act("aSalen")->isCheckable());
    EXPECT_EQ(Act("aSalenDialog")->text(), "Salen...");
    platform::RunIdleUpdates();
    EXPECT_FALSE(Act("aSalenDialog")->isEnabled());
    EXPECT_FALSE(Act("aVaertTelefon")->isEnabled());

    Aabn();
    const QString kode = S().Sal().Kode;
    EXPECT_EQ(kode.size(), 4);
    EXPECT_TRUE(QFile::exists(Fil()));
    // Large over the persons while no game runs, with the address and its code.
    ASSERT_NE(Board()->SalOverlay(), nullptr);
    EXPECT_TRUE(Board()->SalOverlay()->isVisible());
    EXPECT_TRUE(Tavle().stor);
    EXPECT_TRUE(Tavle().adresse.startsWith("http://"));
    EXPECT_TRUE(Tavle().adresse.endsWith(":" + QString::number(S().Server().Port()) + "/" + kode));
    EXPECT_GT(Tavle().qrSide, 20);
    EXPECT_EQ(Status(), "Salen: 0 telefoner · 0 har stemt");

    auto t = Gaest("Kim");
    EXPECT_TRUE(Vent([&] { return Status() == "Salen: 1 telefoner · 0 har stemt"; })) << Status().toStdString();

    Act("aSalen")->setChecked(false);
    ASSERT_TRUE(Act("aSalen")->Execute());
    EXPECT_FALSE(S().Aaben());
    EXPECT_TRUE(Vent([&] { return t->lukket; }));
    EXPECT_FALSE(Board()->SalOverlay()->isVisible());
    EXPECT_FALSE(QFile::exists(Fil()));
    // Opened again: a new code, and the evening's standings begin anew.
    Aabn();
    EXPECT_EQ(S().Sal().AntalGaester(), 0);
}

TEST_F(Room, APhoneJudgesATurnAndTheBoardShowsHowTheRoomJudged)
{
    Aabn();
    auto kim = Gaest("Kim");
    auto lis = Gaest("Lis");
    Start();
    EXPECT_FALSE(Tavle().stor); // small beside the persons during a game
    TilPrompt(1, 0, 2); // a wrong formulation
    ASSERT_TRUE(Vent([&] { return kim->Vist().value("aaben").toBool(); }));
    // The phone has the board's question and the person's answer, never the right answer.
    EXPECT_FALSE(kim->Vist().value("spm").toString().isEmpty());
    EXPECT_FALSE(kim->Vist().value("svar").toString().isEmpty());
    EXPECT_EQ(kim->Vist().value("rigtigtSvar").toString(), "");
    Shot("salen-spoergsmaal");
    kim->Send(R"({"type":"stem","stemme":"enig"})");
    kim->Send(R"({"type":"stem","stemme":"uenig"})");
    lis->Send(R"({"type":"stem","stemme":"enig"})");
    EXPECT_TRUE(Vent([&] { return Status() == "Salen: 2 telefoner · 2 har stemt"; })) << Status().toStdString();
    Dom(true);
    EXPECT_TRUE(Tavle().optaelling);
    EXPECT_EQ(Tavle().enige, 1);
    EXPECT_EQ(Tavle().uenige, 1);
    EXPECT_TRUE(Vent([&] { return kim->Mig().value("point").toInt() == 1; }));
    EXPECT_TRUE(kim->Mig().value("dom").toObject().value("rigtig").toBool());
    EXPECT_FALSE(kim->Vist().value("rigtigtSvar").toString().isEmpty());
    EXPECT_TRUE(Vent([&] { return lis->Mig().contains("dom"); }));
    EXPECT_FALSE(lis->Mig().value("dom").toObject().value("rigtig").toBool());
    EXPECT_EQ(lis->Mig().value("plads").toInt(), 2);
    Shot("salen-optaelling");
    S().OptaellingSlut();
    EXPECT_FALSE(Tavle().optaelling);

    // Taken back: Kim's point goes, both votes are open again.
    platform::RunIdleUpdates();
    ASSERT_TRUE(Act("aFortryd")->Execute());
    EXPECT_EQ(S().Sal().Gaest(0)->point, 0);
    EXPECT_TRUE(S().Sal().StemmerAabne());
    EXPECT_EQ(S().Sal().Stemme(0), salen::TStemme::Uenig);
    EXPECT_TRUE(Vent([&] { return kim->Vist().value("aaben").toBool() && kim->Mig().value("point").toInt() == 0; }));
}

TEST_F(Room, TheTopFiveShowsAtTheGamesEndAndAGuestCanBePutOut)
{
    Aabn();
    std::vector<std::unique_ptr<Telefon>> t;
    for (const char* n : {"A1", "B2", "C3", "D4", "E5", "F6"})
        t.push_back(Gaest(n));
    Start();
    // Anna takes 1, Bo 4, Anna 2, Bo 5, Anna 3: three in a row; the quiz has no second round.
    int spm = 0;
    for (int felt : {1, 4, 2, 5, 3}) {
        TilPrompt(felt, spm++, 1);
        ASSERT_TRUE(Vent([&] { return t[0]->Vist().value("aaben").toBool(); }));
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i]->Send(i <= std::size_t(spm) ? R"({"type":"stem","stemme":"enig"})" : R"({"type":"stem","stemme":"uenig"})");
        EXPECT_TRUE(Vent([&] { return S().Sal().AntalStemmer() == int(t.size()); }));
        if (felt != 3) {
            EXPECT_TRUE(Tavle().top.empty());
        }
        Dom(true);
    }
    // The round is won: the board waits for the second round, or the game is over.
    ASSERT_TRUE(forms->VenterRunde2() || !m->quizOn());
    ASSERT_EQ(Tavle().top.size(), 5u);
    EXPECT_EQ(Tavle().top[0].second, 5);
    Shot("salen-top5");

    // "Salen...": the guests with their points; one is put out and its name stays refused.
    scripts["salDialog"] = [](QDialog* d) {
        auto* dialog = static_cast<app::TSalDialog*>(d);
        EXPECT_EQ(dialog->Tabel()->rowCount(), 6);
        EXPECT_EQ(dialog->Tabel()->item(0, 1)->text(), "A1");
        dialog->Tabel()->setCurrentCell(0, 1);
        dialog->SmidUdClick();
        EXPECT_EQ(dialog->Tabel()->rowCount(), 5);
        d->accept();
    };
    platform::RunIdleUpdates();
    ASSERT_TRUE(Act("aSalenDialog")->Execute());
    EXPECT_TRUE(Vent([&] { return t[0]->lukket; }));
    EXPECT_TRUE(t[0]->typer.contains("smidt"));
    auto igen = Gaest("a1");
    EXPECT_TRUE(igen->typer.contains("afvist"));

    const QString csv = tmp.path() + "/stilling.csv";
    ASSERT_TRUE(S().GemStilling(csv));
    EXPECT_TRUE(platform::ReadWholeFile(csv).startsWith("\xEF\xBB\xBFPlads;Navn;Point\r\n1;B2;5\r\n"));
}

TEST_F(Room, AGamePickedUpAfterACrashKeepsItsRoom)
{
    Aabn();
    auto kim = Gaest("Kim");
    const QString token = kim->token;
    Start();
    TilPrompt(1, 0, 1);
    ASSERT_TRUE(Vent([&] { return kim->Vist().value("aaben").toBool(); }));
    kim->Send(R"({"type":"stem","stemme":"enig"})");
    ASSERT_TRUE(Vent([&] { return S().Sal().AntalStemmer() == 1; }));
    Dom(true);
    EXPECT_TRUE(Vent([&] { return kim->Mig().value("point").toInt() == 1; }));
    TilPrompt(4, 1, 1);
    ASSERT_TRUE(Vent([&] { return kim->Vist().value("aaben").toBool(); }));
    kim->Send(R"({"type":"stem","stemme":"uenig"})");
    ASSERT_TRUE(Vent([&] { return S().Sal().AntalStemmer() == 1; }));
    S().GemNu();
    const quint16 port = S().Server().Port();
    const QString kode = S().Sal().Kode;

    // The program stops without a word: what it kept stays as it was.
    const QByteArray sal = platform::ReadWholeFile(Fil());
    const QByteArray spil = platform::ReadWholeFile(game::SpilTilstandSti(dataDir + "/Egenskaber"));
    forms.reset();
    EXPECT_TRUE(Vent([&] { return kim->lukket; }));
    platform::WriteWholeFileAtomic(Fil(), sal);
    platform::WriteWholeFileAtomic(game::SpilTilstandSti(dataDir + "/Egenskaber"), spil);
    forms.emplace(dataDir);
    m = forms->mainform();
    m->show();
    forms->TilbydGenoptagelse();
    platform::RunIdleUpdates();
    ASSERT_TRUE(m->quizOn());
    ASSERT_TRUE(S().Aaben());
    EXPECT_EQ(S().Server().Port(), port);
    EXPECT_EQ(S().Sal().Kode, kode);
    EXPECT_TRUE(Act("aSalen")->isChecked());
    // The game comes back before the question that was on its way, which is asked anew: its
    // votes count for nothing. The phone comes back with its token.
    EXPECT_FALSE(S().Sal().StemmerAabne());
    Telefon igen(port, kode);
    igen.Send(R"({"type":"deltag","token":")" + token.toLatin1() + R"("})");
    ASSERT_TRUE(Vent([&] { return !igen.sidst.isEmpty(); }));
    EXPECT_EQ(igen.Mig().value("navn").toString(), "Kim");
    EXPECT_EQ(igen.Mig().value("point").toInt(), 1);
    EXPECT_EQ(igen.Mig().value("stemme").toString(), "");
    // The verdict before the crash can still be taken back, for the room too.
    platform::RunIdleUpdates();
    ASSERT_TRUE(Act("aFortryd")->Execute());
    EXPECT_EQ(S().Sal().Gaest(0)->point, 0);
    EXPECT_EQ(S().Sal().Stemme(0), salen::TStemme::Enig);
}

TEST_F(Room, TwoContestantPhonesAndTheHostsPhonePressTheControlPanelsKeys)
{
    using game::TFase;
    Aabn();
    auto anna = Gaest("Anna");
    auto bo = Gaest("Bo");
    auto kim = Gaest("Kim");
    ScriptGame("Danmark rundt", "", "");
    scripts["deltagerform"] = [](QDialog* d) {
        static_cast<game::Tdeltagerform*>(d)->FormShow();
        // The host's keys first and chosen; a guest chosen fills the name.
        for (const char* felt : {"delTelefon1", "delTelefon2"}) {
            auto* c = Find<QComboBox>(d, felt);
            EXPECT_TRUE(c->isVisibleTo(d));
            EXPECT_EQ(c->currentText(), "Værtens taster");
            const int i = c->findText(felt == std::string("delTelefon1") ? "Anna" : "Bo");
            ASSERT_GT(i, 0);
            c->setCurrentIndex(i);
            emit c->activated(i);
        }
        EXPECT_EQ(Find<QLineEdit>(d, "delEdit1")->text(), "Anna");
        EXPECT_EQ(Find<QLineEdit>(d, "delEdit2")->text(), "Bo");
        Find<platform::TAction>(d, "aInsertDeltagere")->Execute();
    };
    {
        TScriptedRandom coin({0}); // Anna has the cross and begins
        Act("aSelectQuiz")->Execute();
    }
    m->TimerTimer();
    ASSERT_EQ(Fase(), TFase::VenterValg);
    ASSERT_TRUE(Vent([&] { return anna->Mig().value("minTur").toBool(); }));
    EXPECT_EQ(anna->Mig().value("rolle").toString(), "deltager1");
    ASSERT_TRUE(Vent([&] { return bo->Mig().value("rolle").toString() == "deltager2"; }));
    EXPECT_FALSE(bo->Mig().value("minTur").toBool());
    const QString person1 = anna->Mig().value("personer").toArray().at(0).toString();
    EXPECT_FALSE(person1.isEmpty());
    EXPECT_FALSE(kim->Mig().contains("personer"));

    // Out of turn, or a guest: nothing happens and the phone says why.
    EXPECT_EQ(Nej(*bo, R"("tast":"person","nr":1)"), salen::Tekst(salen::TAfslag::IkkeDinTur));
    EXPECT_EQ(Nej(*kim, R"("tast":"person","nr":1)"), salen::Tekst(salen::TAfslag::IkkeDin));
    EXPECT_EQ(Fase(), TFase::VenterValg);

    // Anna's tap chooses the person as key 1 would.
    {
        TScriptedRandom rnd({0});
        anna->Send(R"({"type":"tast","tast":"person","nr":1})");
        ASSERT_TRUE(Vent([&] { return Fase() == TFase::Spoergsmaal; }));
        for (int i = 0; i < 3; ++i)
            rnd.Push(i);
        m->spilTimerTimer();
        rnd.Push(1);
        rnd.Push(0);
        m->spilTimerTimer();
        m->spilTimerTimer();
    }
    EXPECT_EQ(m->InfoLinje().split(" · ").contains("Anna (telefon) valgte " + person1), true) << m->InfoLinje().toStdString();
    ASSERT_EQ(Fase(), TFase::VenterDom);
    EXPECT_EQ(Nej(*anna, R"("tast":"person","nr":2)"), salen::Tekst(salen::TAfslag::DomGivet));
    EXPECT_EQ(Nej(*bo, R"("tast":"enig")"), salen::Tekst(salen::TAfslag::IkkeDinTur));
    anna->Send(R"({"type":"tast","tast":"uenig"})");
    ASSERT_TRUE(Vent([&] { return Fase() == TFase::VenterValg; }));
    EXPECT_TRUE(m->InfoLinje().contains("Anna (telefon) trykkede Uenig"));
    EXPECT_EQ(Nej(*anna, R"("tast":"enig")"), salen::Tekst(salen::TAfslag::IkkeDinTur));

    // The host's phone: what the control panel shows, and its keys enabled as the panel's are.
    auto vaert = std::make_unique<Telefon>(S().Server().Port(), S().Sal().Kode);
    vaert->Send(R"({"type":"vaert","noegle":")" + S().Server().VaertNoegle().toHex() + R"("})");
    ASSERT_TRUE(Vent([&] { return !vaert->panel.isEmpty(); }));
    platform::RunIdleUpdates();
    const QJsonObject knapper = vaert->panel.value("knapper").toObject();
    EXPECT_EQ(knapper.value("fortryd").toBool(), Act("aFortryd")->isEnabled());
    EXPECT_TRUE(knapper.value("fortryd").toBool());
    EXPECT_FALSE(knapper.value("enig").toBool());
    EXPECT_FALSE(knapper.value("runde2").toBool());
    EXPECT_FALSE(vaert->panel.value("aktiv").toArray().at(0).toBool()); // square 1 is taken
    EXPECT_TRUE(vaert->panel.value("aktiv").toArray().at(1).toBool());
    EXPECT_FALSE(vaert->panel.value("spm").toString().isEmpty());
    // Ctrl+Z from the host's phone takes back the verdict Anna's phone gave.
    vaert->Send(R"({"type":"tast","tast":"fortryd"})");
    ASSERT_TRUE(Vent([&] { return Fase() == TFase::VenterDom; }));
    EXPECT_TRUE(m->InfoLinje().contains("Værtens telefon fortrød sidste svar"));
    ASSERT_TRUE(Vent([&] { return vaert->panel.value("knapper").toObject().value("enig").toBool(); }));
    // And the host's own keys work at every moment.
    Dom(true);
    EXPECT_EQ(Fase(), TFase::VenterValg);
    ASSERT_TRUE(Vent([&] { return bo->Mig().value("minTur").toBool(); }));
    EXPECT_FALSE(anna->lukket || bo->lukket || kim->lukket || vaert->lukket);

    // "Salen..." gives Bo's role back to the host's keys: his phone is a guest again.
    app::TSalDialog* d = S().Dialog();
    d->Fyld();
    QTableWidget* tabel = d->Tabel();
    int boRaekke = -1;
    for (int r = 0; r < tabel->rowCount(); ++r)
        if (tabel->item(r, 1)->text() == "Bo")
            boRaekke = r;
    ASSERT_GE(boRaekke, 0);
    EXPECT_EQ(tabel->item(boRaekke, 3)->text(), "Deltager 2");
    tabel->setCurrentCell(boRaekke, 1);
    d->TilTasterClick();
    EXPECT_EQ(S().Sal().Holder(salen::TRolle::Deltager2), -1);
    ASSERT_TRUE(Vent([&] { return bo->Mig().value("rolle").toString() == "gaest"; }));
    EXPECT_EQ(Nej(*bo, R"("tast":"person","nr":2)"), salen::Tekst(salen::TAfslag::IkkeDin));
    EXPECT_EQ(Fase(), TFase::VenterValg);
}

TEST_F(Room, TheHostsQrCodeIsOnTheControlPanelOnlyAndItsLinkHoldsTheKey)
{
    Aabn();
    platform::RunIdleUpdates();
    ASSERT_TRUE(Act("aVaertTelefon")->Execute());
    app::TVaertDialog* d = S().VaertDialog();
    ASSERT_TRUE(d->isVisible());
    EXPECT_EQ(d->parentWidget(), m);
    const QString url = S().VaertUrl();
    const QString noegle = S().Server().VaertNoegle().toHex();
    EXPECT_TRUE(url.endsWith("/" + S().Sal().Kode + "/#vaert=" + noegle)) << url.toStdString();
    // The board shows the room's address, never the key.
    EXPECT_FALSE(Tavle().adresse.contains(noegle));
    EXPECT_FALSE(Tavle().adresse.contains("vaert"));
    EXPECT_EQ(d->Status()->text(), "Linket virker for én telefon ad gangen.");

    const QString zbar = QStandardPaths::findExecutable("zbarimg");
    if (!zbar.isEmpty()) {
        QTemporaryDir mappe;
        const QString fil = mappe.filePath("qr.png");
        ASSERT_TRUE(d->Qr()->pixmap().save(fil));
        QProcess p;
        p.start(zbar, {"-q", "--raw", fil});
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), url);
    }
    // The phone that scans it is told in the dialog.
    Telefon vaert(S().Server().Port(), S().Sal().Kode);
    vaert.Send(R"({"type":"vaert","noegle":")" + noegle.toLatin1() + R"("})");
    EXPECT_TRUE(Vent([&] { return d->Status()->text().startsWith("Værtens telefon er forbundet."); }));
    // Closing the room closes the dialog; opened again, the old key no longer works.
    Act("aSalen")->setChecked(false);
    ASSERT_TRUE(Act("aSalen")->Execute());
    EXPECT_FALSE(d->isVisible());
    platform::RunIdleUpdates();
    EXPECT_FALSE(Act("aVaertTelefon")->isEnabled());
    Aabn();
    EXPECT_NE(S().Server().VaertNoegle().toHex(), noegle);
}

// Guards against Esc in the host's phone dialog, which stays open beside the panel, reaching the
// panel's Esc during a game and asking to end it: Esc closes the dialog, as in any dialog.
TEST_F(Room, EscClosesTheHostsPhoneDialogAndLeavesTheGame)
{
    Aabn();
    Start();
    platform::RunIdleUpdates();
    ASSERT_TRUE(Act("aEndQuiz")->isEnabled());
    ASSERT_TRUE(Act("aVaertTelefon")->Execute());
    app::TVaertDialog* d = S().VaertDialog();
    ASSERT_TRUE(d->isVisible());
    QApplication::setActiveWindow(d); // the host is in the dialog
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(d, &esc);
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(forms->quizOn());
}

TEST_F(Room, TheHostsPhoneStartsTheSecondRoundWhenTheControlPanelMay)
{
    using game::TFase;
    Aabn();
    auto anna = Gaest("Anna");
    Start();
    auto vaert = std::make_unique<Telefon>(S().Server().Port(), S().Sal().Kode);
    vaert->Send(R"({"type":"vaert","noegle":")" + S().Server().VaertNoegle().toHex() + R"("})");
    ASSERT_TRUE(Vent([&] { return !vaert->panel.isEmpty(); }));
    // Anna takes 1, Bo 4, Anna 2, Bo 5, Anna 3 on the host's keys: the first round is won.
    int spm = 0;
    for (int felt : {1, 4, 2, 5, 3}) {
        TilPrompt(felt, spm++, 1);
        Dom(true);
    }
    if (!forms->VenterRunde2())
        GTEST_SKIP() << "the quiz has no second round";
    ASSERT_TRUE(Vent([&] { return vaert->panel.value("knapper").toObject().value("runde2").toBool(); }));
    EXPECT_FALSE(vaert->panel.value("knapper").toObject().value("enig").toBool());
    // Nobody's square can be chosen while the board shows the round won.
    EXPECT_EQ(Nej(*vaert, R"("tast":"person","nr":6)"), "Det kan ikke trykkes nu.");
    vaert->Send(R"({"type":"tast","tast":"runde2"})");
    ASSERT_TRUE(Vent([&] { return !forms->VenterRunde2(); }));
    EXPECT_TRUE(m->InfoLinje().contains("Værtens telefon startede runde 2")) << m->InfoLinje().toStdString();
    ASSERT_TRUE(Vent([&] { return !vaert->panel.value("knapper").toObject().value("runde2").toBool(); }));
    EXPECT_EQ(Nej(*vaert, R"("tast":"runde2")"), "Det kan ikke trykkes nu.");
}
