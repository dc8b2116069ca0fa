// "Eksportér quizpakke..." and "Importér quizpakke...", and photos as portraits on the board and
// the question display.

#include "app/quizpakke.h"
#include "platform/controls.h"
#include "platform/core/files.h"
#include "platform/core/random.h"
#include "quiz/pakke/quizpakke.h"
#include "quiz/pakke/zippakke.h"
#include "tests/app/appfixture.h"
#include "tests/tools/zipfixture.h"

#include <QBuffer>
#include <QDirIterator>
#include <QMenuBar>
#include <QPushButton>

namespace {

using TMappe = std::map<QString, QByteArray>;

// The zip code and the pack chooser are set through free functions in app, not through the
// fixture's own members, so they outlive a test unless they are taken back. A test sets saveAs or
// chosen before it runs a command, and reads choosers afterwards to see which kind of file was
// asked for and which name was suggested.
class PackCommands : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The zip code linked in, in place of the program's module.
        app::SetPakkeZip(&quiz::pakke::ZipKode());
        // Answers in place of a file dialog. Gem gets saveAs, every other choice gets chosen, and
        // both are read when the command asks, so a test may change them between commands. The
        // lambda holds this, which is why TearDown must remove it before the fixture goes.
        app::SetPakkeVaelger([this](QWidget*, app::TPakkeValg valg, const QString& forslag) {
            choosers.push_back({valg, forslag});
            return valg == app::TPakkeValg::Gem ? saveAs : chosen;
        });
    }
    void TearDown() override
    {
        app::SetPakkeVaelger({});
        app::SetPakkeZip(nullptr);
        AppFixture::TearDown();
    }
    // Needed when the imported quiz's name is taken. The script runs the form's show handler
    // itself, types the name, lets the idle updates follow the typing and then saves through the
    // form's own action, not by writing the result directly.
    void ScriptName(const QString& name)
    {
        scripts["makeNameForm"] = [name](QDialog* d) {
            static_cast<authoring::TmakeNameForm*>(d)->FormShow();
            Find<QLineEdit>(d, "nameEdit")->setText(name);
            platform::RunIdleUpdates();
            Find<platform::TAction>(d, "aGem")->Execute();
        };
    }
    // Exports a sample quiz through the menu to a pack in the temporary folder.
    QString Export(const QString& quiz)
    {
        // Must be set before the command runs, as the chooser returns it from there.
        saveAs = tmp.path() + "/" + quiz + ".nifelt";
        ScriptPicker(quiz);
        Guarded([&] { Act("aEksportPakke")->Execute(); });
        // The picker's script is removed again so that it cannot answer a picker opened later in
        // the test. The path is returned even if the export failed, so a caller checks the
        // messages or the file.
        scripts.erase("loadForm");
        return saveAs;
    }
    // Every file below a folder (hidden ones included) with its content, and every folder, as its
    // name and "/".
    static TMappe Indhold(const QString& root)
    {
        // Folders are entries of their own, so a comparison also catches an empty folder left
        // behind or removed. A file gives "Personer/Tybo.bmp" with its bytes, a folder gives
        // "Spil/Runde2/" with nothing. The slash also tells a folder named like a portrait from a
        // file of that name. Hidden entries count because a leftover temporary file may be one.
        TMappe out;
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            if (it.fileInfo().isDir())
                out[QDir(root).relativeFilePath(p) + "/"] = {};
            else
                out[QDir(root).relativeFilePath(p)] = platform::ReadWholeFile(p);
        }
        return out;
    }
    // The quiz file counts its persons from 1 to 9 but the list counts from 0, so personer[0] is
    // Personer[1] and personer[8] is Personer[9].
    QStringList Personer(const QString& quiz)
    {
        quiz::TNifelt kb {};
        quiz::LaesQuizFil(QuizFil(quiz), kb);
        QStringList out;
        for (int i = 1; i <= 9; ++i)
            out << kb.Personer[i].Str();
        return out;
    }
    QString Portraet(const QString& person) const { return dataDir + "/Personer/" + person + ".bmp"; }

    QString chosen, saveAs;
    std::vector<std::pair<app::TPakkeValg, QString>> choosers;
};

