// Quiz packs through nifelt-quiz pack and unpack: the round trip, the packs that are refused and
// the clashes with what a data folder holds already; and the program's zip module.

#include "quiz/nifelt.h"
#include "quiz/pakke/pakkemodul.h"
#include "quiz/pakke/zippakke.h"
#include "tests/quiz/quizdata.h"
#include "tests/platform/billedbomber.h"
#include "tests/tools/zipfixture.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using zipfixture::TPost;
using billedbomber::JpegBombe;
using billedbomber::PngBombe;
using billedbomber::StorBmp;
using TMappe = std::map<QString, QByteArray>;

// The tests tell three exit codes apart: 0 when the work is done, 1 when a rule refuses the quiz
// or pack, 2 when writing fails.
struct ToolRun {
    int exitCode = -1;
    QString err;
};

// A small picture without white (white is the portraits' transparent colour) in a format.
QByteArray Billede(const char* format, int w = 24, int h = 20)
{
    QImage img(w, h, QImage::Format_RGB32);
    // Red and green step with x and y while blue stays at 120, so no point is white at any size.
    // At 24 x 20 the last point is (224, 201, 120). From a width of 28 red passes 255 and qRgb
    // keeps its low eight bits: at x = 29, 272 becomes 16.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(40 + 8 * x, 30 + 9 * y, 120));
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    EXPECT_TRUE(img.save(&b, format));
    return out;
}

// The persons of the fixture quiz and their portraits: each kind the board shows, Danish letters.
const std::vector<std::pair<QString, QString>> kPortraetter = {
    {"Søren", "jpg"}, {"Ida", "png"}, {"Bo", "bmp"}, {"Åse", "jpeg"}, {"Person5", "png"},
    {"Person6", "png"}, {"Person7", "bmp"}, {"Person8", "jpg"}, {"Person9", "png"},
};

QByteArray BilledeAf(const QString& endelse)
{
    // Both jpg and jpeg end up as JPG. The tests call this again to get the bytes they expect in
    // an unpacked file, which works because the same format and size give the same picture.
    return Billede(endelse == "bmp" ? "BMP" : endelse == "png" ? "PNG" : "JPG");
}

// Each test starts from a data folder A in a temporary folder: the quiz Kvarteret in two rounds, a
// portrait for each of its nine persons and one picture of nobody in it. The tests pack from A, or
// build a pack by hand from GodePoster, and unpack into a folder B beside it; Indhold shows what
// the tool left there. kb and kb2 are the expected records of the two rounds.
class QuizPack : public ::testing::Test {
protected:
    void SetUp() override
    {
        kb = testdata::FuldQuiz();
        // Personer counts from 1 and kPortraetter from 0: Søren becomes Personer[1] and Person9
        // Personer[9]. Tests that swap a person for another rely on these places.
        for (std::size_t i = 0; i < kPortraetter.size(); ++i)
            kb.Personer[int(i) + 1] = kPortraetter[i].first;
        kb2 = testdata::FuldQuiz(2);
        kb2.Personer = kb.Personer;
        a = dir.path() + "/A";
        Put(a + "/Spil/Kvarteret.opt", quiz::RecordToBytes(kb));
        Put(a + "/Spil/Runde2/Kvarteret.opt", quiz::RecordToBytes(kb2));
        for (const auto& [person, endelse] : kPortraetter)
            Put(a + "/Personer/" + person + "." + endelse, BilledeAf(endelse));
        Put(a + "/Personer/Andre.bmp", Billede("BMP")); // not in the quiz: not packed
    }

