/*
 * Filters the key presses of the whole application and turns some of them into the host's
 * commands. eventFilter passes each press on a widget to Tast, which checks window, modifiers and
 * focus before it looks at the key. A key that is carried out is swallowed; one that is turned
 * down continues to its widget.
 */
#include "app/paneltaster.h"

#include "platform/core/errors.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>

namespace app {

// A read-only field does not count, so the keys still work while the focus is in one.
bool SkriveFelt(const QWidget* w)
{
    if (!w)
        return false;
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return !e->isReadOnly();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w))
        return !e->isReadOnly();
    if (auto* e = qobject_cast<const QTextEdit*>(w))
        return !e->isReadOnly();
    if (auto* e = qobject_cast<const QAbstractSpinBox*>(w))
        return !e->isReadOnly();
    if (auto* e = qobject_cast<const QComboBox*>(w))
        return e->isEditable();
    return false;
}

TPanelTaster::TPanelTaster(QWidget* panel, std::vector<const QWidget*> vinduer,
                           const std::array<platform::TAction*, 9>& personer, QAbstractButton* enig,
                           QAbstractButton* uenig, QAbstractButton* visSvar)
    : QObject(panel)
    , panel_(panel)
    , vinduer_(std::move(vinduer))
    , personer_(personer)
    , enig_(enig)
    , uenig_(uenig)
    , visSvar_(visSvar)
{
    qApp->installEventFilter(this);
}

bool TPanelTaster::Tast(QWidget* modtager, const QKeyEvent& e)
{
    if (!modtager)
        return false;
    const QWidget* vindue = modtager->window();
    if (vindue != panel_ && std::find(vinduer_.begin(), vinduer_.end(), vindue) == vinduer_.end())
        return false;
    // Holding a key down runs its command once. Ctrl, Alt and Meta combinations are left for
    // shortcuts, while keypad and Shift are masked out and make no difference.
    if (e.isAutoRepeat() || (e.modifiers() & ~Qt::KeypadModifier & ~Qt::ShiftModifier) != Qt::NoModifier)
        return false;
    // An unhandled key press travels on to parent widgets, so the receiver may not be the field
    // with the focus; both are checked.
    if (SkriveFelt(modtager) || SkriveFelt(QApplication::focusWidget()))
        return false;
    const int key = e.key();
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        // The digit key codes are consecutive, so key 3 gives index 2.
        platform::TAction* a = personer_[std::size_t(key - Qt::Key_1)];
        // Update must come before Enabled is read.
        a->Update();
        if (!a->Enabled())
            return false;
        platform::RunGuarded([a] { a->Execute(); });
        return true;
    }
    QAbstractButton* knap = key == Qt::Key_E ? enig_ : key == Qt::Key_U ? uenig_ : key == Qt::Key_V ? visSvar_ : nullptr;
    if (!knap || !knap->isEnabled() || !knap->isVisible())
        return false;
    knap->click();
    return true;
}

bool TPanelTaster::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType())
        return Tast(static_cast<QWidget*>(watched), static_cast<const QKeyEvent&>(*event));
    return false;
}

} // namespace app
