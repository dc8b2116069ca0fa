#include "app/skjulvagt.h"

#include "platform/core/errors.h"

namespace app {

TSkjulVagt::TSkjulVagt(std::initializer_list<QWidget*> vinduer)
{
    for (QWidget* w : vinduer) {
        vinduer_.emplace_back(w);
        w->hide();
    }
}

TSkjulVagt::~TSkjulVagt()
{
    if (overdraget_)
        return;
    for (bool* f : flag_)
        *f = false;
    // A destructor must not throw: whatever a window's show raises is shown and the next window
    // still comes back.
    for (const QPointer<QWidget>& w : vinduer_)
        if (w)
            platform::RunGuarded([&w] { w->show(); });
}

void TSkjulVagt::Saet(bool& flag)
{
    flag = true;
    flag_.push_back(&flag);
}

} // namespace app