    // Replaces a file that is there already. A failed ASSERT_TRUE leaves Put alone, and the
    // calling test goes on with the failure recorded. The file is closed when f is destroyed, so
    // the tool sees all the bytes once Put is back.
    static void Put(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(bytes);
    }
    static QByteArray Get(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Every file below a folder (hidden ones included) with its content; folders as empty names.
    static TMappe Indhold(const QString& root)
    {
        TMappe out;
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            // Names are relative to root, so folders in different places can be compared directly.
            // A folder ends in a slash, such as "Spil/Runde2/", so an empty folder left behind is
            // a difference too.
            out[QDir(root).relativeFilePath(p) + (it.fileInfo().isDir() ? "/" : "")] = it.fileInfo().isDir() ? QByteArray() : Get(p);
        }
        return out;
    }
    ToolRun Tool(const QStringList& args)
    {
        // The tool reads pictures with Qt's GUI library, but needs no window system.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Without these variables a run on a desktop is the same as one on a machine without a
        // screen.
        for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(v);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(NIFELT_QUIZ_TOOL), args);
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
    }
    // The entries of a good pack of the fixture quiz, without round 2.
    std::vector<TPost> GodePoster() const
    {
        // Eleven entries: the manifest, the quiz and nine portraits in the order of kPortraetter,
        // with Personer/Person9.png last. Tests that count entries, add up sizes or take the last
        // one depend on this.
        std::vector<TPost> poster {
            {"manifest.json", R"({"format": 1, "quiz": "Kvarteret", "program": "1.0.0"})"},
            {"Spil/Kvarteret.opt", quiz::RecordToBytes(kb)},
        };
        for (const auto& [person, endelse] : kPortraetter)
            poster.push_back({"Personer/" + person + "." + endelse, BilledeAf(endelse)});
        return poster;
    }

    QTemporaryDir dir;
    QString a;
    quiz::TNifelt kb {}, kb2 {};
};

} // namespace

TEST_F(QuizPack, PackThenUnpackWritesTheSameFilesByteForByte)
{
    // The quiz in a data folder, or anywhere with the portraits named.
    Put(dir.path() + "/løs/Kvarteret.opt", quiz::RecordToBytes(kb));
    // Moved two steps up from A/Personer, to beside A. Andre.bmp is not packed, and with it gone
    // the contents of A are just what the first pack should hold.
    QDir(a + "/Personer").rename("Andre.bmp", "../../Andre.bmp");
    struct Case { QStringList pack; bool runde2; const char* why; };
    const Case cases[] = {
        {{a + "/Spil/Kvarteret.opt"}, true, "the portraits of the data folder the quiz lies in, round 2 beside it"},
        {{dir.path() + "/løs/Kvarteret.opt", "--personer", a + "/Personer"}, false, "--personer, no round 2"},
    };
    for (const Case& k : cases) {
        const QString pakke = dir.path() + "/Kvarteret.nifelt", b = dir.path() + "/B";
        // Both rows use the same names. If the first row's B stayed, the second would meet a quiz
        // name that is taken, which is refused.
        QFile::remove(pakke);
        QDir(b).removeRecursively();
        const ToolRun pack = Tool(QStringList {"pack"} + k.pack + QStringList {"-o", pakke});
        ASSERT_EQ(pack.exitCode, 0) << k.why << pack.err.toStdString();
        const ToolRun unpack = Tool({"unpack", pakke, "--til", b});
        ASSERT_EQ(unpack.exitCode, 0) << k.why << unpack.err.toStdString();
        EXPECT_EQ(unpack.err, "") << k.why;

        // A is the model for both rows. With round 2 packed, its file must come back as kb2's
        // bytes; without it, the file and the folder's own key are both taken out, so not even an
        // empty Runde2 may be made. The loose quiz compares equal to A's because both were written
        // from kb.
        TMappe forventet = Indhold(a);
        forventet.erase("Spil/Runde2/Kvarteret.opt");
        if (!k.runde2) {
            forventet.erase("Spil/Runde2/");
            ASSERT_EQ(Indhold(b).count("Spil/Runde2/Kvarteret.opt"), 0u) << k.why;
        } else {
            forventet["Spil/Runde2/Kvarteret.opt"] = quiz::RecordToBytes(kb2);
        }
        EXPECT_EQ(Indhold(b), forventet) << k.why;
    }
}

