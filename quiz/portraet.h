#pragma once
// Where a person's portrait lies: the person folder holds one picture per person, named after the
// person. The board, the question display and the quiz packs take it from the first of
// NAVN.bmp, NAVN.jpg, NAVN.jpeg and NAVN.png that is there, so a folder of Windows bitmaps shows
// what it always showed, and a photo can be a portrait as it is.

#include "quiz/nifelt.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quiz {

// The extensions of the portraits the board shows, in the order it looks for them.
const QStringList& PortraetEndelser();

// The portrait file of person navn in personDir: the first of the kinds above that is a file
// there; when there is none, the Windows bitmap's name (so a missing picture is reported by the
// name it always had).
QString PortraetFil(const QString& personDir, const QString& navn);

// True when person navn has a portrait the board can show in personDir.
bool HarPortraet(const QString& personDir, const QString& navn);

// True when a person's name can be a portrait's file name in the person folder: not empty, no
// "/", "\" or control character, not beginning with a dot (so neither "." nor "..").
bool PersonNavnTilladt(const QString& navn);

// The first name among the record's persons that is not empty and fails PersonNavnTilladt;
// nothing when all can be. A quiz naming such a person would show a picture from outside the
// person folder.
std::optional<QString> ForbudtPersonNavn(const TNifelt& kb);

} // namespace quiz