// A picture without white (the portraits' transparent colour) as a file of a format.
QByteArray Foto(const char* format, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    // Red stays below 255, green runs from 20 to at most 219 and blue from 90 to 149, so no pixel
    // is white at any size. At width 60 the last column has red 59 * 255 / 60 = 250. The slow
    // gradients also keep the loss from JPEG and from scaling small.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 255) / w, (y * 200) / h + 20, 90 + (x + y) % 60));
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    // EXPECT and not ASSERT, since a fatal assertion can only stand in a function that returns
    // nothing.
    EXPECT_TRUE(img.save(&b, format, 95));
    return out;
}

} // namespace

TEST_F(PackCommands, TheCommandsEndTheCreativeMenuAndAreEnabledAsNewQuiz)
{
    QMenu* kreativ = Menu("Det kreative");
    ASSERT_NE(kreativ, nullptr);
    const QList<QAction*> a = kreativ->actions();
    // Keeps the start index of the mid below from going negative.
    ASSERT_GE(a.size(), 3);
    EXPECT_EQ(a.mid(a.size() - 3), (QList<QAction*> {Act("aImportRegneark"), Act("aEksportPakke"), Act("aImportPakke")}));
    EXPECT_EQ(Act("aEksportPakke")->text(), "Eksportér quizpakke...");
    EXPECT_EQ(Act("aImportPakke")->text(), "Importér quizpakke...");

    for (const char* navn : {"aEksportPakke", "aImportPakke"})
        EXPECT_TRUE(Act(navn)->isEnabled()) << navn;
    ScriptGame("Danmark rundt", "Anna", "Bo");
    Act("aSelectQuiz")->Execute();
    platform::RunIdleUpdates();
    for (const char* navn : {"aEksportPakke", "aImportPakke"}) {
        EXPECT_FALSE(Act(navn)->isEnabled()) << navn;
        // Follows "Ny quiz" by comparison, so the two commands must change together with it when a
        // game starts.
        EXPECT_EQ(Act(navn)->isEnabled(), Act("aNewQuiz")->isEnabled()) << navn;
    }
}

// Guards against the export's picker saying "Hent quiz": it says what it chooses for, and "Start ny
// quiz" finds it as before afterwards, also when the export was cancelled.
TEST_F(PackCommands, TheExportsPickerHasItsOwnCaptionAndButton)
{
    std::vector<std::pair<QString, QString>> set;
    // The dialog is shown before its texts are read, so what is set on showing counts too. It is
    // hidden again with nothing chosen, so both commands below end as cancelled.
    scripts["loadForm"] = [&set](QDialog* d) {
        d->show();
        set.emplace_back(d->windowTitle(), Find<QAbstractButton>(d, "Button1")->text());
        d->hide();
    };
    Guarded([&] { Act("aEksportPakke")->Execute(); });
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0], (std::pair<QString, QString>("Eksportér quizpakke", "Eksportér valgte quiz")));
    Guarded([&] { Act("aSelectQuiz")->Execute(); });
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(set[1], (std::pair<QString, QString>("Hent quiz", "Hent valgte quiz")));
}

