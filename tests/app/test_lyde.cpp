// The sound of a game through the real windows: the cues a whole game sounds, in order, with the
// sound turned off and on again and a verdict taken back; the commands "Lyd" and "Lydstyrke" and
// their settings file; the host's own sounds and the ones that cannot be played.

#include "appfixture.h"

#include "app/lyde.h"
#include "art/lyde.h"
#include "platform/core/files.h"
#include "platform/core/random.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtEndian>

#include <sys/stat.h>

using game::TLyd;
using platform::TScriptedRandom;

namespace {

// A small WAV file of the host's: 8-bit stereo at 22050 frames a second.
QByteArray VaertensWav()
{
    QByteArray b;
    // The fields of a WAV file are little-endian, so the number is converted into c first;
    // appending it as it lies in memory would depend on the byte order of the machine.
    auto u32 = [&](quint32 v) { char c[4]; qToLittleEndian(v, c); b.append(c, 4); };
    auto u16 = [&](quint16 v) { char c[2]; qToLittleEndian(v, c); b.append(c, 2); };
    b.append("RIFF");
    // The RIFF size counts what follows its own eight bytes: 4 for "WAVE", 8 + 16 for the format
    // chunk and 8 for the head of the data chunk make 36, then the 200 bytes of samples. The whole
    // file is 244 bytes.
    u32(36 + 200);
    b.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(2);
    u32(22050);
    // Bytes a second must agree with the other fields: 22050 frames of two channels at one byte
    // each give 44100, and the frame size below is 2.
    u32(44100);
    u16(2);
    u16(8);
    b.append("data");
    // This length stands at offset 40, right before the samples at 44. The tests below cut the
    // file there or write another length over it.
    u32(200);
    // 8-bit samples are unsigned with silence at 128. Even bytes are 88 and odd ones 168, so each
    // of the two channels holds one constant level through its 100 frames.
    for (int i = 0; i < 200; ++i)
        b.append(char(128 + (i % 2 ? 40 : -40)));
    return b;
}

} // namespace

// Runs the real windows with a recorder as sound output. Nothing plays in real time: a test drives
// the waiting cues and the ticks by hand through Hoert and compares the names of what was started.
class GameSounds : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The recorder is handed to the sound of forms, so this must come after the fixture's own
        // set-up has made forms.
        NyOptager();
    }

    // Gives the sound system a new recorder, which also makes it load the sound files again. The
    // plain pointer is taken before the move, since o is empty afterwards. Call it again whenever
    // forms is made anew: optager would otherwise point to a recorder handed to the old one.
    void NyOptager()
    {
        auto o = std::make_unique<platform::TLydOptager>();
        optager = o.get();
        forms->Lyde().SetUdgang(std::move(o));
    }

    app::TLyde& Sound() { return forms->Lyde(); }

    // The cues that sounded since the last call, the waiting ones and the ticks played out.
    QStringList Hoert()
    {
        // A turn plays out at most one waiting cue and one tick, and the loop goes on until
        // neither is left. The bound of 20 ends it even if the sound never falls silent; the
        // longest run here is nine ticks.
        for (int i = 0; i < 20 && (Sound().Venter() || Sound().Tikker()); ++i) {
            if (Sound().Venter())
                Sound().NaesteLyd();
            if (Sound().Tikker())
                Sound().NaesteTik();
        }
        QStringList navne;
        for (int nr : optager->startet)
            navne << game::LydNavn(TLyd(nr));
        // Emptied so that the next call returns just what started after this one.
        optager->startet.clear();
        return navne;
    }

    QPushButton* Button(const QString& name) { return OnPanel<QPushButton>(name); }

    QString LydFil() const { return dataDir + "/Egenskaber/Lyd.txt"; }

    // Not owned: the sound system was given the recorder, and NyOptager sets this anew.
    platform::TLydOptager* optager = nullptr;
};