TEST_F(QuizPack, AQuizWhosePortraitsTheBoardCannotShowIsNotPacked)
{
    struct Case { std::function<void()> lav; QString besked; };
    const Case cases[] = {
        {[&] { QFile::remove(a + "/Personer/Ida.png"); },
         "Personen \"Ida\" har intet billede i mappen \"" + a + "/Personer\"."},
        {[&] { Put(a + "/Personer/Ida.png", "ikke et billede"); },
         "Billedet \"" + a + "/Personer/Ida.png\" kan ikke læses som et billede."},
    };
    for (const Case& k : cases) {
        // The row before has removed or spoiled Ida.png, so SetUp is run by hand to write the
        // whole fixture again in the same temporary folder.
        SetUp();
        k.lav();
        const QString pakke = dir.path() + "/x.nifelt";
        const ToolRun pack = Tool({"pack", a + "/Spil/Kvarteret.opt", "-o", pakke});
        EXPECT_EQ(pack.exitCode, 1) << k.besked.toStdString();
        EXPECT_EQ(pack.err, k.besked + "\n");
        EXPECT_FALSE(QFile::exists(pakke)) << k.besked.toStdString();
    }
}

// Each case is refused by its own rule: where it can be, the hostile entry takes the place of a
// good one, so that without the rule the pack would be unpacked (and the row fail by more than its
// sentence).
TEST_F(QuizPack, HostilePacksAreRefusedWithASentenceAndTheDataFolderIsLeftAsItWas)
{
    auto med = [this](std::vector<TPost> ekstra) {
        std::vector<TPost> p = GodePoster();
        p.insert(p.end(), ekstra.begin(), ekstra.end());
        return zipfixture::Zip(p);
    };
    // The good pack with entry navn replaced (its data, and kind), or renamed to nytNavn.
    auto udskiftPoster = [this](const QString& navn, const QByteArray& data, TPost::TArt art = TPost::Fil,
                                const QString& nytNavn = {}) {
        // An entry is found by its exact name. If navn is not in the pack, the pack stays good,
        // and the row using it fails on the exit code.
        std::vector<TPost> p = GodePoster();
        for (TPost& post : p)
            if (post.Navn == navn) {
                post.Data = data;
                post.Art = art;
                if (!nytNavn.isEmpty())
                    post.Navn = nytNavn;
            }
        return p;
    };
    auto udskift = [&](const QString& navn, const QByteArray& data, TPost::TArt art = TPost::Fil) {
        return zipfixture::Zip(udskiftPoster(navn, data, art));
    };
    auto mange = [&] {
        std::vector<TPost> p;
        // 11 good entries and 56 more make 67, three above the limit. The extra portraits belong
        // to nobody in the quiz, which is refused as well, so the expected sentence also shows
        // that the count is judged first.
        for (int i = 0; i < 56; ++i)
            p.push_back({QStringLiteral("Personer/x%1.png").arg(i), "x"});
        return med(p);
    };
    auto dublet = [&] {
        // libzip writes no name twice; the second name is made the first's afterwards.
        QByteArray zip = med({{"Spil/Kvarteret.opX", quiz::RecordToBytes(kb)}});
        // Both names have 18 characters, so no length or offset in the zip has to change. A zip
        // holds a name both by its data and in the directory at the end, and replace reaches both
        // places.
        zip.replace("Spil/Kvarteret.opX", "Spil/Kvarteret.opt");
        return zip;
    };
    // The entries are really large, but the headers of those in navne claim stoerrelse bytes. The
    // rows using this expect the same sentence as the honest packs, so the limits must be held
    // against the bytes that come out and not the size announced.
    auto loegn = [](std::vector<TPost> poster, const QStringList& navne, quint32 stoerrelse) {
        QByteArray zip = zipfixture::Zip(poster);
        for (const QString& navn : navne)
            zipfixture::LoejOmStoerrelse(zip, navn, stoerrelse);
        return zip;
    };
    // Real portraits of the sizes the rules are about: a BMP of over 20 MB, and six of 18 MB.
    const QByteArray bmp21 = StorBmp(2700, 2700);
    std::vector<TPost> seks = GodePoster();
    QStringList seksNavne;
    // Picks the four PNG portraits, Ida, Person5, Person6 and Person9; the two BMPs are added
    // after the loop. Six of 18 MB come to 108 MB and five to 90, so the sum passes 100 at the
    // sixth, while each alone stays under 20.
    for (TPost& post : seks)
        if (post.Navn.endsWith(".png") && seksNavne.size() < 4) {
            seksNavne << post.Navn;
        }
    seksNavne << "Personer/Bo.bmp" << "Personer/Person7.bmp";
    // contains looks for the old names here, so the list itself gets its new endings in a later
    // loop.
    for (TPost& post : seks)
        if (seksNavne.contains(post.Navn)) {
            post.Navn = post.Navn.left(post.Navn.lastIndexOf('.')) + ".bmp";
            post.Data = StorBmp(2500, 2500);
        }
    for (QString& navn : seksNavne)
        navn = navn.left(navn.lastIndexOf('.')) + ".bmp";
    // The last match wins. seksNavne is in the order of picking, with Person7 last, but the sum
    // grows in the pack's order, so the sentence names Personer/Person9.bmp.
    QString sidsteAfSeks; // the entry, in the pack's order, at which the sum passes 100 MB
    for (const TPost& post : seks)
        if (seksNavne.contains(post.Navn))
            sidsteAfSeks = post.Navn;
    // format goes in without quotes, so that 1.5 and 1e300 are read as JSON numbers. navn is not
    // escaped: a quote or backslash in it would break the JSON.
    auto manifest = [](const QString& navn, const QString& format = "1") {
        return QStringLiteral(R"({"format": %1, "quiz": "%2", "program": "1.0.0"})").arg(format, navn).toUtf8();
    };
    // Persons "Havbo" and "havbo" in the quiz, each with a portrait.
    auto havbo = [&] {
        // Two persons to the quiz, but on a file system that ignores letter case their portraits
        // would be one file. The sentence refuses the later of the two entries.
        quiz::TNifelt k = kb;
        k.Personer[5] = QString("Havbo");
        k.Personer[6] = QString("havbo");
        std::vector<TPost> p = udskiftPoster("Spil/Kvarteret.opt", quiz::RecordToBytes(k));
        for (TPost& post : p) {
            if (post.Navn == "Personer/Person5.png")
                post.Navn = "Personer/Havbo.png";
            if (post.Navn == "Personer/Person6.png")
                post.Navn = "Personer/havbo.png";
        }
        return zipfixture::Zip(p);
    };
    // A quiz naming a person whose portrait the pack leaves out.
    auto udenBillede = [&](const QString& person) {
        quiz::TNifelt k = kb;
        k.Personer[9] = person;
        std::vector<TPost> p;
        // Person9.png goes out with its person, since a portrait of nobody is refused by another
        // rule. That leaves the name in the quiz record as the thing to refuse: with "../pimg" the
        // portrait's path would lead out of Personer/.
        for (const TPost& post : udskiftPoster("Spil/Kvarteret.opt", quiz::RecordToBytes(k)))
            if (post.Navn != "Personer/Person9.png")
                p.push_back(post);
        return zipfixture::Zip(p);
    };
    auto crc = [&] {
        QByteArray zip = zipfixture::Zip(GodePoster());
        zipfixture::LoejOmCrc(zip, "Spil/Kvarteret.opt");
        return zip;
    };
    const QString mb20 = "fylder over 20 MB, når den pakkes ud.";
    // U+202E turns the writing direction, so this would be shown as "Kvarteret exe.txt" though it
    // ends in .exe.
    const QString vendt = QString::fromUtf8("Kvarteret \u202Etxt.exe");
    // A panel that seats one person twice.
    quiz::TNifelt dobbelt = kb;
    // Søren now has places 1 and 6, and Person6.png has no person left. The sentence expected is
    // still the panel's, so the record is judged before the portraits are matched with it.
    dobbelt.Personer[6] = dobbelt.Personer[1];
    struct Case { const char* what; QByteArray zip; QString besked; };
    // The picture rows break both limits at once, but each limit is needed: 8192 x 8192 keeps to
    // the sides and still has 67 million points, twice what is allowed. In the row with format
    // 1e300 the sentence says 1e+300, as it prints the number that was read and not the manifest's
    // text.
    const Case cases[] = {
        {"an absolute path", med({{"/etc/Kvarteret.opt", "x"}}), "Posten \"/etc/Kvarteret.opt\" har en absolut sti."},
        {"out of the folder", med({{"Personer/../../Bo.bmp", "x"}}),
         "Posten \"Personer/../../Bo.bmp\" peger ud af mappen med \"..\"."},
        {"a backslash", med({{"Personer\\Bo2.bmp", "x"}}), "Posten \"Personer\\Bo2.bmp\" indeholder en omvendt skråstreg."},
        {"a drive letter", med({{"C:/Spil/Kvarteret.opt", "x"}}), "Posten \"C:/Spil/Kvarteret.opt\" begynder med et drevbogstav."},
        {"a link in a portrait's place", udskift("Personer/Bo.bmp", BilledeAf("bmp"), TPost::Link),
         "Posten \"Personer/Bo.bmp\" er et link."},
        {"another quiz", med({{"Spil/Andet.opt", quiz::RecordToBytes(kb)}}), "Posten \"Spil/Andet.opt\" hører ikke til i en quizpakke."},
        {"a portrait of nobody in the quiz", med({{"Personer/Andre.bmp", Billede("BMP")}}),
         "Posten \"Personer/Andre.bmp\" hører ikke til i en quizpakke."},
        {"a second portrait", med({{"Personer/Bo.png", Billede("PNG")}}),
         "Posten \"Personer/Bo.png\" er endnu et billede af \"Bo\", som allerede har et i pakken."},
        {"a name twice", dublet(), "Posten \"Spil/Kvarteret.opt\" findes to gange i pakken."},
        {"names that differ in letter case only", havbo(),
         "Posten \"Personer/havbo.png\" har samme navn som posten \"Personer/Havbo.png\", når der ses bort fra store og "
         "små bogstaver."},
        {"too many entries", mange(), "Pakken har 67 poster, men en quizpakke har højst 64."},
        {"an entry too large", udskift("Personer/Bo.bmp", bmp21), "Posten \"Personer/Bo.bmp\" " + mb20},
        {"an entry too large, its header lying", loegn(udskiftPoster("Personer/Bo.bmp", bmp21), {"Personer/Bo.bmp"}, 1000),
         "Posten \"Personer/Bo.bmp\" " + mb20},
        {"too much in all", zipfixture::Zip(seks),
         "Pakken fylder over 100 MB, når den pakkes ud, ved posten \"" + sidsteAfSeks + "\"."},
        {"too much in all, the headers lying", loegn(seks, seksNavne, 1000),
         "Pakken fylder over 100 MB, når den pakkes ud, ved posten \"" + sidsteAfSeks + "\"."},
        {"encrypted", med({{"Spil/Runde2/Kvarteret.opt", quiz::RecordToBytes(kb2), TPost::Krypteret}}),
         "Posten \"Spil/Runde2/Kvarteret.opt\" er krypteret."},
        {"a checksum that does not match", crc(),
         "Posten \"Spil/Kvarteret.opt\" er beskadiget: kontrolsummen (CRC) passer ikke."},
        {"a panel that seats one person twice", udskift("Spil/Kvarteret.opt", quiz::RecordToBytes(dobbelt)),
         "Posten \"Spil/Kvarteret.opt\": " + kb.Personer[1].Str() + " er allerede indført i panelet!"},
        {"a short quiz record", udskift("Spil/Kvarteret.opt", quiz::RecordToBytes(kb).left(7000)),
         "Posten \"Spil/Kvarteret.opt\" er ikke en quizfil, der kan læses."},
        {"a person leading out of the folder, without a portrait", udenBillede("../pimg"),
         "Posten \"Spil/Kvarteret.opt\" har personen \"../pimg\", hvis navn ikke kan være et filnavn."},
        {"a person in a folder, without a portrait", udenBillede("a/b"),
         "Posten \"Spil/Kvarteret.opt\" har personen \"a/b\", hvis navn ikke kan være et filnavn."},
        {"no picture", udskift("Personer/Ida.png", "ikke et billede"), "Posten \"Personer/Ida.png\" er ikke et billede, der kan vises."},
        {"a picture cut short", udskift("Personer/Søren.jpg", Billede("JPG").left(200)),
         "Posten \"Personer/Søren.jpg\" er ikke et billede, der kan vises."},
        {"a progressive JPEG of 32000 x 32000", udskift("Personer/Søren.jpg", JpegBombe(32000, true)),
         "Posten \"Personer/Søren.jpg\" er et billede, der er for stort til at blive vist: et billede må have højst 8192 "
         "punkter på hver led og 33 millioner punkter i alt."},
        {"a PNG of 20000 x 20000", udskift("Personer/Ida.png", PngBombe(20000)),
         "Posten \"Personer/Ida.png\" er et billede, der er for stort til at blive vist: et billede må have højst 8192 "
         "punkter på hver led og 33 millioner punkter i alt."},
        {"a name that cannot be a file", udskift("manifest.json", manifest("../Kvarteret")),
         "Posten \"manifest.json\" giver quizen navnet \"../Kvarteret\", som ikke kan være et filnavn."},
        {"a name turning the writing direction", udskift("manifest.json", manifest(vendt)),
         "Posten \"manifest.json\" giver quizen et navn, der ikke kan bruges: et navn må ikke indeholde usynlige tegn eller "
         "tegn, der ændrer skriveretningen."},
        {"a name of 300 characters", udskift("manifest.json", manifest(QString(300, 'k'))),
         "Posten \"manifest.json\" giver quizen et navn, der ikke kan bruges: et navn må højst have 64 tegn; dette har 300."},
        {"format 1.5", udskift("manifest.json", manifest("Kvarteret", "1.5")),
         "Posten \"manifest.json\" er fra en anden version af Nifelt (format 1.5), som denne version ikke kan læse."},
        {"format 1e300", udskift("manifest.json", manifest("Kvarteret", "1e300")),
         "Posten \"manifest.json\" er fra en anden version af Nifelt (format 1e+300), som denne version ikke kan læse."},
        {"no zip file", "ikke en zip-fil", "Filen \"x.nifelt\" er ikke en quizpakke."},
    };
    // A data folder with a quiz and portraits of its own.
    const QString b = dir.path() + "/B";
    Put(b + "/Spil/Andet.opt", quiz::RecordToBytes(kb));
    Put(b + "/Personer/Bo.bmp", Billede("BMP", 30, 30));
    // One snapshot serves all rows. B is not made anew between them, so whatever a row wrote would
    // show in the rows after it too.
    const TMappe foer = Indhold(b);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Put(dir.path() + "/x.nifelt", k.zip);
        const ToolRun unpack = Tool({"unpack", dir.path() + "/x.nifelt", "--til", b});
        EXPECT_EQ(unpack.exitCode, 1);
        EXPECT_EQ(unpack.err.toStdString(), (k.besked + "\n").toStdString());
        EXPECT_EQ(Indhold(b), foer);
    }
    // The good pack itself unpacks.
    Put(dir.path() + "/x.nifelt", zipfixture::Zip(GodePoster()));
    // The same helpers, command and target folder give 0 when nothing in the pack is wrong, so the
    // refusals above come from what each row changed. B's own Bo.bmp differs from the pack's,
    // which does not stop an unpack.
    EXPECT_EQ(Tool({"unpack", dir.path() + "/x.nifelt", "--til", b}).exitCode, 0);
}

