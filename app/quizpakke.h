#pragma once
// Choosing the files of "Eksportér quizpakke..." and "Importér quizpakke...". The window system's
// file dialogs do it; tests put their own chooser in its place. The packs' zip code is a module
// loaded when first wanted, so the program's start does not load libzip.

#include <QString>

#include <functional>

class QWidget;

namespace quiz::pakke {
class TPakkeZip;
}

namespace app {

enum class TPakkeValg { Gem, Aabn };

// Gives the chosen file, or an empty text when the host cancelled. forslag is the file name
// offered when a pack is saved.
using TPakkeVaelger = std::function<QString(QWidget* parent, TPakkeValg valg, const QString& forslag)>;

// Replaces the chooser; an empty function restores the file dialogs.
void SetPakkeVaelger(TPakkeVaelger vaelger);

QString VaelgPakke(QWidget* parent, TPakkeValg valg, const QString& forslag = {});

// The zip code the commands write and read packs with: the module nifelt-pakke.so, loaded when
// a command first wants it; tests hand in the code they link instead. Null restores the module.
void SetPakkeZip(const quiz::pakke::TPakkeZip* zip);

// What the host is shown of a pack before it is imported.
QString PakkeIndhold(const QString& quiz, bool runde2, const QStringList& personer);

} // namespace app