// Plays two rounds as a table of events, comparing the cues after each one. The random numbers are
// pushed right before the step that draws them, so a draw too many or too few shows up near its
// cause or in the final check that none is left.
TEST_F(GameSounds, AWholeGameSoundsItsCuesInOrderSilencedByTheKeyAndNotByATakeBack)
{
    forms->SetTimerInterval(3000);
    ScriptGame("Danmark rundt", "Anna", "Bo");
    TScriptedRandom rnd({0}); // Anna gets the cross
    // The number scripted for the next question. The events hold it by reference, so it counts up
    // as they run and not as the table is built.
    int spm = 0;
    // The events of a game, each with the cues it sounds.
    auto vaelg = [&](int felt) {
        // The field is copied into the event because the parameter is gone when the event runs;
        // the rest of the captures live as long as the test.
        return [&, felt] {
            rnd.Push(spm++);
            platform::RunIdleUpdates();
            Button(QString("delBut%1").arg(felt))->click();
        };
    };
    auto svar = [&] {
        for (int i = 0; i < 3; ++i)
            rnd.Push(i);
        m->spilTimerTimer();
    };
    // The answers, and the three seconds the person thinks.
    auto taenk = [&] {
        // The first tick sounds as the answers appear, and two more are played here, which makes
        // the three of a 3000 ms pause. Without them the remaining ticks would be drained after
        // the person's answer and the order would be wrong.
        svar();
        Sound().NaesteTik();
        Sound().NaesteTik();
    };
    auto person = [&] {
        rnd.Push(0); // the right formulation
        m->spilTimerTimer();
    };
    auto prompt = [&] { m->spilTimerTimer(); };
    auto enig = [&] { Button("ButtonEnig")->click(); };
    auto tast = [&](const char* kommando) { return [this, kommando] { platform::RunIdleUpdates(); Act(kommando)->Execute(); }; };
    // The second round draws its questions from 0 again, so the counter must start over before
    // Bo's first choice there.
    auto nyRunde = [&] { spm = 0; };
    struct Trin {
        const char* what;
        std::function<void()> event;
        QStringList cues;
    };
    const QStringList tik3{"Tik", "Tik", "Tik"};
    const QStringList ret{"RigtigDom", "FeltVundet"};
    // The rows build on each other and cannot be reordered. The early ones take a turn step by
    // step, the later ones put a whole turn in one event. After the take-back field 1 is clicked
    // without pushing a number, because its question is kept and nothing is drawn.
    const std::vector<Trin> trin = {
        {"the game starts", [&] { Act("aSelectQuiz")->Execute(); }, {"Annoncering"}},
        {"the announcement", [&] { m->TimerTimer(); }, {}},
        {"Anna chooses 5", vaelg(5), {"PersonValgt"}},
        {"the answers: three seconds' thinking", svar, tik3},
        {"the person's answer", person, {"SvarVises"}},
        {"the prompt", prompt, {}},
        {"Anna agrees", enig, ret},
        {"M turns the sound off", tast("aLyd"), {}},
        {"Bo chooses 1", vaelg(1), {}},
        {"the answers", svar, {}},
        {"the person's answer", person, {}},
        {"the prompt", prompt, {}},
        {"Bo agrees", enig, {}},
        {"M turns it on again", tast("aLyd"), {}},
        {"Ctrl+Z takes Bo's verdict back", tast("aFortryd"), {}},
        {"choosing 1 again keeps the question shown", [&] { platform::RunIdleUpdates(); Button("delBut1")->click(); }, {}},
        {"Bo agrees", enig, ret},
        {"Anna chooses 4", vaelg(4), {"PersonValgt"}},
        {"the turn unfolds", [&] { taenk(); person(); prompt(); }, tik3 + QStringList{"SvarVises"}},
        {"Anna agrees", enig, ret},
        {"Bo chooses 2", [&] { vaelg(2)(); taenk(); person(); prompt(); }, QStringList{"PersonValgt"} + tik3 + QStringList{"SvarVises"}},
        {"Bo agrees", enig, ret},
        {"Anna chooses 6", [&] { vaelg(6)(); taenk(); person(); prompt(); }, QStringList{"PersonValgt"} + tik3 + QStringList{"SvarVises"}},
        {"Anna agrees: 4, 5, 6 in a row, over the won board", enig, ret + QStringList{"TrePaaStribe"}},
        {"Enter starts the second round", [&] { tast("aStartRunde2")(); nyRunde(); }, {"Runde2"}},
        {"Bo 1", [&] { vaelg(1)(); taenk(); person(); prompt(); enig(); }, QStringList{"PersonValgt"} + tik3 + QStringList{"SvarVises"} + ret},
        {"Anna 4", [&] { vaelg(4)(); taenk(); person(); prompt(); enig(); }, QStringList{"PersonValgt"} + tik3 + QStringList{"SvarVises"} + ret},
        {"Bo 2", [&] { vaelg(2)(); taenk(); person(); prompt(); enig(); }, QStringList{"PersonValgt"} + tik3 + QStringList{"SvarVises"} + ret},
        {"Anna 5", [&] { vaelg(5)(); taenk(); person(); prompt(); enig(); }, QStringList{"PersonValgt"} + tik3 + QStringList{"SvarVises"} + ret},
        {"Bo 3: a row ends the game", [&] { vaelg(3)(); taenk(); person(); prompt(); enig(); },
         QStringList{"PersonValgt"} + tik3 + QStringList{"SvarVises"} + ret + QStringList{"TrePaaStribe", "SpilletErForbi"}},
    };
    for (const Trin& t : trin) {
        SCOPED_TRACE(t.what);
        t.event();
        // Draining after each event keeps a cue left waiting from being counted in the next row.
        EXPECT_EQ(Hoert(), t.cues);
    }
    EXPECT_FALSE(m->quizOn());
    EXPECT_TRUE(rnd.Empty());
    EXPECT_EQ(optager->stop, 1); // M silenced what sounded
    EXPECT_TRUE(messages.Shown.empty());
}

