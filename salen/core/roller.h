#pragma once
// Who may press what from a phone. A guest judges every answer and has no say in the game. A
// contestant's phone chooses the person and gives the verdict, as the host's keys 1-9 and E/U
// do, and only in that contestant's own turn. The host's phone has every key of the control
// panel. Whatever a phone may send still goes through the control panel's own commands, so
// their enable rules hold for phones too; these rules say only whose it is to press.
//
// The host's phone proves itself with the host's key: 128 random bits, new each time the room
// opens, compared in constant time.

#include "game/core/forloeb.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace salen {

enum class TRolle {
    Gaest, // judges every answer; has no say in the game
    Deltager1, // the contestant of the first name field
    Deltager2, // the contestant of the second name field
    Vaert, // the host's phone: every key of the control panel
};

// The keys a phone can press.
enum class TTast {
    Person, // 1..9
    Enig,
    Uenig,
    VisSvar,
    Fortryd,
    Lyd,
    Runde2,
};

// The game as the rules need it: its phase, whose turn it is (the contestant's role, Gaest for
// none), and the squares taken.
struct TStand {
    game::TFase fase = game::TFase::IngenSpil;
    TRolle tur = TRolle::Gaest;
    std::array<bool, 10> taget{}; // squares 1..9
};

// Why a press does nothing.
enum class TAfslag {
    Ingen, // it may be pressed
    IkkeDin, // the role has no such key
    IkkeDinTur,
    Taget, // the square is taken
    DomGivet, // no verdict to give now (given, or the question not yet asked)
    IkkeNu, // nothing to choose now
};

TAfslag Maa(TRolle rolle, TTast tast, int person, const TStand& stand);
// The Danish text a phone shows for a press that does nothing; empty for Ingen.
QString Tekst(TAfslag a);

// A new host's key.
QByteArray NyVaertNoegle();
// a == b in a time that depends only on the lengths, never on where they first differ.
bool SammeNoegle(const QByteArray& a, const QByteArray& b);

// The key's name in messages and its label on the host's page.
const char* TastNavn(TTast t);

} // namespace salen
