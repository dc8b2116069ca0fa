// The control panel's safety net for a game: "Fortryd sidste svar" takes back verdicts one by
// one, and the game kept on disk after every verdict is offered at start-up when the program was
// stopped in the middle of a game.

#include "app/mainform.h"

#include "art/art.h"
#include "game/gemtspil.h"
#include "platform/core/errors.h"
#include "platform/core/messages.h"
#include "platform/core/spoerg.h"

#include <QApplication>

#include <memory>

namespace app {

using platform::TAction;

void Tmainform::DescribeSpilSikring()
{
    const int billede = ImageList.AddLater([] { return art::FortrydIkon(32); });
    aFortryd = platform::NyKommando(this,
        {"aFortryd", "Fortryd sidste svar", "Fortryd sidste svar: Ctrl+Z", billede, QKeySequence("Ctrl+Z"), "Quiz"}, &ImageList);
    aFortryd->OnExecute = [this] { aFortrydExecute(); };
    // Not while a quiz is authored, nor under a dialog, where Ctrl+Z belongs to the text fields.
    aFortryd->OnUpdate = [this](TAction& a) {
        a.SetEnabled(forloeb && forloeb->KanFortryde() && !newOn && !redigerOn && !QApplication::activeModalWidget());
    };
}

// The game is kept in the settings folder as it goes; a game that ends normally takes it along.
// A file that cannot be written is told once, not at every verdict of a show, until a write
// succeeds again; the game goes on either way.
void Tmainform::ForbindSpilSikring()
{
    auto fejlVist = std::make_shared<bool>(false);
    forloeb->OnGem = [this, fejlVist](const game::TSpilTilstand& t) {
        try {
            game::GemSpilTilstand(Stier.optDir, t);
            *fejlVist = false;
        } catch (const std::exception& e) {
            if (*fejlVist)
                return;
            *fejlVist = true;
            platform::info("Spillet kunne ikke gemmes, så det kan ikke fortsættes, hvis Nifelt stopper:\r"
                           + platform::ExceptionText(e));
        }
    };
    forloeb->OnSlut = [this] { platform::RunGuarded([this] { game::FjernSpilTilstand(Stier.optDir); }); };
}

void Tmainform::aFortrydExecute()
{
    forloeb->Fortryd();
}

// The quiz's persons go on the squares and the buttons first; the game then draws both windows.
void Tmainform::Genoptag(const game::TSpilTilstand& t)
{
    Store.KbFilnavn = t.KbFilnavn;
    Store.Kb = t.Kb;
    LoadPanel();
    forloeb->Gendan(t);
}

void Tmainform::TilbydGenoptagelse()
{
    if (genoptagTilbudt || quizOn() || newOn || redigerOn)
        return;
    genoptagTilbudt = true;
    const game::TGemtSpil fund = game::FindGemtSpil(Stier.optDir, Stier.spilDir);
    switch (fund.Art) {
    case game::TGemtSpil::TArt::Intet:
        return;
    case game::TGemtSpil::TArt::Afvist:
        // It can never be used: it goes, so the host is told once.
        platform::info(fund.Tekst);
        game::FjernSpilTilstand(Stier.optDir);
        return;
    case game::TGemtSpil::TArt::Tilbud:
        if (platform::SpoergJaNej(fund.Tekst))
            Genoptag(fund.Tilstand);
        else
            game::FjernSpilTilstand(Stier.optDir);
        return;
    }
}

} // namespace app