TEST_F(PackCommands, AnExportedQuizComesBackByteForByteUnderANewNameWhenItsNameIsTaken)
{
    // Another quiz than the exported one is made current, so an export that changed the current
    // quiz would be noticed.
    forms->Store().KbFilnavn = "Natur og viden";
    const QString pakke = Export("Danmark rundt");
    ASSERT_EQ(messages.Errors(), std::vector<QString> {});
    EXPECT_EQ(messages.Infos(), std::vector<QString> {"Quizen \"Danmark rundt\" er gemt i quizpakken \"Danmark rundt.nifelt\"."});
    EXPECT_EQ(choosers, (std::vector<std::pair<app::TPakkeValg, QString>> {{app::TPakkeValg::Gem, "Danmark rundt.nifelt"}}));
    EXPECT_EQ(forms->Store().KbFilnavn, "Natur og viden") << "the current quiz stays";
    ASSERT_TRUE(QFileInfo(pakke).isFile());

    // The portraits go, so the pack's are written.
    const QStringList personer = Personer("Danmark rundt");
    // The bytes are kept by name before the files go. The removal is asserted, so the quiz must
    // have nine different persons, each with a .bmp portrait; a name used twice would fail at its
    // second removal.
    std::map<QString, QByteArray> portraetter;
    for (const QString& p : personer) {
        portraetter[p] = platform::ReadWholeFile(Portraet(p));
        ASSERT_TRUE(QFile::remove(Portraet(p)));
    }
    messages.Shown.clear();
    chosen = pakke;
    ScriptName("Kopi");
    Guarded([&] { Act("aImportPakke")->Execute(); });
    ASSERT_EQ(messages.Errors(), std::vector<QString> {});
    ASSERT_EQ(questions.size(), 1u);
    // The expected text is built by the program's own PakkeIndhold, which would follow any change
    // of wording. The literal beginning checked next pins the wording itself.
    EXPECT_EQ(questions[0].first, app::PakkeIndhold("Danmark rundt", true, personer) + "\r\rVil du importere quizen?");
    EXPECT_TRUE(questions[0].first.startsWith("Quizpakken indeholder quizen \"Danmark rundt\".\rRunde 2: ja\rPersoner: "
                                              + personer[0] + ", "));
    // The picker belongs to the export, the naming dialog to the import. The original quiz is
    // still there, so its name is taken and the import has to ask for a new one.
    EXPECT_EQ(shownDialogs, (std::vector<QString> {"loadForm", "makeNameForm"}));
    EXPECT_TRUE(questionsJaNejAnnuller.empty()) << "no portrait clashes";
    EXPECT_EQ(messages.Infos(), (std::vector<QString> {"Der findes allerede en quiz med navnet \"Danmark rundt\".\rGiv den importerede quiz et nyt navn.",
                                                       "Quizen \"Kopi\" er importeret fra quizpakken, med runde 2."}));
    // The original files were not touched by the import, so they serve as the expected content of
    // the copy.
    EXPECT_EQ(platform::ReadWholeFile(QuizFil("Kopi")), platform::ReadWholeFile(QuizFil("Danmark rundt")));
    EXPECT_EQ(platform::ReadWholeFile(QuizFil("Runde2/Kopi")), platform::ReadWholeFile(QuizFil("Runde2/Danmark rundt")));
    for (const auto& [p, data] : portraetter)
        EXPECT_EQ(platform::ReadWholeFile(Portraet(p)), data) << p.toStdString();
    EXPECT_TRUE(m->isVisible());
    EXPECT_TRUE(Board()->isVisible());
    LoadForm()->FormShow();
    EXPECT_EQ(Find<authoring::TNavneListe>(LoadForm(), "spilnavneListe")->findItems("Kopi", Qt::MatchExactly).size(), 1);
}