// Checks that the number of ticks follows the length of the pause, at 2, 5 and 9 seconds.
TEST_F(GameSounds, TheTicksKeepInStepWithTheAnswerOnAPreciseSecond)
{
    ScriptGame("Danmark rundt", "Anna", "Bo");
    TScriptedRandom rnd({0});
    Act("aSelectQuiz")->Execute();
    m->TimerTimer();
    int spm = 0;
    for (int pause : {2000, 5000, 9000}) {
        SCOPED_TRACE(pause);
        forms->SetTimerInterval(pause);
        rnd.Push(spm++);
        platform::RunIdleUpdates();
        // The pause also picks the field: 2000 gives field 2, 5000 field 5 and 9000 field 9. These
        // are different fields and form no row, so the game goes on through all three.
        Button(QString("delBut%1").arg(pause / 1000))->click();
        // Drops the cue of the choice, so that the next list holds nothing but ticks.
        Hoert();
        for (int i = 0; i < 3; ++i)
            rnd.Push(i);
        m->spilTimerTimer(); // the answers: the ticks begin
        // A coarse Qt timer may be 5% off, which over nine ticks could come to almost half a
        // second against the answer.
        EXPECT_EQ(Sound().TikTimer().timerType(), Qt::PreciseTimer);
        EXPECT_EQ(Sound().TikTimer().interval(), 1000);
        // One tick a second, the last a second before the person's answer.
        EXPECT_EQ(Hoert(), QStringList(pause / 1000, "Tik"));
        EXPECT_FALSE(Sound().Tikker());
        rnd.Push(0);
        m->spilTimerTimer();
        EXPECT_EQ(Hoert(), QStringList{"SvarVises"});
        m->spilTimerTimer();
        Button("ButtonEnig")->click();
        // Drops the cues of the verdict before the next pause is measured.
        Hoert();
    }
    EXPECT_TRUE(rnd.Empty());
}

