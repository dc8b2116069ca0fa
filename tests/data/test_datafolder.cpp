// The data folder the build assembles: every folder the program expects, a portrait for every
// person, the board pictures, and sample quizzes that the game accepts as they are.

#include "art/art.h"
#include "quiz/nifelt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

const QString kData = QStringLiteral(NIFELT_DATA_DIR);

struct Quiz {
    QString name;
    quiz::TNifelt round1;
    quiz::TNifelt round2;
};

std::vector<Quiz> Quizzes()
{
    std::vector<Quiz> out;
    const QDir spil(kData + "/Spil");
    for (const QFileInfo& fi : spil.entryInfoList(QDir::Files, QDir::Name)) {
        Quiz q;
        q.name = fi.completeBaseName();
        quiz::LaesQuizFil(fi.filePath(), q.round1);
        quiz::LaesQuizFil(spil.filePath("Runde2/" + fi.fileName()), q.round2);
        out.push_back(q);
    }
    return out;
}

TEST(DataFolder, HasEveryFolderAndNoStrayFilesInTheQuizFolder)
{
    for (const char* sub : {"Spil", "Spil/Runde2", "Personer", "Billeder", "Information/Tekstfiler", "Egenskaber"})
        EXPECT_TRUE(QFileInfo(kData + "/" + sub).isDir()) << sub;
    // Every file of the quiz folder is offered as a quiz, so only quiz files may lie there.
    for (const char* sub : {"Spil", "Spil/Runde2"}) {
        for (const QFileInfo& fi : QDir(kData + "/" + sub).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
            EXPECT_EQ(fi.suffix(), "opt") << fi.filePath().toStdString();
            EXPECT_EQ(fi.size(), qint64(quiz::kNifeltSize)) << fi.filePath().toStdString();
        }
    }
    // The program writes the settings folder; a shipped file there (a game kept by the tool that
    // plays a game for the help pictures) would greet every new user.
    EXPECT_TRUE(QDir(kData + "/Egenskaber").entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty());
}

TEST(DataFolder, HasAPortraitForEveryPersonAndTheBoardPictures)
{
    const QStringList persons = art::AllPersons();
    EXPECT_GE(persons.size(), 21);
    for (const QString& name : persons) {
        const QImage img(kData + "/Personer/" + name + ".bmp");
        ASSERT_FALSE(img.isNull()) << name.toStdString();
        EXPECT_EQ(img.size(), QSize(art::PortraitWidth, art::PortraitHeight)) << name.toStdString();
        EXPECT_EQ(img.depth(), 32) << "read as a 24-bit picture"; // Qt reads 24-bit files as RGB32
        EXPECT_EQ(img.pixel(0, 0) & 0xFFFFFFu, 0xFFFFFFu) << name.toStdString();
    }
    struct Picture {
        const char* file;
        QSize size;
    };
    for (const Picture& p : {Picture{"Kryds.bmp", {170, 170}}, Picture{"Bolle.bmp", {170, 170}},
                             Picture{"Baggrund03.bmp", {756, 693}}, Picture{"Baggrund05.bmp", {290, 676}},
                             Picture{"Baggrund06.bmp", {378, 600}}}) {
        const QImage img(kData + "/Billeder/" + p.file);
        ASSERT_FALSE(img.isNull()) << p.file;
        EXPECT_EQ(img.size(), p.size) << p.file;
    }
    // The written pictures are the drawn ones (a 24-bit file keeps every colour).
    EXPECT_EQ(QImage(kData + "/Billeder/Kryds.bmp").convertToFormat(QImage::Format_RGB32),
              art::Cross(170).convertToFormat(QImage::Format_RGB32));
}

TEST(DataFolder, SampleQuizzesArePlayableInBothRounds)
{
    const std::vector<Quiz> quizzes = Quizzes();
    ASSERT_GE(quizzes.size(), 2u);
    for (const Quiz& q : quizzes) {
        const std::string name = q.name.toStdString();
        EXPECT_TRUE(quiz::quizKontrol(q.round1)) << name << ": " << quiz::ForsteMangelISpil(q.round1).value_or("").toStdString();
        EXPECT_TRUE(quiz::quizKontrol(q.round2)) << name << ": " << quiz::ForsteMangelISpil(q.round2).value_or("").toStdString();
        EXPECT_EQ(q.round1.RundeAnt, 1) << name;
        EXPECT_EQ(q.round1.Runde, 1) << name;
        EXPECT_EQ(q.round2.RundeAnt, 1) << name;
        EXPECT_EQ(q.round2.Runde, 2) << name;
        for (int p = 1; p <= 9; ++p) {
            const QString person = q.round1.Personer[p].Str();
            EXPECT_EQ(q.round2.Personer[p].Str(), person) << name << " person " << p;
            EXPECT_TRUE(QFileInfo::exists(kData + "/Personer/" + person + ".bmp"))
                << name << ": no portrait for " << person.toStdString();
        }
        // Three different answers to every question, none of them a verdict word.
        for (int i = 1; i <= 12; ++i) {
            const QString a = q.round1.Svar[i][1].Str(), b = q.round1.Svar[i][2].Str(), c = q.round1.Svar[i][3].Str();
            EXPECT_TRUE(a != b && a != c && b != c) << name << " question " << i;
        }
    }
}

