#pragma once
// The nine persons of the standard panel, in square order: on the board until a quiz is loaded
// and again after a game is ended early. Their portraits ship with the program, each with a
// hand-picked look. The pictures (art) and the game take the names from here.

#include <QString>

#include <array>

namespace quiz {

inline const std::array<QString, 9> kStandardPersons = {
    QStringLiteral("Orvine"), QStringLiteral("Tybo"), QStringLiteral("Hedra"),
    QStringLiteral("Kiro"), QStringLiteral("Melva"), QStringLiteral("Ruvo"),
    QStringLiteral("Ingla"), QStringLiteral("Fonnik"), QStringLiteral("Amvera")};

} // namespace quiz
