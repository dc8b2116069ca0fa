#pragma once
// The person panel's rules that need no window: which chosen persons the board will not be able
// to show, and what the host is told about them.

#include <QString>
#include <QStringList>

namespace authoring {

// A quiz stores at most this many characters of a person's name.
inline constexpr int kPersonNavnMax = 16;

// Whether navne is a panel that can be saved: nine persons, each with a name (a blank is a seat
// without a person, and a quiz with one cannot be played).
bool PanelKlar(const QStringList& navne);

// The names among navne whose portrait the board cannot show: the board loads the picture named
// after the person as stored in the quiz (its first 16 characters) from the person folder
// (quiz/portraet.h), so a name longer than 16 characters, or one without a ".bmp", ".jpg",
// ".jpeg" or ".png" file of that name, gives no picture and the quiz will not start. Empty names are left out; the order is kept.
QStringList UdenBraetBillede(const QStringList& navne, const QString& personDir);

// The message about those persons, one name a line.
QString UdenBraetBilledeBesked(const QStringList& navne);

} // namespace authoring
