#pragma once
// Hosting from the keyboard: in the control panel, and on the board, the keys 1 to 9 (main row or
// keypad) choose the person of that square, E is "Enig", U is "Uenig" and V is "Vis svar". A key
// does nothing while the focus is in a field the host types into, nor when its command is not
// available.

#include "platform/action.h"

#include <QObject>

#include <array>
#include <vector>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace app {

class TPanelTaster : public QObject {
public:
    // vinduer: the other windows the keys work in (the board, and its contents while they are
    // shown enlarged).
    TPanelTaster(QWidget* panel, std::vector<const QWidget*> vinduer, const std::array<platform::TAction*, 9>& personer,
                 QAbstractButton* enig, QAbstractButton* uenig, QAbstractButton* visSvar);

    // Handles a key pressed in the panel; true when it was one of its keys and carried out.
    bool Tast(QWidget* modtager, const QKeyEvent& e);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* panel_;
    std::vector<const QWidget*> vinduer_;
    std::array<platform::TAction*, 9> personer_;
    QAbstractButton* enig_;
    QAbstractButton* uenig_;
    QAbstractButton* visSvar_;
};

// True for a control the user types text into (an editable text field, spin box or combo box).
bool SkriveFelt(const QWidget* w);

} // namespace app
