/*
 * Trims the C library's heap at once, or through a zero timer when control returns to the event
 * loop.
 */
#include "platform/core/memory.h"

#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void GiveBackFreeMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace platform

void platform::GiveBackFreeMemoryLater()
{
    QTimer::singleShot(0, [] { GiveBackFreeMemory(); });
}
