#pragma once
// The board window's screen commands of the control panel: "Quizbord på hele skærmen" (F11)
// shows the board covering the screen it is on or back at its designed size, "Flyt quizbord til
// næste skærm" (Ctrl+F11) moves it to the next screen. Both stand at the end of the menu "Andet";
// the board's screen and whether it covers it are kept in their own settings file. Esc on the
// full-screen board leaves full screen, as in a presentation or a video player; it does not reach
// the control panel's command that ends the game.

#include "platform/action.h"
#include "quiz/braetindstillinger.h"

#include <QObject>

class QMenu;
class QWidget;
class QScreen;

namespace game { class Tquizform; }
namespace platform { class TImageList; }

namespace app {

class TBraetSkaerm : public QObject {
public:
    // Adds the commands to the control panel's menu "Andet" and puts the board where the settings
    // file (filnavn) says, when that screen is there.
    TBraetSkaerm(QWidget* panel, QMenu* andet, game::Tquizform& braet, QString filnavn, platform::TImageList& billeder);

    void SkiftFuldSkaerm();
    void NaesteSkaerm();

    platform::TAction* aFuldSkaerm = nullptr;
    platform::TAction* aNaesteSkaerm = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True for a key event that the full-screen board takes for itself.
    bool BraetetsEsc(QObject* modtager, QEvent* event) const;

    void Gem();

    game::Tquizform& braet_;
    QString filnavn_;
};

// The screen after the given one in the desktop's order, the first after the last.
QScreen* SkaermEfter(QScreen* skaerm);

} // namespace app
