// Quiz packs through nifelt-quiz pack and unpack: the round trip, the packs that are refused and
// the clashes with what a data folder holds already.

#include "quiz/nifelt.h"
#include "tests/quiz/quizdata.h"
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
using TMappe = std::map<QString, QByteArray>;

struct ToolRun {
    int exitCode = -1;
    QString err;
};

// A small picture without white (white is the portraits' transparent colour) in a format.
QByteArray Billede(const char* format, int w = 24, int h = 20)
{
    QImage img(w, h, QImage::Format_RGB32);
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
    return Billede(endelse == "bmp" ? "BMP" : endelse == "png" ? "PNG" : "JPG");
}

class QuizPack : public ::testing::Test {
protected:
    void SetUp() override
    {
        kb = testdata::FuldQuiz();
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
            out[QDir(root).relativeFilePath(p) + (it.fileInfo().isDir() ? "/" : "")] = it.fileInfo().isDir() ? QByteArray() : Get(p);
        }
        return out;
    }
    ToolRun Tool(const QStringList& args)
    {
        // The tool reads pictures with Qt's GUI library, but needs no window system.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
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
    QDir(a + "/Personer").rename("Andre.bmp", "../../Andre.bmp");
    struct Case { QStringList pack; bool runde2; const char* why; };
    const Case cases[] = {
        {{a + "/Spil/Kvarteret.opt"}, true, "the portraits of the data folder the quiz lies in, round 2 beside it"},
        {{dir.path() + "/løs/Kvarteret.opt", "--personer", a + "/Personer"}, false, "--personer, no round 2"},
    };
    for (const Case& k : cases) {
        const QString pakke = dir.path() + "/Kvarteret.nifelt", b = dir.path() + "/B";
        QFile::remove(pakke);
        QDir(b).removeRecursively();
        const ToolRun pack = Tool(QStringList {"pack"} + k.pack + QStringList {"-o", pakke});
        ASSERT_EQ(pack.exitCode, 0) << k.why << pack.err.toStdString();
        const ToolRun unpack = Tool({"unpack", pakke, "--til", b});
        ASSERT_EQ(unpack.exitCode, 0) << k.why << unpack.err.toStdString();
        EXPECT_EQ(unpack.err, "") << k.why;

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
        SetUp();
        k.lav();
        const QString pakke = dir.path() + "/x.nifelt";
        const ToolRun pack = Tool({"pack", a + "/Spil/Kvarteret.opt", "-o", pakke});
        EXPECT_EQ(pack.exitCode, 1) << k.besked.toStdString();
        EXPECT_EQ(pack.err, k.besked + "\n");
        EXPECT_FALSE(QFile::exists(pakke)) << k.besked.toStdString();
    }
}

