/*
 * Makes a checkable action for sound on or off and an exclusive group of three for the volume, and
 * hangs them at the end of the menu it is given. Running one writes to TLyde, and each update
 * reads the setting back into the check mark. TLyde thus holds the truth, and it must outlive the
 * actions, whose handlers refer to it.
 */
#include "app/lydmenu.h"

#include "app/lyde.h"

#include <QActionGroup>
#include <QMenu>

namespace app {

using platform::TAction;
using quiz::TLydstyrke;

TLydMenu::TLydMenu(QWidget* panel, QMenu* andet, TLyde& lyde, const TTilstandKilde& tilstand,
                   std::function<void(const QString&)> besked)
    : QObject(panel)
{
    aLyd = platform::NyKommando(panel, {"aLyd", "Lyd", "Slå spillets lyde til eller fra: M", -1, QKeySequence(Qt::Key_M), "Egenskaber"},
                                nullptr);
    aLyd->setCheckable(true);
    aLyd->setChecked(lyde.Indstillinger().Til);
    // The check mark is taken as the new setting; the message is then worded from what TLyde holds
    // afterwards.
    aLyd->OnExecute = [this, &lyde, besked = std::move(besked)] {
        lyde.SetTil(aLyd->isChecked());
        if (besked)
            besked(lyde.Indstillinger().Til ? kLydTil : kLydFra);
    };
    FoelgRegel(aLyd, tilstand, [&lyde](TAction& a) { a.setChecked(lyde.Indstillinger().Til); });

    auto* gruppe = new QActionGroup(this);
    // The helper's captures by reference last only for the constructor; the handlers it leaves
    // behind copy s and refer to lyde alone.
    auto styrke = [&](const char* navn, const QString& caption, const QString& hint, TLydstyrke s) {
        TAction* a = platform::NyKommando(panel, {navn, caption, hint, -1, {}, "Egenskaber"}, nullptr);
        a->setCheckable(true);
        a->setChecked(lyde.Indstillinger().Styrke == s);
        a->setActionGroup(gruppe);
        a->OnExecute = [&lyde, s] { lyde.SetStyrke(s); };
        FoelgRegel(a, tilstand, [&lyde, s](TAction& self) { self.setChecked(lyde.Indstillinger().Styrke == s); });
        return a;
    };
    aLydLav = styrke("aLydLav", "Lav", "Spil lydene svagt", TLydstyrke::Lav);
    aLydMiddel = styrke("aLydMiddel", "Middel", "Spil lydene ved middel styrke", TLydstyrke::Middel);
    aLydHoej = styrke("aLydHoej", "Høj", "Spil lydene kraftigt", TLydstyrke::Hoej);

    andet->addSeparator();
    andet->addAction(aLyd);
    QMenu* styrkeMenu = andet->addMenu("Lydstyrke");
    styrkeMenu->setObjectName("mLydstyrke");
    styrkeMenu->addActions({aLydLav, aLydMiddel, aLydHoej});
}

} // namespace app
