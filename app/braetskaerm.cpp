/*
 * Puts the quiz board on a screen and keeps that choice between runs. The constructor makes two
 * commands, restores the saved placement and then listens to the application's key events. F11 and
 * Esc both end in SkiftFuldSkaerm, Ctrl+F11 in NaesteSkaerm; each changes the board first, then
 * refreshes the panel's line and saves, since both later steps read the board's new state.
 */
#include "app/braetskaerm.h"

#include "art/art.h"
#include "game/quizform.h"
#include "platform/core/errors.h"
#include "platform/imagelist.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>

namespace app {

QScreen* SkaermEfter(QScreen* skaerm)
{
    const QList<QScreen*> alle = QGuiApplication::screens();
    if (alle.isEmpty())
        return skaerm;
    // A screen not in the list gives -1, so the sum below is 0 and the first screen is chosen.
    // With three screens, index 2 gives 3 % 3 = 0, the first again; a single screen gives itself.
    const qsizetype i = alle.indexOf(skaerm);
    return alle[(i + 1) % alle.size()];
}

TBraetSkaerm::TBraetSkaerm(QWidget* panel, QMenu* andet, game::Tquizform& braet, QString filnavn,
                           platform::TImageList& billeder, const TTilstandKilde& tilstand,
                           std::function<void(const QString&)> info)
    : QObject(panel)
    , braet_(braet)
    , filnavn_(std::move(filnavn))
    , panel_(panel)
    , info_(std::move(info))
{
    aFuldSkaerm = platform::NyKommando(panel,
        {"aFuldSkaerm", "Quizbord på hele skærmen", "Vis quizbordet på hele skærmen eller i sin normale størrelse: F11",
         billeder.AddLater([] { return art::FullScreenIcon(32); }), QKeySequence(Qt::Key_F11), "Egenskaber"},
        &billeder);
    aFuldSkaerm->OnExecute = [this] { SkiftFuldSkaerm(); };
    FoelgRegel(aFuldSkaerm, tilstand);

    aNaesteSkaerm = platform::NyKommando(panel,
        {"aNaesteSkaerm", "Flyt quizbord til næste skærm", "Flyt quizbordet til den næste skærm: Ctrl+F11",
         billeder.AddLater([] { return art::NextScreenIcon(32); }), QKeySequence("Ctrl+F11"), "Egenskaber"},
        &billeder);
    aNaesteSkaerm->OnExecute = [this] { NaesteSkaerm(); };
    FoelgRegel(aNaesteSkaerm, tilstand);

    andet->addSeparator();
    andet->addAction(aFuldSkaerm);
    andet->addAction(aNaesteSkaerm);

    // Where the board was last time, when that screen is still there.
    const quiz::TBraetIndstillinger s = quiz::hentBraet(filnavn_);
    QScreen* skaerm = nullptr;
    for (QScreen* sk : QGuiApplication::screens())
        if (!s.Skaerm.isEmpty() && sk->name() == s.Skaerm)
            skaerm = sk;
    if (skaerm)
        braet_.FlytTilSkaerm(skaerm);
    // Full screen is restored even when the saved screen is gone, then on the screen the board is
    // on now.
    if (s.FuldSkaerm)
        braet_.VisFuldSkaerm(skaerm ? skaerm : braet_.screen());
    // Nothing is saved here, so a screen that is unplugged for now keeps its name in the file
    // until a command is used.
    OpdaterInfo();
    qApp->installEventFilter(this);
}

bool TBraetSkaerm::BraetetsEsc(QObject* modtager, QEvent* event) const
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    const auto& k = static_cast<const QKeyEvent&>(*event);
    // The keypad flag is ignored; Esc with Shift, Ctrl or Alt is left alone.
    if (k.key() != Qt::Key_Escape || (k.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // The filter sees events for objects of every kind, so the widget check must come before the
    // cast below.
    if (!braet_.FuldSkaerm() || !modtager->isWidgetType())
        return false;
    // The board's contents lie in the scaled view without a window of their own.
    const QWidget* vindue = static_cast<const QWidget*>(modtager)->window();
    return vindue == &braet_ || vindue == braet_.Braet();
}

bool TBraetSkaerm::eventFilter(QObject* watched, QEvent* event)
{
    if (!BraetetsEsc(watched, event))
        return false;
    // Taking the shortcut check keeps Esc from the panel's command; the key press itself then
    // comes here.
    event->accept();
    // Auto-repeats are swallowed without switching.
    if (event->type() == QEvent::KeyPress && !static_cast<const QKeyEvent*>(event)->isAutoRepeat())
        platform::RunGuarded([this] { SkiftFuldSkaerm(); });
    return true;
}

void TBraetSkaerm::SkiftFuldSkaerm()
{
    if (braet_.FuldSkaerm())
        braet_.VisDesignStoerrelse();
    else
        braet_.VisFuldSkaerm(braet_.screen());
    OpdaterInfo();
    Gem();
}

void TBraetSkaerm::NaesteSkaerm()
{
    braet_.FlytTilSkaerm(SkaermEfter(braet_.screen()));
    OpdaterInfo();
    Gem();
}

void TBraetSkaerm::OpdaterInfo()
{
    // The line is needed only when the board covers the panel's own screen; otherwise the empty
    // string clears it.
    if (info_)
        info_(braet_.FuldSkaerm() && braet_.screen() == panel_->screen() ? kDaekkerPanelet : QString());
}

// A settings file that cannot be written is reported; the board stays where it is.
void TBraetSkaerm::Gem()
{
    try {
        quiz::gemBraet(filnavn_, {braet_.screen()->name(), braet_.FuldSkaerm()});
    } catch (const std::exception& error) {
        platform::HandleException(error);
    }
}

} // namespace app
