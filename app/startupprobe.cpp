/*
 * Each window is struck off a set at its first paint, and the emptied set ends the process.
 */
#include "app/startupprobe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace app {

TStartupProbe::TStartupProbe(std::set<QObject*> waiting)
    : QObject(QCoreApplication::instance())
    , waiting_(std::move(waiting))
{
}

void TStartupProbe::InstallIfRequested(QWidget* a, QWidget* b)
{
    if (!qEnvironmentVariableIsSet("NIFELT_STARTUP_PROBE"))
        return;
    auto* probe = new TStartupProbe({a, b});
    a->installEventFilter(probe);
    b->installEventFilter(probe);
}

bool TStartupProbe::eventFilter(QObject* watched, QEvent* event)
{
    // erase returns 0 for a window already struck off, so repaints do not count and the timer
    // starts only once.
    if (event->type() == QEvent::Paint && waiting_.erase(watched) && waiting_.empty()) {
        // After this paint has finished, report and leave at once: no settings are written.
        QTimer::singleShot(0, [] {
            std::fputs("painted\n", stdout);
            std::fflush(stdout);
            // _Exit runs no destructors and need not flush streams, hence the fflush before it.
            std::_Exit(0);
        });
    }
    return false;
}

} // namespace app
