#pragma once
// Several files written and removed as one step: all or nothing.
//
// Every new content goes to a hidden temporary file in its target's folder (".NAME.XXXXXX") and
// is flushed to disk; only then are the targets replaced: each old file is renamed aside to a
// hidden name, each temporary file renamed onto its target, and at the end the old files are
// deleted. When a step fails, every step before it is undone in reverse order (folders created
// for the files included), so the folders are left as they were.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace quiz::pakke {

class TFilSkrivning {
public:
    // The file at path gets these bytes (created, or replaced).
    void Skriv(const QString& path, const QByteArray& bytes);
    // The file at path is removed.
    void Fjern(const QString& path);

    // Carries everything out. Throws platform::EInOutError after undoing what was done.
    void Udfoer();

private:
    struct TTrin {
        QString Maal;
        QByteArray Bytes;
        bool Slet = false;
        QString Temp;   // the new content, until it is renamed onto Maal
        QString Gammel; // the old file, renamed aside
        bool Indsat = false;
    };
    void Fortryd(const QStringList& nyeMapper);
    std::vector<TTrin> trin_;
};

} // namespace quiz::pakke
