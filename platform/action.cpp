/*
 * Keeps commands and the widgets bound to them in step with their rules. Each TAction enters
 * itself in LiveActions and asks for the idle hook, which calls RunIdleUpdates before the event
 * loop waits; that runs the OnUpdate handlers, and a change of state reaches bound buttons through
 * QAction's changed signal. A click takes the other way: BindButton calls Execute, which updates,
 * checks and triggers, and the triggered slot runs OnExecute.
 */
#include "platform/action.h"

#include "platform/core/errors.h"
#include "platform/imagelist.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QStatusBar>
#include <QWidget>
#include <QStatusTipEvent>
#include <QThread>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

std::vector<TAction*>& LiveActions()
{
    // Built at the first call, so an action made during static initialisation also finds the list
    // ready.
    static std::vector<TAction*> actions;
    return actions;
}

bool g_hookInstalled = false;
bool g_updating = false;

} // namespace

// The window becomes the parent of the command and so deletes it. Without a shortcut the command
// is not added to the window's own actions.
TAction* NyKommando(QWidget* vindue, const TKommando& k, const TImageList* billeder)
{
    auto* a = new TAction(vindue);
    a->setObjectName(k.Navn);
    a->SetCaption(k.Caption);
    a->SetHint(k.Hint);
    a->SetImageIndex(k.Billede, billeder);
    a->Category = k.Kategori;
    if (!k.Genvej.isEmpty()) {
        a->setShortcut(k.Genvej);
        a->setShortcutContext(Qt::ApplicationShortcut);
        vindue->addAction(a);
    }
    return a;
}

// "Save|Saves the file" has its bar at 4, so this gives "Save" and LongHint, starting at 5, gives
// "Saves the file".
QString ShortHint(const QString& hint)
{
    const int bar = hint.indexOf('|');
    return bar < 0 ? hint : hint.left(bar);
}

QString LongHint(const QString& hint)
{
    const int bar = hint.indexOf('|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

TAction::TAction(QObject* parent)
    : QAction(parent)
{
    LiveActions().push_back(this);
    InstallIdleUpdates();
    // An error in the handler abandons the command and is shown; it never leaves the slot.
    connect(this, &QAction::triggered, this, Guarded([this] {
        if (OnExecute)
            OnExecute();
    }));
}

TAction::~TAction()
{
    auto& live = LiveActions();
    // A deleted action must leave the list, since RunIdleUpdates builds its snapshot from these
    // raw pointers.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void TAction::SetHint(const QString& h)
{
    hint_ = h;
    setToolTip(ShortHint(h));
    setStatusTip(LongHint(h));
}

void TAction::SetImageIndex(int i, const TImageList* list)
{
    imageIndex_ = i;
    if (list && i >= 0 && i < list->Count())
        setIcon(list->Icon(i));
    else
        setIcon(QIcon());
}

bool TAction::Execute()
{
    // The enabled state may be stale since the last idle pass, so the rule is asked again before
    // it decides.
    Update();
    if (!isEnabled())
        return false;
    trigger();
    return true;
}

void TAction::Update()
{
    if (OnUpdate)
        OnUpdate(*this);
}

void RunIdleUpdates()
{
    // An update handler that runs an event loop of its own would bring the hook back here; the
    // flag makes that nested call do nothing.
    if (g_updating)
        return;
    g_updating = true;
    // An update handler may create or delete actions; work on a snapshot of guarded pointers.
    // One that throws is reported and the others still run.
    std::vector<QPointer<TAction>> snapshot(LiveActions().begin(), LiveActions().end());
    for (auto& a : snapshot)
        if (a)
            RunGuarded([&a] { a->Update(); });
    g_updating = false;
}

void InstallIdleUpdates()
{
    // Leaving without setting the flag lets the next action try again once the application object
    // exists.
    if (g_hookInstalled || !QCoreApplication::instance())
        return;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread());
    if (!dispatcher)
        return;
    g_hookInstalled = true;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, Guarded([] { RunIdleUpdates(); }));
}

bool ShowHintIn(QEvent* event, QStatusBar* bar)
{
    if (event->type() != QEvent::StatusTip)
        return false;
    bar->showMessage(LongHint(static_cast<QStatusTipEvent*>(event)->tip()));
    return true;
}

void BindButton(QAbstractButton* button, TAction* action)
{
    auto sync = [button, action] {
        button->setText(action->text());
        button->setIcon(action->icon());
        button->setToolTip(action->toolTip());
        button->setStatusTip(action->statusTip());
        button->setEnabled(action->isEnabled());
        button->setVisible(action->isVisible());
    };
    // The changed signal reports later changes only, so the present state is copied once by hand.
    sync();
    QObject::connect(action, &QAction::changed, button, sync);
    QObject::connect(button, &QAbstractButton::clicked, action, Guarded([action] { action->Execute(); }));
}

} // namespace platform