// Guards against unpacked files readable by their owner alone where every other file of the data
// folder has the umask's permissions.
TEST_F(QuizPack, UnpackedFilesGetThePermissionsTheUmaskGives)
{
    const QString pakke = dir.path() + "/Kvarteret.nifelt";
    ASSERT_EQ(Tool({"pack", a + "/Spil/Kvarteret.opt", "-o", pakke}).exitCode, 0);
    // The tool inherits this mask. It is put back right after the run, before an assertion can
    // leave the test, or later tests in the process would run with 022. A file created with 0666
    // comes out as 0644 under it, the value compared below.
    const mode_t maske = ::umask(022);
    const QString b = dir.path() + "/B";
    const ToolRun unpack = Tool({"unpack", pakke, "--til", b});
    ::umask(maske);
    ASSERT_EQ(unpack.exitCode, 0) << unpack.err.toStdString();
    int filer = 0;
    for (const auto& [navn, data] : Indhold(b)) {
        if (navn.endsWith('/'))
            continue;
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(b + "/" + navn).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0644u) << navn.toStdString();
        ++filer;
    }
    // If B were empty, the loop would pass without a single check.
    EXPECT_GT(filer, 0);
}

// Guards against an unpack that fails half-way and leaves the folders it made behind.
TEST_F(QuizPack, AnUnpackThatFailsWhileWritingRemovesTheFoldersItMade)
{
    const QString pakke = dir.path() + "/Kvarteret.nifelt";
    ASSERT_EQ(Tool({"pack", a + "/Spil/Kvarteret.opt", "-o", pakke}).exitCode, 0);
    // A data folder without Spil/ (and Spil/Runde2/), whose Personer is a file: the quiz's folders
    // are made, then the portraits' folder cannot be.
    const QString b = dir.path() + "/B";
    Put(b + "/Personer", "ikke en mappe");
    const TMappe foer = Indhold(b);
    const ToolRun unpack = Tool({"unpack", pakke, "--til", b});
    // Code 2 and not 1: the pack breaks no rule, the disk stood in the way.
    EXPECT_EQ(unpack.exitCode, 2) << unpack.err.toStdString();
    EXPECT_EQ(Indhold(b), foer);
}