TEST_F(GameSounds, TheCommandsEndTheMenuAndTheirChoiceIsKeptAndReadAtTheNextStart)
{
    platform::RunIdleUpdates();
    QMenu* andet = forms->mainform()->AndetMenu();
    // "Vis brættet" follows them, and after it only the room's commands.
    QList<QAction*> punkter = andet->actions();
    // Takes away what follows "Vis brættet", so the places below can be counted from the end. If
    // the command is missing the list runs empty, and the size check stops the test before an
    // index goes out of range.
    while (!punkter.isEmpty() && punkter.back() != Act("aVisBraet"))
        punkter.removeLast();
    ASSERT_GE(punkter.size(), 4);
    EXPECT_EQ(andet->actions().size() - punkter.size(), 4); // a separator, "Salen spiller med", "Salen...", "Værtens telefon..."
    EXPECT_EQ(punkter.back(), Act("aVisBraet"));
    EXPECT_TRUE(punkter[punkter.size() - 2]->isSeparator());
    EXPECT_EQ(punkter[punkter.size() - 4], Act("aLyd"));
    QAction* styrke = punkter[punkter.size() - 3];
    ASSERT_NE(styrke->menu(), nullptr);
    EXPECT_EQ(styrke->text(), "Lydstyrke");
    EXPECT_EQ(styrke->menu()->actions(), (QList<QAction*>{Act("aLydLav"), Act("aLydMiddel"), Act("aLydHoej")}));
    EXPECT_EQ(Act("aLyd")->shortcut(), QKeySequence(Qt::Key_M));
    EXPECT_TRUE(Act("aLyd")->Hint().endsWith(": M"));
    EXPECT_TRUE(Act("aLyd")->isChecked());
    EXPECT_TRUE(Act("aLydMiddel")->isChecked());
    EXPECT_DOUBLE_EQ(optager->niveau, quiz::Lydniveau(quiz::TLydstyrke::Middel));

    // The file holds two lines: 1 or 0 for on or off, then the volume as 1 to 3.
    struct Case {
        const char* kommando;
        QByteArray fil;
        double niveau;
    };
    // The choices add up: "aLyd" comes after "aLydHoej", so its file keeps the 3 and the output
    // its level 1.0 while the sound is off.
    for (const Case& c : std::vector<Case>{{"aLydLav", "1\r\n1\r\n", 0.25}, {"aLydHoej", "1\r\n3\r\n", 1.0}, {"aLyd", "0\r\n3\r\n", 1.0}}) {
        SCOPED_TRACE(c.kommando);
        platform::RunIdleUpdates();
        Act(c.kommando)->Execute();
        EXPECT_EQ(platform::ReadWholeFile(LydFil()), c.fil);
        EXPECT_DOUBLE_EQ(optager->niveau, c.niveau);
    }

    // The next start reads the choice; off, no cue sounds.
    forms.reset();
    forms.emplace(dataDir);
    // The main form belonged to the old forms, so the pointer must be fetched again before it is
    // used.
    m = forms->mainform();
    NyOptager();
    platform::RunIdleUpdates();
    EXPECT_FALSE(Act("aLyd")->isChecked());
    EXPECT_TRUE(Act("aLydHoej")->isChecked());
    EXPECT_DOUBLE_EQ(optager->niveau, 1.0);
    // The cue and the ticks are asked for directly, without a game, and still the recorder must
    // start nothing.
    Sound().Spil({TLyd::PersonValgt});
    Sound().Tik(3);
    EXPECT_EQ(Hoert(), QStringList{});

    // A damaged file is the defaults: on, middle.
    forms.reset();
    // Words in place of digits: "høj" must not be read as volume 3, which is why the middle level
    // is expected below.
    platform::WriteWholeFileAtomic(LydFil(), "til\r\nhøj\r\n");
    forms.emplace(dataDir);
    m = forms->mainform();
    NyOptager();
    platform::RunIdleUpdates();
    EXPECT_TRUE(Act("aLyd")->isChecked());
    EXPECT_TRUE(Act("aLydMiddel")->isChecked());
    Sound().Spil({TLyd::RigtigDom, TLyd::FeltVundet});
    EXPECT_EQ(Hoert(), (QStringList{"RigtigDom", "FeltVundet"}));
    EXPECT_TRUE(messages.Shown.empty());
}

