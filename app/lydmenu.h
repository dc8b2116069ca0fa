#pragma once
// The sound commands of the control panel, at the end of the menu "Andet": "Lyd" (M) turns the
// game's cues on and off and says so in the status bar, "Lydstyrke" chooses low, middle or high
// volume. Both are kept at once.

#include "app/kommandoregel.h"
#include "platform/action.h"

#include <QObject>
#include <QString>

#include <functional>

class QMenu;
class QWidget;

namespace app {

class TLyde;

class TLydMenu : public QObject {
public:
    // tilstand is the state the commands' rules look at; besked shows a short message to the host.
    TLydMenu(QWidget* panel, QMenu* andet, TLyde& lyde, const TTilstandKilde& tilstand,
             std::function<void(const QString&)> besked);

    static inline const QString kLydFra = QStringLiteral("Lyden er slået fra");
    static inline const QString kLydTil = QStringLiteral("Lyden er slået til");

    platform::TAction* aLyd = nullptr;
    platform::TAction* aLydLav = nullptr;
    platform::TAction* aLydMiddel = nullptr;
    platform::TAction* aLydHoej = nullptr;
};

} // namespace app