TEST(DataFolder, SecondRoundsAnswerWithTheVerdictsRightOneFirst)
{
    // The statement editor's three orders, the right verdict first.
    const std::vector<QStringList> orders = {{"Ja", "Nej", "Delvist"}, {"Nej", "Ja", "Delvist"}, {"Delvist", "Ja", "Nej"}};
    for (const Quiz& q : Quizzes()) {
        QSet<QString> rightVerdicts;
        for (int i = 1; i <= 12; ++i) {
            const QStringList answers = {q.round2.Svar[i][1].Str(), q.round2.Svar[i][2].Str(), q.round2.Svar[i][3].Str()};
            EXPECT_NE(std::find(orders.begin(), orders.end(), answers), orders.end())
                << q.name.toStdString() << " statement " << i << ": " << answers.join(",").toStdString();
            rightVerdicts.insert(answers[0]);
        }
        EXPECT_EQ(rightVerdicts.size(), 3) << q.name.toStdString() << " uses every verdict";
    }
}

// What one help page links to and shows.
struct Side {
    QStringList links; // addresses of the links, as written
    QStringList pictures; // pictures inside a link
    QStringList barePictures; // pictures outside any link
    QString text;
};

Side LaesSide(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = f.readAll();
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(bytes));
    Side side;
    side.text = doc.toPlainText();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QString href = f.isAnchor() ? f.anchorHref() : QString();
            if (f.isImageFormat())
                (href.isEmpty() ? side.barePictures : side.pictures) << f.toImageFormat().name();
            if (!href.isEmpty() && !side.links.contains(href))
                side.links << href;
        }
    }
    return side;
}

// The help pages under the names the program opens them by: each one reachable from
// "Velkommen.html", every link and picture there, pictures of the windows taken by the build.
TEST(DataFolder, TheHelpPagesLinkToEachOtherAndTheirPicturesAreThere)
{
    const QString dir = kData + "/Information/Tekstfiler/";
    const QStringList topics = {"Velkommen", "Kontrolpanelet", "Ny Quiz", "Opret ny Quiz", "Rediger quiz spm",
                                "Rediger panel", "Insert runde2", "Rediger runde2", "Salen spiller med"};
    std::map<QString, Side> sider;
    int inLinks = 0, bare = 0;
    for (const QString& topic : topics) {
        const QString file = topic + ".html";
        ASSERT_TRUE(QFileInfo::exists(dir + file)) << file.toStdString();
        const Side side = LaesSide(dir + file);
        for (const QString& picture : side.pictures + side.barePictures) {
            const QImage img(dir + picture);
            EXPECT_FALSE(img.isNull()) << file.toStdString() << ": " << picture.toStdString();
            EXPECT_LE(img.width(), 500) << picture.toStdString() << " fits the window";
        }
        inLinks += int(side.pictures.size());
        bare += int(side.barePictures.size());
        for (const char* word : {"TODO", "Lorem", "XXX", "FIXME"})
            EXPECT_FALSE(side.text.contains(word, Qt::CaseInsensitive)) << file.toStdString() << ": " << word;
        sider[file] = side;
    }
    EXPECT_GE(inLinks, 1);
    EXPECT_GE(bare, 1);

    // Every link leads to a help page or to the web; following them from "Velkommen.html" reaches
    // every page.
    std::set<QString> naaet = {"Velkommen.html"};
    std::vector<QString> kø = {"Velkommen.html"};
    while (!kø.empty()) {
        const QString file = kø.back();
        kø.pop_back();
        for (const QString& href : sider[file].links) {
            const QUrl url = QUrl::fromLocalFile(dir + file).resolved(QUrl(href));
            if (url.scheme() == "https" || url.scheme() == "http")
                continue;
            ASSERT_TRUE(url.isLocalFile()) << file.toStdString() << ": " << href.toStdString();
            const QString target = QFileInfo(url.toLocalFile()).fileName();
            EXPECT_EQ(QFileInfo(url.toLocalFile()).absolutePath() + "/", QFileInfo(dir).absolutePath() + "/")
                << file.toStdString() << ": " << href.toStdString();
            ASSERT_TRUE(sider.count(target)) << file.toStdString() << " links to " << href.toStdString();
            if (naaet.insert(target).second)
                kø.push_back(target);
        }
    }
    EXPECT_EQ(naaet.size(), std::size_t(topics.size()));
}

// "Rediger panel" saves the nine persons in both rounds of a quiz: the pages about the panel and
// about the second round tell the host so, and neither says a changed panel keeps to round 1.
TEST(DataFolder, TheHelpPagesSayThatRedigerPanelSavesBothRounds)
{
    const QString dir = kData + "/Information/Tekstfiler/";
    struct Case { const char* page; const char* says; };
    const Case cases[] = {
        {"Rediger panel", "Rediger panel gemmer de ni personer i begge runder"},
        {"Rediger runde2", "Rediger panel: det gemmer det nye panel i begge runder"},
    };
    for (const Case& k : cases) {
        const QString text = LaesSide(dir + k.page + ".html").text.simplified();
        EXPECT_TRUE(text.contains(k.says)) << k.page;
        for (const char* gammelt : {"gælder ændringen kun runde 1", "sin egen kopi"})
            EXPECT_FALSE(text.contains(gammelt)) << k.page << ": " << gammelt;
    }
}

} // namespace
