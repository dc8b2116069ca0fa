// nifelt-lydgen: writes the program's own sound cues.
//
//   nifelt-lydgen DIR    every cue as DIR/Lyde/<name>.wav (the folder is created when missing)

#include "art/lyde.h"

#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: nifelt-lydgen DIR\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    if (!root.exists() || !root.mkpath(QStringLiteral("Lyde"))) {
        std::fprintf(stderr, "nifelt-lydgen: cannot make the folder Lyde in %s\n", argv[1]);
        return 1;
    }
    for (const QString& navn : art::LydNavne()) {
        const QString sti = root.filePath(QStringLiteral("Lyde/") + navn + QStringLiteral(".wav"));
        QFile f(sti);
        const QByteArray wav = art::LavLyd(navn);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(wav) != wav.size() || !f.flush()) {
            std::fprintf(stderr, "nifelt-lydgen: cannot write %s\n", qPrintable(sti));
            return 1;
        }
    }
    return 0;
}