TEST_F(PackCommands, ClashingPortraitsAreAskedAboutOnceForAll)
{
    const QString pakke = Export("Danmark rundt");
    const QStringList personer = Personer("Danmark rundt");
    // Read while the folder still holds what the export packed; the loop overwrites both files.
    // The test needs Orvine's picture to differ from both, or there would be no clash to ask
    // about.
    const QByteArray pakkens0 = platform::ReadWholeFile(Portraet(personer[0]));
    const QByteArray pakkens1 = platform::ReadWholeFile(Portraet(personer[1]));
    const QByteArray mit = platform::ReadWholeFile(Portraet("Orvine"));
    chosen = pakke;
    // The fields are the answer given, whether the quiz is there afterwards, and the content then
    // expected in the first person's portrait.
    struct Case { platform::TJaNejAnnuller svar; bool importeret; QByteArray efter; };
    const Case cases[] = {
        {platform::TJaNejAnnuller::Nej, true, mit},
        {platform::TJaNejAnnuller::Ja, true, pakkens0},
        {platform::TJaNejAnnuller::Annuller, false, mit},
    };
    for (const Case& k : cases) {
        // Each case starts from the same state: the name "Kopi" free and both portraits the host's
        // own. Without this the pictures taken over after "Ja" would leave the last case without a
        // clash. The other seven portraits equal the pack's and so are not named in the question.
        QFile::remove(QuizFil("Kopi"));
        QFile::remove(QuizFil("Runde2/Kopi"));
        platform::WriteWholeFileAtomic(Portraet(personer[0]), mit);
        platform::WriteWholeFileAtomic(Portraet(personer[1]), mit);
        questionsJaNejAnnuller.clear();
        answerJaNejAnnuller = k.svar;
        ScriptName("Kopi");
        Guarded([&] { Act("aImportPakke")->Execute(); });
        ASSERT_EQ(questionsJaNejAnnuller.size(), 1u);
        EXPECT_EQ(questionsJaNejAnnuller[0], "Disse personer har allerede et andet billede i mappen Personer:\r" + personer[0]
                                                 + ", " + personer[1]
                                                 + "\r\rEt billede deles af alle de quizzer, der bruger personen.\r"
                                                   "Vil du bruge quizpakkens billeder?\rJa: brug quizpakkens billeder. "
                                                   "Nej: behold dine egne.");
        EXPECT_EQ(standardJaNejAnnuller.back(), platform::TJaNejAnnuller::Nej) << "Enter keeps the host's own pictures";
        EXPECT_EQ(QFileInfo::exists(QuizFil("Kopi")), k.importeret);
        EXPECT_EQ(platform::ReadWholeFile(Portraet(personer[0])), k.efter);
        // The case holds only the first person's expected bytes, so the second's follow from them:
        // the pack's second picture after "Ja", the host's own otherwise.
        EXPECT_EQ(platform::ReadWholeFile(Portraet(personer[1])), k.efter == pakkens0 ? pakkens1 : mit);
    }
}

TEST_F(PackCommands, ARefusedOrDeclinedPackWritesNothing)
{
    // The pack is written beside the data folder and not in it, so writing it does not count as a
    // change.
    const TMappe foer = Indhold(dataDir);
    const QByteArray opt = platform::ReadWholeFile(QuizFil("Danmark rundt"));
    const QByteArray manifest = R"({"format": 1, "quiz": "Ny", "program": "1.0.0"})";
    chosen = tmp.path() + "/x.nifelt";
    // The fields are the pack, the answer to the contents question, the errors expected and how
    // many times that question is asked.
    struct Case { QByteArray zip; bool ja; std::vector<QString> fejl; std::size_t spurgt; };
    // The first two cases would answer "Ja", so only the check of the pack can stop them, and it
    // does so before the question. The name "Ny" is free, so no naming dialog is due in any case.
    const Case cases[] = {
        {zipfixture::Zip({{"manifest.json", manifest}, {"Spil/Ny.opt", opt}, {"Personer/Tybo.bmp", "/etc/passwd", zipfixture::TPost::Link}}),
         true, {"Posten \"Personer/Tybo.bmp\" er et link."}, 0},
        {zipfixture::Zip({{"manifest.json", manifest}, {"Spil/Ny.opt", opt.left(100)}}), true,
         {"Posten \"Spil/Ny.opt\" er ikke en quizfil, der kan læses."}, 0},
        {zipfixture::Zip({{"manifest.json", manifest}, {"Spil/Ny.opt", opt}}), false, {}, 1}, // "Nej" to the contents
    };
    for (const Case& k : cases) {
        platform::WriteWholeFileAtomic(chosen, k.zip);
        messages.Shown.clear();
        questions.clear();
        answerJa = k.ja;
        Guarded([&] { Act("aImportPakke")->Execute(); });
        EXPECT_EQ(messages.Errors(), k.fejl);
        EXPECT_EQ(questions.size(), k.spurgt);
        EXPECT_TRUE(shownDialogs.empty());
        EXPECT_EQ(Indhold(dataDir), foer);
    }
}

