#pragma once
// When each command of the control panel may run, in one table over a small picture of the
// program's state. The windows enable each of their actions from its row (found by the action's
// name), so a rule is written once and holds alike for the menus, the buttons, the keys and the
// host's phone, which asks the same actions.

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <span>

namespace app {

// What the rules look at.
struct TPanelTilstand {
    bool quizOn = false;    // a game runs
    bool newOn = false;     // a new quiz or second round is being created
    bool redigerOn = false; // an existing quiz is being edited
    // Person n (index n - 1) can be chosen: the square holds neither cross nor nought, and the
    // person is not locked (the question on its way, the board waiting for the second round).
    std::array<bool, 9> feltFrit{};
    bool venterRunde2 = false; // the board waits for the host to start the second round
    bool kanFortryde = false;  // the last verdict can be taken back
    bool dialogAaben = false;  // a dialog is open: Enter and Ctrl+Z are its own
    bool spmVist = false;      // the control panel's question box holds text
    bool domAktiv = false;     // the verdict on the person's answer is awaited
    bool braetVist = false;    // the board window is shown
    bool flereSkaerme = false; // there is more than one screen
    bool salAaben = false;     // the room is open to the phones
};

// The conditions of a rule, as bits: a rule requires some to hold and others not to.
using TKrav = std::uint32_t;
namespace krav {
inline constexpr TKrav QuizOn = 1u << 0;
inline constexpr TKrav NewOn = 1u << 1;
inline constexpr TKrav RedigerOn = 1u << 2;
inline constexpr TKrav VenterRunde2 = 1u << 3;
inline constexpr TKrav KanFortryde = 1u << 4;
inline constexpr TKrav DialogAaben = 1u << 5;
inline constexpr TKrav SpmVist = 1u << 6;
inline constexpr TKrav DomAktiv = 1u << 7;
inline constexpr TKrav BraetVist = 1u << 8;
inline constexpr TKrav FlereSkaerme = 1u << 9;
inline constexpr TKrav SalAaben = 1u << 10;
// Person n's square is free (n = 1 .. 9).
constexpr TKrav FeltFrit(int n) { return 1u << (10 + n); }
// No game runs and nothing is being authored.
inline constexpr TKrav SpilEllerRedigering = QuizOn | NewOn | RedigerOn;
} // namespace krav

// The conditions that hold in s.
TKrav Krav(const TPanelTilstand& s);

// One command's rule: enabled exactly when every condition of kraever holds and none of udelukker.
struct TKommandoRegel {
    const char* navn; // the action's name (its object name)
    TKrav kraever;
    TKrav udelukker;
    bool Aktiv(const TPanelTilstand& s) const
    {
        const TKrav k = Krav(s);
        return (k & kraever) == kraever && (k & udelukker) == 0;
    }
};

// Every command of the control panel and its menus, with its rule.
std::span<const TKommandoRegel> KommandoRegler();

// The rule of the command named navn; a name without a rule throws std::out_of_range.
const TKommandoRegel& KommandoRegel(QStringView navn);

// Whether the command named navn may run in s.
inline bool KommandoAktiv(QStringView navn, const TPanelTilstand& s) { return KommandoRegel(navn).Aktiv(s); }

} // namespace app
