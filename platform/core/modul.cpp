/*
 * Finds a function by name in a shared library, which is opened at the first request and then kept
 * in a table for later calls.
 */
#include "platform/core/modul.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <dlfcn.h>

namespace platform {

void* ModulFunktion(const QString& programDir, const char* fil, const char* funktion, QString* fejl)
{
    // Loaded once: the module's code stays in use as long as the program runs. The main thread
    // alone loads modules.
    static QHash<QString, void*> indlaest;
    // A reference to the table's own entry, inserted as null for a new name, so the assignment
    // below stores the module. After a failed load it stays null, and the next call tries again.
    void*& modul = indlaest[QLatin1String(fil)];
    if (!modul) {
        QString grund;
        for (const QString& sti : {programDir + QStringLiteral("/") + QLatin1String(fil),
                                   programDir + QStringLiteral("/../lib/nifelt/") + QLatin1String(fil)}) {
            if (!QFileInfo::exists(sti))
                continue;
            modul = dlopen(QFile::encodeName(sti).constData(), RTLD_NOW | RTLD_LOCAL);
            if (modul)
                break;
            // Copied at once, since a later dlopen replaces the text. If grund is still empty
            // after the loop, neither path existed.
            grund = QString::fromLocal8Bit(dlerror());
        }
        if (!modul) {
            if (fejl)
                *fejl = grund.isEmpty() ? QStringLiteral("%1 findes ikke").arg(QLatin1String(fil)) : grund;
            return nullptr;
        }
    }
    void* f = dlsym(modul, funktion);
    if (!f && fejl)
        *fejl = QStringLiteral("%1 mangler i %2").arg(QLatin1String(funktion), QLatin1String(fil));
    return f;
}

} // namespace platform