TEST_F(QuizPack, HostilePacksAreRefusedWithASentenceAndTheDataFolderIsLeftAsItWas)
{
    const QByteArray nuller(21 * 1024 * 1024, '\0');
    auto med = [this](std::vector<TPost> ekstra) {
        std::vector<TPost> p = GodePoster();
        p.insert(p.end(), ekstra.begin(), ekstra.end());
        return zipfixture::Zip(p);
    };
    auto udskift = [this](const QString& navn, const QByteArray& data) {
        std::vector<TPost> p = GodePoster();
        for (TPost& post : p)
            if (post.Navn == navn)
                post.Data = data;
        return zipfixture::Zip(p);
    };
    auto mange = [&] {
        std::vector<TPost> p;
        for (int i = 0; i < 56; ++i)
            p.push_back({QStringLiteral("Personer/x%1.png").arg(i), "x"});
        return med(p);
    };
    auto dublet = [&] {
        // libzip writes no name twice; the second name is made the first's afterwards.
        QByteArray zip = med({{"Spil/Kvarteret.opX", quiz::RecordToBytes(kb)}});
        zip.replace("Spil/Kvarteret.opX", "Spil/Kvarteret.opt");
        return zip;
    };
    auto loegn = [&](std::vector<TPost> poster, quint32 stoerrelse) {
        QByteArray zip = med(poster);
        for (const TPost& p : poster)
            zipfixture::LoejOmStoerrelse(zip, p.Navn, stoerrelse);
        return zip;
    };
    std::vector<TPost> seks;
    for (int i = 0; i < 6; ++i)
        seks.push_back({QStringLiteral("Personer/stor%1.bmp").arg(i), QByteArray(18 * 1024 * 1024, char(i))});
    // A panel that seats one person twice.
    quiz::TNifelt dobbelt = kb;
    dobbelt.Personer[6] = dobbelt.Personer[1];
    struct Case { QByteArray zip; QString besked; };
    const Case cases[] = {
        {med({{"/etc/Kvarteret.opt", "x"}}), "Posten \"/etc/Kvarteret.opt\" har en absolut sti."},
        {med({{"Personer/../../Bo.bmp", "x"}}), "Posten \"Personer/../../Bo.bmp\" peger ud af mappen med \"..\"."},
        {med({{"Personer\\Bo2.bmp", "x"}}), "Posten \"Personer\\Bo2.bmp\" indeholder en omvendt skråstreg."},
        {med({{"C:/Spil/Kvarteret.opt", "x"}}), "Posten \"C:/Spil/Kvarteret.opt\" begynder med et drevbogstav."},
        {med({{"Personer/Bo.png", "/etc/passwd", TPost::Link}}), "Posten \"Personer/Bo.png\" er et link."},
        {med({{"Spil/Andet.opt", quiz::RecordToBytes(kb)}}), "Posten \"Spil/Andet.opt\" hører ikke til i en quizpakke."},
        {med({{"Personer/Andre.bmp", Billede("BMP")}}), "Posten \"Personer/Andre.bmp\" hører ikke til i en quizpakke."},
        {med({{"Personer/Bo.png", Billede("PNG")}}),
         "Posten \"Personer/Bo.png\" er endnu et billede af \"Bo\", som allerede har et i pakken."},
        {dublet(), "Posten \"Spil/Kvarteret.opt\" findes to gange i pakken."},
        {mange(), "Pakken har 67 poster, men en quizpakke har højst 64."},
        {med({{"Personer/stor.bmp", nuller}}), "Posten \"Personer/stor.bmp\" fylder over 20 MB, når den pakkes ud."},
        {loegn({{"Personer/stor.bmp", nuller}}, 1000),
         "Posten \"Personer/stor.bmp\" fylder over 20 MB, når den pakkes ud."},
        {med(seks), "Pakken fylder over 100 MB, når den pakkes ud, ved posten \"Personer/stor5.bmp\"."},
        {loegn(seks, 1000), "Pakken fylder over 100 MB, når den pakkes ud, ved posten \"Personer/stor5.bmp\"."},
        {med({{"Spil/Runde2/Kvarteret.opt", quiz::RecordToBytes(kb2), TPost::Krypteret}}),
         "Posten \"Spil/Runde2/Kvarteret.opt\" er krypteret."},
        {udskift("Spil/Kvarteret.opt", quiz::RecordToBytes(dobbelt)),
         "Posten \"Spil/Kvarteret.opt\": " + kb.Personer[1].Str() + " er allerede indført i panelet!"},
        {udskift("Spil/Kvarteret.opt", quiz::RecordToBytes(kb).left(7000)),
         "Posten \"Spil/Kvarteret.opt\" er ikke en quizfil, der kan læses."},
        {udskift("Personer/Ida.png", "ikke et billede"), "Posten \"Personer/Ida.png\" er ikke et billede, der kan vises."},
        {udskift("Personer/Søren.jpg", Billede("JPG").left(200)),
         "Posten \"Personer/Søren.jpg\" er ikke et billede, der kan vises."},
        {udskift("manifest.json", R"({"format": 1, "quiz": "../Kvarteret"})"),
         "Posten \"manifest.json\" giver quizen navnet \"../Kvarteret\", som ikke kan være et filnavn."},
        {"ikke en zip-fil", "Filen \"x.nifelt\" er ikke en quizpakke."},
    };
    // A data folder with a quiz and portraits of its own.
    const QString b = dir.path() + "/B";
    Put(b + "/Spil/Andet.opt", quiz::RecordToBytes(kb));
    Put(b + "/Personer/Bo.bmp", Billede("BMP", 30, 30));
    const TMappe foer = Indhold(b);
    for (const Case& k : cases) {
        Put(dir.path() + "/x.nifelt", k.zip);
        const ToolRun unpack = Tool({"unpack", dir.path() + "/x.nifelt", "--til", b});
        EXPECT_EQ(unpack.exitCode, 1) << k.besked.toStdString();
        EXPECT_EQ(unpack.err, k.besked + "\n");
        EXPECT_EQ(Indhold(b), foer) << k.besked.toStdString();
    }
    // The good pack itself unpacks.
    Put(dir.path() + "/x.nifelt", zipfixture::Zip(GodePoster()));
    EXPECT_EQ(Tool({"unpack", dir.path() + "/x.nifelt", "--til", b}).exitCode, 0);
}

TEST_F(QuizPack, ATakenNameIsRefusedAndAClashingPortraitIsKeptUnlessThePacksIsAskedFor)
{
    const QString pakke = dir.path() + "/Kvarteret.nifelt";
    ASSERT_EQ(Tool({"pack", a + "/Spil/Kvarteret.opt", "-o", pakke}).exitCode, 0);
    const QByteArray mitBo = Billede("BMP", 30, 30), mitBoPng = Billede("PNG", 30, 30), mitIda = Billede("PNG", 31, 30);
    struct Case {
        TMappe mine;
        QStringList tilvalg;
        int exitCode;
        QString err;
        TMappe efter; // what changed among the host's own files (a removed one is empty)
    };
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
        TMappe efter = Indhold(b);
        if (k.exitCode != 0) {
            EXPECT_EQ(efter, foer);
            continue;
        }
        for (const auto& [fil, data] : foer) {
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
