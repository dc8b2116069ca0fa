#pragma once
// The sound commands of the control panel, at the end of the menu "Andet": "Lyd" (M) turns the
// game's cues on and off, "Lydstyrke" chooses low, middle or high volume. Both are kept at once.

#include "platform/action.h"

#include <QObject>

class QMenu;
class QWidget;

namespace app {

class TLyde;

class TLydMenu : public QObject {
public:
    TLydMenu(QWidget* panel, QMenu* andet, TLyde& lyde);

    platform::TAction* aLyd = nullptr;
    platform::TAction* aLydLav = nullptr;
    platform::TAction* aLydMiddel = nullptr;
    platform::TAction* aLydHoej = nullptr;
};

} // namespace app
