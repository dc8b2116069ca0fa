#pragma once
// The nine persons of the standard panel, in square order: on the board until a quiz is loaded
// and again after a game is ended early. Their portraits ship with the program.

#include <QString>

#include <array>

namespace game {

inline const std::array<QString, 9> kStandardPanel = {
    QStringLiteral("Orvine"), QStringLiteral("Tybo"), QStringLiteral("Hedra"),
    QStringLiteral("Kiro"), QStringLiteral("Melva"), QStringLiteral("Ruvo"),
    QStringLiteral("Ingla"), QStringLiteral("Fonnik"), QStringLiteral("Amvera")};

} // namespace game
