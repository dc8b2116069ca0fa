#pragma once
// Waiting in the tests that talk to sockets or outside programs: a bounded wait for a condition.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

// Runs the event loop until ok() holds, for at most ms milliseconds (five seconds unless told).
template <class F>
bool Vent(F ok, int ms = 5000)
{
    QDeadlineTimer frist(ms);
    while (!ok()) {
        if (frist.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