TEST_F(QuizPack, ATakenNameIsRefusedAndAClashingPortraitIsKeptUnlessThePacksIsAskedFor)
{
    const QString pakke = dir.path() + "/Kvarteret.nifelt";
    ASSERT_EQ(Tool({"pack", a + "/Spil/Kvarteret.opt", "-o", pakke}).exitCode, 0);
    // The fixture's pictures are 24 x 20, so the host's can be told from the pack's by their
    // bytes.
    const QByteArray mitBo = Billede("BMP", 30, 30), mitBoPng = Billede("PNG", 30, 30), mitIda = Billede("PNG", 31, 30);
    struct Case {
        TMappe mine;
        QStringList tilvalg;
        int exitCode;
        QString err;
        TMappe efter; // what changed among the host's own files (a removed one is empty)
    };
    // In the first row kvarteret.opt differs from the pack's name in letter case and still counts
    // as taken. In the row with Ida.bmp the host's Bo.png stays, although the pack's pictures are
    // asked for: a BMP goes ahead of a PNG on the board, so it does not hide the pack's Bo.bmp.
    const Case cases[] = {
        {{{"Spil/kvarteret.opt", "x"}}, {}, 1,
         "Der findes allerede en quiz med navnet \"Kvarteret\" i \"" + dir.path() + "/B\".\n", {}},
        {{{"Personer/Bo.bmp", mitBo}, {"Personer/Ida.png", mitIda}}, {}, 0,
         "Ida har allerede et andet billede i Personer/; det beholdes.\n"
         "Bo har allerede et andet billede i Personer/; det beholdes.\n",
         {}},
        {{{"Personer/Bo.bmp", mitBo}, {"Personer/Ida.png", mitIda}}, {"--brug-pakkens-billeder"}, 0, "",
         {{"Personer/Bo.bmp", BilledeAf("bmp")}, {"Personer/Ida.png", BilledeAf("png")}}},
        // The host's Ida.bmp would hide the pack's Ida.png from the board: using the pack's removes it.
        {{{"Personer/Ida.bmp", mitBo}, {"Personer/Bo.png", mitBoPng}}, {"--brug-pakkens-billeder"}, 0, "",
         {{"Personer/Ida.bmp", {}}, {"Personer/Ida.png", BilledeAf("png")}, {"Personer/Bo.bmp", BilledeAf("bmp")}}},
        {{{"Personer/Bo.bmp", BilledeAf("bmp")}}, {}, 0, "", {}}, // the same picture is no clash
    };
    for (const Case& k : cases) {
        const QString b = dir.path() + "/B";
        QDir(b).removeRecursively();
        for (const auto& [fil, data] : k.mine)
            Put(b + "/" + fil, data);
        const TMappe foer = Indhold(b);
        const ToolRun unpack = Tool(QStringList {"unpack", pakke, "--til", b} + k.tilvalg);
        EXPECT_EQ(unpack.exitCode, k.exitCode) << k.err.toStdString();
        EXPECT_EQ(unpack.err, k.err);
        // Not const, because operator[] below adds a missing name with empty bytes. For a host's
        // picture that has vanished, that shows as a difference from data.
        TMappe efter = Indhold(b);
        if (k.exitCode != 0) {
            EXPECT_EQ(efter, foer);
            continue;
        }
        for (const auto& [fil, data] : foer) {
            // A file that was there before has three possible fates: without an entry in k.efter
            // it is unchanged, with an empty one it is gone, and with other bytes it has become
            // the pack's. Ida.bmp has an empty entry in the fourth row.
            const auto aendret = k.efter.find(fil);
            if (aendret == k.efter.end())
                EXPECT_EQ(efter[fil], data) << fil.toStdString() << " is the host's own";
            else if (aendret->second.isEmpty())
                EXPECT_EQ(efter.count(fil), 0u) << fil.toStdString() << " removed";
            else
                EXPECT_EQ(efter[fil], aendret->second) << fil.toStdString() << " is the pack's";
        }
        EXPECT_EQ(efter["Spil/Kvarteret.opt"], quiz::RecordToBytes(kb));
    }
}

