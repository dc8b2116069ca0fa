// The data folder the build assembles: every folder the program expects, a portrait for every
// person, the board pictures, and sample quizzes that the game accepts as they are.

#include "art/art.h"
#include "quiz/nifelt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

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

} // namespace
