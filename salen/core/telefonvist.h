#pragma once
// What a phone may see of the game: the board's texts and nothing else. The control panel's
// texts (the question and answer boxes, the right answer on the host's request, what the host is
// to do next, the roles) never leave the computer, and the question display's texts only while
// the display covers the board. The right answer is on the board only after the verdict, so it
// reaches a phone only then.

#include "game/core/visninger.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <array>

namespace salen {

struct TTelefonVist {
    QString quiznavn;
    QString info1, info2, pointLabel, svarLabel, vinderLinje;
    std::array<QString, 2> navne{}; // the two contestants as the board's score table shows them
    std::array<QString, 2> point{};
    QString tur; // the name of the contestant whose turn the board marks
    std::array<int, 9> mark{}; // squares 1..9: 0 the person, 1 cross, 2 nought
    bool spmVist = false;
    QString overskrift, spm, svar, prompt;
    std::array<QString, 3> svarmuligheder{};
    bool stemmerAabne = false; // the prompt is on the board and no verdict given yet

    bool operator==(const TTelefonVist&) const = default;
};

TTelefonVist Projicer(const game::TVist& v);

QJsonObject TilJson(const TTelefonVist& v);

// A digest of everything the board shows of v (and nothing the control panel shows), so that the
// same board picture shown again is known again: a verdict taken back shows the prompt as it was.
QByteArray BraetNoegle(const game::TVist& v);

} // namespace salen
