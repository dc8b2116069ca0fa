#pragma once
// What both commands of nifelt-helpshots share: finding a control, and answering the dialogs of
// a game's start as a host would (the first sample quiz, the names Anna and Bo).

#include "authoring/namelist.h"
#include "authoring/loadform.h"
#include "game/deltagerform.h"
#include "platform/action.h"
#include "platform/modal.h"

#include <QDialog>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace helpshots {

template <class T>
T* Child(QObject* root, const char* name)
{
    T* found = root->findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        std::fprintf(stderr, "nifelt-helpshots: no control %s\n", name);
        std::exit(1);
    }
    return found;
}

// Answers the quiz picker with the quiz "Danmark rundt" and the participants dialog with two
// names; vis is given each dialog, filled in, just before it is answered.
inline void SvarSomVaerten(std::function<void(QDialog*)> vis)
{
    platform::SetModalHandler([vis = std::move(vis)](QDialog* d) {
        d->setResult(QDialog::Rejected);
        if (d->objectName() == "loadForm") {
            auto* f = static_cast<authoring::TloadForm*>(d);
            f->FormShow();
            auto* liste = Child<authoring::TNavneListe>(f, "spilnavneListe");
            const auto items = liste->findItems(QStringLiteral("Danmark rundt"), Qt::MatchExactly);
            if (items.isEmpty())
                return platform::mrCancel;
            liste->setCurrentItem(items[0]);
            f->spilnavneListeClick();
            vis(d);
            f->spilnavneListeDblClick();
        } else if (d->objectName() == "deltagerform") {
            static_cast<game::Tdeltagerform*>(d)->FormShow();
            Child<QLineEdit>(d, "delEdit1")->setText("Anna");
            Child<QLineEdit>(d, "delEdit2")->setText("Bo");
            vis(d);
            Child<platform::TAction>(d, "aInsertDeltagere")->Execute();
        }
        return d->result() == QDialog::Accepted ? platform::mrOk : platform::mrCancel;
    });
}

} // namespace helpshots