// The test program has no module beside it, as a program whose nifelt-pakke.so is missing.
TEST_F(PackCommands, WithoutTheZipModuleACommandSaysSoBeforeAnyDialogAndWritesNothing)
{
    // Takes back what SetUp set. The picker and both paths are still scripted below, so a command
    // that went on too far would get its answers and leave a trace in shownDialogs or choosers.
    app::SetPakkeZip(nullptr);
    const TMappe foer = Indhold(dataDir);
    chosen = tmp.path() + "/x.nifelt";
    saveAs = tmp.path() + "/y.nifelt";
    ScriptPicker("Danmark rundt");
    const std::pair<const char*, QString> cases[] = {
        {"aEksportPakke", "Quizpakken kan ikke dannes: nifelt-pakke.so findes ikke."},
        {"aImportPakke", "Quizpakken kan ikke læses: nifelt-pakke.so findes ikke."},
    };
    for (const auto& [kommando, fejl] : cases) {
        messages.Shown.clear();
        Guarded([&] { Act(kommando)->Execute(); });
        EXPECT_EQ(messages.Errors(), std::vector<QString> {fejl}) << kommando;
        EXPECT_TRUE(messages.Infos().empty()) << kommando;
    }
    EXPECT_TRUE(shownDialogs.empty());
    EXPECT_TRUE(choosers.empty());
    EXPECT_EQ(Indhold(dataDir), foer);
    EXPECT_FALSE(QFileInfo::exists(saveAs));
    EXPECT_TRUE(m->isVisible());
    EXPECT_TRUE(Board()->isVisible());
}

TEST_F(PackCommands, AFailedImportLeavesTheDataFolderAsItWas)
{
    const QString pakke = Export("Danmark rundt");
    const QStringList personer = Personer("Danmark rundt");
    // The first person's own portrait is to be replaced by the pack's, the others are new.
    platform::WriteWholeFileAtomic(Portraet(personer[0]), platform::ReadWholeFile(Portraet("Orvine")));
    for (const QString& p : personer.mid(1))
        ASSERT_TRUE(QFile::remove(Portraet(p)));
    // The last portrait's place is taken by a folder: its rename fails after the rest is in place,
    // the round-2 folder made for the quiz included.
    ASSERT_TRUE(QDir().mkdir(Portraet(personer[8])));
    // Removed after the export, so the pack still holds the second round and the import has to
    // make the folder anew.
    ASSERT_TRUE(QDir(dataDir + "/Spil/Runde2").removeRecursively());
    // Taken after the preparations, so the folder in the portrait's place belongs to the state
    // that must come back.
    const TMappe foer = Indhold(dataDir);
    chosen = pakke;
    ScriptName("Kopi");
    // With "Ja" the first portrait is really replaced before the failure, so there is something to
    // put back.
    answerJaNejAnnuller = platform::TJaNejAnnuller::Ja;
    Guarded([&] { Act("aImportPakke")->Execute(); });
    ASSERT_EQ(messages.Errors().size(), 1u);
    EXPECT_TRUE(messages.Errors()[0].contains(personer[8])) << messages.Errors()[0].toStdString();
    ASSERT_EQ(questionsJaNejAnnuller.size(), 1u);
    EXPECT_EQ(Indhold(dataDir), foer) << "the replaced portrait is back, no temporary file is left";
    EXPECT_TRUE(QFileInfo(Portraet(personer[8])).isDir());
}

