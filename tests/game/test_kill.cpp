// A program killed at random moments while it writes the game's state leaves the kept game either
// as it was or as the new one, never torn, and the next start offers to continue it.

#include "game/core/gemtspil.h"
#include "tests/quiz/quizdata.h"

#include "platform/core/files.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

TEST(Crash, AKilledWriteLeavesTheOldOrTheNewStateAndTheGameIsOfferedAgain)
{
    QTemporaryDir data;
    ASSERT_TRUE(QDir(data.path()).mkpath("Spil/Runde2"));
    ASSERT_TRUE(QDir(data.path()).mkpath("Egenskaber"));
    const QString spilDir = data.path() + "/Spil";
    const QString optDir = data.path() + "/Egenskaber";
    quiz::SkrivQuizFil(spilDir + "/Dyr.opt", testdata::FuldQuiz(1));

    std::mt19937 tilfaeldig(20261215);
    // From before the first write is done to several writes later.
    std::uniform_int_distribution<int> doed(0, 40000);
    int iFilen = 0; // the points of the state in the file, 0 before the first write
    int midtI = 0; // kills that left a write's temporary file behind
    for (int gang = 0; gang < 200; ++gang) {
        SCOPED_TRACE(gang);
        QProcess skriver;
        skriver.start(NIFELT_SKRIVER, {optDir, QString::number(iFilen + 1), QString::number(doed(tilfaeldig))});
        ASSERT_TRUE(skriver.waitForStarted());
        ASSERT_TRUE(skriver.waitForFinished(60000));
        ASSERT_EQ(skriver.exitStatus(), QProcess::CrashExit);
        // The last write it reported complete (the one in the file before, if none).
        int sidste = iFilen;
        for (const QByteArray& linje : skriver.readAllStandardOutput().split('\n'))
            if (!linje.isEmpty())
                sidste = linje.toInt();

        if (!QDir(optDir).entryList({".Spiltilstand.dat.*"}, QDir::Files | QDir::Hidden).isEmpty())
            ++midtI;
        if (!platform::FileExists(game::SpilTilstandSti(optDir))) {
            EXPECT_EQ(iFilen, 0); // killed before the very first write was done
            continue;
        }
        const auto laest = game::LaesSpilTilstand(platform::ReadWholeFile(game::SpilTilstandSti(optDir)));
        ASSERT_TRUE(laest.has_value());
        const int point = laest->Spil.Point[1];
        // That one, or the next, done but not yet reported.
        EXPECT_TRUE(point == sidste || point == sidste + 1) << point << " " << sidste;
        const game::TGemtSpil fund = game::FindGemtSpil(optDir, spilDir);
        ASSERT_EQ(fund.Art, game::TGemtSpil::TArt::Tilbud);
        EXPECT_EQ(fund.Tilstand.Spil.Point[1], point);
        iFilen = point;
    }
    std::printf("200 kills, %d of them in the middle of a write\n", midtI);
    EXPECT_TRUE(QDir(optDir).entryList({".Spiltilstand.dat.*"}, QDir::Files | QDir::Hidden).isEmpty());
}
