// The safety net for a game: the game kept on disk after every verdict, offered at start-up when
// the program was stopped in the middle of a game. "Fortryd sidste svar" is the turn flow's.

#include "app/forms.h"
#include "app/salen.h"

#include "game/core/gemtspil.h"
#include "platform/core/errors.h"
#include "platform/core/messages.h"
#include "platform/core/spoerg.h"

#include <memory>

namespace app {

// The game is kept in the settings folder as it goes; a game that ends normally takes it along.
// A file that cannot be written is told once, not at every verdict of a show, until a write
// succeeds again; the game goes on either way.
void TForms::ForbindSpilSikring()
{
    auto fejlVist = std::make_shared<bool>(false);
    forloeb_->OnGem = [this, fejlVist](const game::TSpilTilstand& t) {
        try {
            game::GemSpilTilstand(stier_.optDir, t);
            *fejlVist = false;
        } catch (const std::exception& e) {
            if (*fejlVist)
                return;
            *fejlVist = true;
            platform::info("Spillet kunne ikke gemmes, så det kan ikke fortsættes, hvis Nifelt stopper:\r"
                           + platform::ExceptionText(e));
        }
    };
    forloeb_->OnSlut = [this] { platform::RunGuarded([this] { game::FjernSpilTilstand(stier_.optDir); }); };
}

// The quiz's persons go on the squares and the buttons first; the game then draws both windows.
// A portrait renamed or removed since the game was kept does not stop it: it is looked up again,
// and a person without one is shown without a picture, told once.
void TForms::Genoptag(game::TSpilTilstand t)
{
    const QStringList uden = game::GenfindPortraetter(t, stier_.personDir);
    store_.KbFilnavn = t.KbFilnavn;
    store_.Kb = t.Kb;
    LoadPanel(true);
    // A room kept with the game opens again first, so it sees the game's picture as it was.
    salen_->Genoptag();
    forloeb_->Gendan(t);
    if (!uden.isEmpty())
        platform::info(QStringLiteral("%1 har ikke længere et billede i mappen \"%2\", så spillet fortsætter uden billedet.")
                           .arg(uden.join(QStringLiteral(", ")), stier_.personDir));
}

void TForms::TilbydGenoptagelse()
{
    if (genoptagTilbudt || quizOn() || newOn_ || redigerOn_)
        return;
    genoptagTilbudt = true;
    const game::TGemtSpil fund = game::FindGemtSpil(stier_.optDir, stier_.spilDir);
    switch (fund.Art) {
    case game::TGemtSpil::TArt::Intet:
        salen_->Glem();
        return;
    case game::TGemtSpil::TArt::Afvist:
        // It can never be used: it goes, so the host is told once.
        platform::info(fund.Tekst);
        game::FjernSpilTilstand(stier_.optDir);
        salen_->Glem();
        return;
    case game::TGemtSpil::TArt::Tilbud:
        if (platform::SpoergJaNej(fund.Tekst))
            Genoptag(fund.Tilstand);
        else {
            game::FjernSpilTilstand(stier_.optDir);
            salen_->Glem();
        }
        return;
    }
}

} // namespace app