TEST_F(PackCommands, JpegAndPngPortraitsShowOnTheBoardAndTheQuestionDisplay)
{
    // A quiz of the standard panel whose first three persons are photos only.
    quiz::TNifelt kb {};
    quiz::LaesQuizFil(QuizFil("Danmark rundt"), kb);
    const char* navne[] = {"Fotojpg", "Fotopng", "Storfoto", "Orvine", "Tybo", "Hedra", "Kiro", "Melva", "Ruvo"};
    // navne counts from 0 and Personer from 1, so Fotojpg, Fotopng and Storfoto land in the
    // squares personImg1 to personImg3.
    for (int i = 1; i <= 9; ++i)
        kb.Personer[i] = QString::fromLatin1(navne[i - 1]);
    quiz::SkrivQuizFil(QuizFil("Foto"), kb);
    QFile::remove(QuizFil("Runde2/Foto"));
    platform::WriteWholeFileAtomic(dataDir + "/Personer/Fotojpg.jpg", Foto("JPG", 60, 50));
    platform::WriteWholeFileAtomic(dataDir + "/Personer/Fotopng.png", Foto("PNG", 40, 70));
    platform::WriteWholeFileAtomic(dataDir + "/Personer/Storfoto.jpeg", Foto("JPG", 1600, 1200));

    ScriptGame("Foto", "Anna", "Bo");
    platform::TScriptedRandom rnd({0});
    Guarded([&] { Act("aSelectQuiz")->Execute(); });
    ASSERT_EQ(messages.Errors(), std::vector<QString> {});
    ASSERT_TRUE(m->quizOn());

    // Each picture as the board draws it, against the decoded file at the field's size.
    for (const QString fil : {"Fotojpg.jpg", "Fotopng.png"}) {
        auto* img = OnBoard<platform::TImage>(QStringLiteral("personImg%1").arg(fil == "Fotojpg.jpg" ? 1 : 2));
        // Only the part of the control that the picture fills is compared, so margins around it do
        // not count as differences.
        const QRect r = img->PictureRect();
        ASSERT_FALSE(r.isEmpty()) << fil.toStdString();
        const QImage vist = img->grab().toImage().copy(r).convertToFormat(QImage::Format_RGB32);
        const QImage fra = QImage(dataDir + "/Personer/" + fil).scaled(r.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
        int stoerst = 0;
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x) {
                const QRgb a = vist.pixel(x, y), b = fra.pixel(x, y);
                // The largest difference in any one colour channel over the whole picture. Pixels
                // (100, 50, 90) and (108, 47, 90) give 8, which passes; the limit of 12 leaves
                // room for the two ways of scaling to round differently.
                stoerst = std::max({stoerst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            }
        EXPECT_LE(stoerst, 12) << fil.toStdString();
    }
    // A large photo is kept at most four times the field's size, scaled once as it was loaded.
    auto* stor = OnBoard<platform::TImage>("personImg3");
    // The photo is 4:3, so in a field no wider than that shape its width meets the limit first. A
    // field 100 wide would keep a picture 400 wide and, with the proportions kept, 300 high.
    EXPECT_EQ(stor->Picture().Width(), 4 * stor->width());
    EXPECT_LE(stor->Picture().Height(), 4 * stor->height());

    // The question display takes the photo too.
    m->TimerTimer();
    // The question's draw must be in the script before the person is chosen, as an empty script
    // stops the draw.
    rnd.Push(0);
    platform::RunIdleUpdates();
    OnPanel<QPushButton>("delBut2")->click();
    ASSERT_EQ(messages.Errors(), std::vector<QString> {});
    auto* vis = Find<platform::TImage>(OnBoard<QWidget>("showSpmForm"), "personImg");
    // This compares the stored picture, not the drawn one, so it must match exactly. PNG loses
    // nothing, and both sides are converted to one format so that only the colours decide.
    EXPECT_EQ(vis->Picture().Image().convertToFormat(QImage::Format_RGB32),
              QImage(dataDir + "/Personer/Fotopng.png").convertToFormat(QImage::Format_RGB32));
}
