#pragma once
// The board window's screen commands of the control panel: "Quizbord på hele skærmen" (F11)
// shows the board covering the screen it is on or back at its designed size, "Flyt quizbord til
// næste skærm" (Ctrl+F11) moves it to the next screen. Both stand at the end of the menu "Andet";
// the board's screen and whether it covers it are kept in their own settings file. Esc on the
// full-screen board leaves full screen, as in a presentation or a video player; it does not reach
// the control panel's command that ends the game.

#include "app/kommandoregel.h"
#include "platform/action.h"
#include "quiz/braetindstillinger.h"

#include <QObject>
#include <QString>

#include <functional>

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
    // tilstand is the state the commands' rules look at; info shows a line on the control panel
    // while the board covers the panel's screen ("" when it no longer does).
    TBraetSkaerm(QWidget* panel, QMenu* andet, game::Tquizform& braet, QString filnavn, platform::TImageList& billeder,
                 const TTilstandKilde& tilstand, std::function<void(const QString&)> info = {});

    static inline const QString kDaekkerPanelet
        = QStringLiteral("Quizbordet dækker kontrolpanelet: tryk F11 for at se det igen");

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
    // The control panel's line about the board's screen.
    void OpdaterInfo();

    game::Tquizform& braet_;
    QString filnavn_;
    QWidget* panel_;
    std::function<void(const QString&)> info_;
};

// The screen after the given one in the desktop's order, the first after the last.
QScreen* SkaermEfter(QScreen* skaerm);

} // namespace app
