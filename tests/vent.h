#pragma once
// Waiting in the tests that talk to sockets or outside programs: a bounded wait for a condition.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

// Runs the event loop until ok() holds, for at most five seconds.
template <class F>
bool Vent(F ok)
{
    QDeadlineTimer frist(5000);
    while (!ok()) {
        if (frist.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