// The program reaches the zip code through the module nifelt-pakke.so: it writes a pack that the
// library reads back whole, and its refusals reach the caller as the library's own.
TEST_F(QuizPack, TheProgramsModuleWritesAndReadsPacksAsTheLibraryDoes)
{
    QString fejl;
    const quiz::pakke::TPakkeZip* modul = quiz::pakke::PakkeModul(QStringLiteral(NIFELT_PAKKE_MODUL_DIR), &fejl);
    ASSERT_NE(modul, nullptr) << fejl.toStdString();
    // The caller supplies the judgement of pictures. This one passes whatever QImage can decode
    // and ignores the name and the size.
    const quiz::pakke::TBilledTjek tjek = [](const QByteArray& data, const QString&) {
        return QImage::fromData(data).isNull() ? quiz::pakke::TBilledFejl::Ulaeselig : quiz::pakke::TBilledFejl::Ingen;
    };
    // What a pack holds, comparable.
    auto indhold = [](const quiz::pakke::TPakke& p) {
        // Flattened to byte arrays, which gtest can compare and print. The word "ingen" keeps a
        // pack without round 2 apart from one whose round 2 is empty, and portraits in another
        // order count as a difference.
        std::vector<QByteArray> ud {p.Navn.toUtf8(), p.ProgramVersion.toUtf8(), p.Runde1, p.Runde2.value_or("ingen")};
        for (const quiz::pakke::TPortraet& portraet : p.Portraetter)
            ud.insert(ud.end(), {portraet.Filnavn().toUtf8(), portraet.Data});
        return ud;
    };
    const quiz::pakke::TPakke p = quiz::pakke::SamlPakke(a + "/Spil/Kvarteret.opt", a + "/Personer", tjek);
    const QString pakke = dir.path() + "/Kvarteret.nifelt";
    modul->SkrivPakke(pakke, p);
    // The module's pack is read by the library linked into the test and then by the module. If the
    // module alone read it, an error made alike in writing and reading would go unseen.
    EXPECT_EQ(indhold(quiz::pakke::LaesPakke(pakke, tjek)), indhold(p));
    EXPECT_EQ(indhold(modul->LaesPakke(pakke, tjek)), indhold(p));

    std::vector<TPost> poster = GodePoster();
    poster.back().Art = TPost::Link;
    Put(dir.path() + "/link.nifelt", zipfixture::Zip(poster));
    try {
        // Thrown inside the module and caught here by type. If the two sides did not share EAfvist
        // as one class, the exception would pass the handler by and fail the test as an unexpected
        // one.
        modul->LaesPakke(dir.path() + "/link.nifelt", tjek);
        ADD_FAILURE() << "the link was not refused";
    } catch (const quiz::pakke::EAfvist& e) {
        EXPECT_EQ(e.Besked(), "Posten \"" + poster.back().Navn + "\" er et link.");
    }
}
