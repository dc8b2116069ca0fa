// nifelt-icons DIR NAME: writes the program's icon for a desktop's icon theme, as
// DIR/<n>x<n>/apps/NAME.png for n = 16, 22, 24, 32, 48, 64, 128 and 256.

#include "art/programicon.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // Qt takes its own options out of argc and argv here, so the count below sees just the tool's
    // arguments.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("Brug: nifelt-icons MAPPE NAVN\n", stderr);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // Size 16 fills both %2 places: DIR/16x16/apps.
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(dir).arg(size);
        const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
        // An existing folder counts as success. The first failure ends the run, and sizes already
        // written stay.
        if (!QDir().mkpath(folder) || !art::ProgramIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "nifelt-icons: %s kan ikke skrives\n", qPrintable(file));
            return 2;
        }
    }
    return 0;
}
