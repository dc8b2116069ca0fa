#include "app/core/kommandoregler.h"

#include <stdexcept>

namespace app {

using namespace krav;

TKrav Krav(const TPanelTilstand& s)
{
    TKrav k = 0;
    auto saet = [&k](bool b, TKrav bit) {
        if (b)
            k |= bit;
    };
    saet(s.quizOn, QuizOn);
    saet(s.newOn, NewOn);
    saet(s.redigerOn, RedigerOn);
    saet(s.venterRunde2, VenterRunde2);
    saet(s.kanFortryde, KanFortryde);
    saet(s.dialogAaben, DialogAaben);
    saet(s.spmVist, SpmVist);
    saet(s.domAktiv, DomAktiv);
    saet(s.braetVist, BraetVist);
    saet(s.flereSkaerme, FlereSkaerme);
    saet(s.salAaben, SalAaben);
    for (int n = 1; n <= 9; ++n)
        saet(s.feltFrit[std::size_t(n - 1)], FeltFrit(n));
    return k;
}

namespace {

constexpr TKrav kAltid = 0;

// The menus' order: "Quiz", "Det kreative", "Information", "Andet"; then the control panel's own
// buttons.
constexpr TKommandoRegel kRegler[] = {
    // "Quiz"
    {"aSelectQuiz", kAltid, SpilEllerRedigering},
    {"aEndQuiz", QuizOn, kAltid},
    {"aLukProgram", kAltid, kAltid},
    // Not while a quiz is authored, nor under a dialog, where Ctrl+Z belongs to the text fields.
    {"aFortryd", KanFortryde, NewOn | RedigerOn | DialogAaben},
    // Only while the board waits with the first round won; Enter in a dialog is the dialog's.
    {"aStartRunde2", VenterRunde2, DialogAaben},
    // "Det kreative"
    {"aNewQuiz", kAltid, QuizOn | RedigerOn},
    {"aRedigerSpm", kAltid, QuizOn | NewOn},
    {"aRedigerPanel", kAltid, SpilEllerRedigering},
    {"aInsRunde", kAltid, SpilEllerRedigering},
    {"aRedigerRunde", kAltid, QuizOn | NewOn},
    {"aImportRegneark", kAltid, QuizOn | RedigerOn},
    {"aEksportPakke", kAltid, QuizOn | RedigerOn},
    {"aImportPakke", kAltid, QuizOn | RedigerOn},
    // "Information"
    {"aVelkommen", kAltid, kAltid},
    {"aOmNifelt", kAltid, kAltid},
    // "Andet"
    {"aEgenskaber", kAltid, SpilEllerRedigering},
    {"HjemmesideURL", kAltid, kAltid},
    {"kritikURL", kAltid, kAltid},
    // While an authoring command keeps the board hidden, it stays hidden.
    {"aFuldSkaerm", BraetVist, kAltid},
    {"aNaesteSkaerm", BraetVist | FlereSkaerme, kAltid},
    {"aVisBraet", kAltid, kAltid},
    {"aLyd", kAltid, kAltid},
    {"aLydLav", kAltid, kAltid},
    {"aLydMiddel", kAltid, kAltid},
    {"aLydHoej", kAltid, kAltid},
    {"aSalen", kAltid, kAltid},
    {"aSalenDialog", SalAaben, kAltid},
    {"aVaertTelefon", SalAaben, kAltid},
    // The control panel: the web search, the nine person buttons, the verdict.
    {"URLspm", SpmVist, kAltid},
    {"Action1", FeltFrit(1), kAltid},
    {"Action2", FeltFrit(2), kAltid},
    {"Action3", FeltFrit(3), kAltid},
    {"Action4", FeltFrit(4), kAltid},
    {"Action5", FeltFrit(5), kAltid},
    {"Action6", FeltFrit(6), kAltid},
    {"Action7", FeltFrit(7), kAltid},
    {"Action8", FeltFrit(8), kAltid},
    {"Action9", FeltFrit(9), kAltid},
    {"ButtonEnig", DomAktiv, kAltid},
    {"ButtonUenig", DomAktiv, kAltid},
};

} // namespace

std::span<const TKommandoRegel> KommandoRegler()
{
    return kRegler;
}

const TKommandoRegel& KommandoRegel(QStringView navn)
{
    for (const TKommandoRegel& r : kRegler)
        if (navn == QLatin1StringView(r.navn))
            return r;
    throw std::out_of_range("no rule for the command " + navn.toString().toStdString());
}

} // namespace app