// Covers the two ways a host's file is turned down: when it is loaded, by its head, and later by
// the output itself through OnAfvist.
TEST_F(GameSounds, TheHostsOwnSoundReplacesTheCueAndOneThatCannotBePlayedIsNamedOnceAndReplacedByTheProgramsOwn)
{
    const QString lyde = dataDir + "/Lyde/";
    platform::WriteWholeFileAtomic(lyde + "Tik.wav", VaertensWav());
    platform::WriteWholeFileAtomic(lyde + "RigtigDom.wav", "ID3 this is an mp3 file");
    platform::WriteWholeFileAtomic(lyde + "Runde2.wav", VaertensWav().left(40)); // cut off in its head
    // The files are read when an output is set, so the recorder is renewed after they are written.
    NyOptager();

    // A reference into the present recorder. It must not be used after the next NyOptager, which
    // replaces that recorder; the later checks go through optager.
    const auto& filer = optager->filer;
    ASSERT_EQ(filer.size(), std::size(game::kAlleLyde));
    EXPECT_EQ(filer[std::size_t(TLyd::Tik)], lyde + "Tik.wav");
    EXPECT_EQ(filer[std::size_t(TLyd::FeltVundet)], lyde + "FeltVundet.wav");
    for (TLyd l : {TLyd::RigtigDom, TLyd::Runde2}) {
        SCOPED_TRACE(game::LydNavn(l));
        const QString fil = filer[std::size_t(l)];
        EXPECT_FALSE(fil.startsWith(lyde));
        EXPECT_EQ(platform::ReadWholeFile(fil), art::LavLyd(game::LydNavn(l)));
    }
    // Both refused files share one message, a line for each, rather than a dialog per file.
    ASSERT_EQ(messages.Infos().size(), 1u);
    const QString besked = messages.Infos()[0];
    EXPECT_TRUE(besked.startsWith("Disse lyde i mappen \"" + dataDir + "/Lyde\" kan ikke afspilles, så Nifelt bruger sine egne:\r"));
    EXPECT_TRUE(besked.contains("\rRigtigDom.wav: det er ikke en WAV-fil"));
    EXPECT_TRUE(besked.contains("\rRunde2.wav: "));
    EXPECT_FALSE(besked.contains("Tik.wav"));

    // Loaded again (another output), the same files are not named again.
    NyOptager();
    EXPECT_EQ(messages.Infos().size(), 1u);

    // A file the sound system refuses although its head looked right: named once, and the
    // program's own cue takes its place in the output.
    optager->OnAfvist(int(TLyd::Tik));
    ASSERT_EQ(messages.Infos().size(), 2u);
    EXPECT_EQ(messages.Infos()[1], "Lyden \"" + lyde + "Tik.wav\" kan ikke afspilles, så Nifelt bruger sin egen.");
    EXPECT_EQ(platform::ReadWholeFile(optager->filer[std::size_t(TLyd::Tik)]), art::LavLyd("Tik"));
    // A second refusal of the same cue must stay silent.
    optager->OnAfvist(int(TLyd::Tik));
    EXPECT_EQ(messages.Infos().size(), 2u);
}

TEST_F(GameSounds, AHostsCueThatIsTooLongTooLargeOrNoFileIsRefusedUnreadAndTheProgramsOwnPlays)
{
    const QString lyde = dataDir + "/Lyde/";
    // A head that claims 500 MB of samples, in a sparse file of that size.
    QByteArray stor = VaertensWav();
    // Only the length of the samples at offset 40 is changed: 500 << 20 is 524288000, which fits
    // the 32-bit field.
    qToLittleEndian(quint32(500u << 20), stor.data() + 40);
    platform::WriteWholeFileAtomic(lyde + "Tik.wav", stor);
    // The 44 bytes of the head plus the claimed samples, so head and file agree and the size is
    // the one reason to refuse it. The grown part is a hole that takes next to no disk space.
    ASSERT_TRUE(QFile(lyde + "Tik.wav").resize(44 + (500LL << 20)));
    // The pipe and the link below cannot be made while a file has their name.
    QFile::remove(lyde + "RigtigDom.wav");
    QFile::remove(lyde + "Runde2.wav");
    // Opening a pipe for reading waits for a writer, and /dev/zero has no end. A loader that read
    // either one would hang here, so both must be refused by their kind.
    ASSERT_EQ(mkfifo(QFile::encodeName(lyde + "RigtigDom.wav").constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", lyde + "Runde2.wav"));
    NyOptager();

    // The last two reasons go on with a quoted path, so just their beginnings are compared here;
    // the wording after it is checked at the end.
    const struct { TLyd lyd; const char* grund; } cases[] = {
        {TLyd::Tik, "\rTik.wav: filen er for stor til en lyd (over 32 MB)"},
        {TLyd::RigtigDom, "\rRigtigDom.wav: \"" },
        {TLyd::Runde2, "\rRunde2.wav: \""},
    };
    ASSERT_EQ(messages.Infos().size(), 1u);
    for (const auto& c : cases) {
        SCOPED_TRACE(game::LydNavn(c.lyd));
        const QString fil = optager->filer[std::size_t(c.lyd)];
        EXPECT_FALSE(fil.startsWith(lyde));
        EXPECT_EQ(platform::ReadWholeFile(fil), art::LavLyd(game::LydNavn(c.lyd)));
        EXPECT_TRUE(messages.Infos()[0].contains(c.grund)) << messages.Infos()[0].toStdString();
    }
    EXPECT_TRUE(messages.Infos()[0].contains("er ikke en almindelig fil"));
}
