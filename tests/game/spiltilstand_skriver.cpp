// Helper of the kill test: keeps writing a game's state to the settings folder given as its first
// argument, with the first participant's points counting up from the second argument. After each
// write is complete it prints the points on a line of its own. The third argument is when it is
// killed: that many microseconds after its first write starts, a thread of its own sends it
// SIGKILL, wherever the writing stands.

#include "game/core/gemtspil.h"
#include "tests/quiz/quizdata.h"

#include <QCoreApplication>
#include <QStringList>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include <signal.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    const QString optDir = args[1];
    int point = args[2].toInt();
    const auto doed = std::chrono::microseconds(args[3].toLongLong());

    game::TSpilTilstand t;
    t.quizOn = true;
    t.KbFilnavn = QStringLiteral("Dyr");
    t.Kb = testdata::FuldQuiz(1);
    t.Spil.Spiller[1] = QStringLiteral("Anna");
    t.Spil.Spiller[2] = QStringLiteral("Bo");
    t.Spil.Tur = 1;
    t.Spil.feltPoint = 4;
    // A long information list makes each write take a while.
    for (int i = 0; i < 400; ++i)
        t.vist.infoMemo << QStringLiteral("Linje %1 af spillets informationsliste").arg(i);
    std::thread([doed] {
        std::this_thread::sleep_for(doed);
        ::kill(::getpid(), SIGKILL);
    }).detach();
    for (;; ++point) {
        t.Spil.Point[1] = point;
        t.vist.panelCeller[3] = QString::number(point);
        game::GemSpilTilstand(optDir, t);
        std::printf("%d\n", point);
        std::fflush(stdout);
    }
}
