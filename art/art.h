#pragma once
// The program's own pictures, drawn in code: person portraits, the cross and the nought of the
// board, background textures, divider strips and the pictures of the commands. Every function is
// deterministic: the same arguments give the same pixels on every run.
//
// Pictures meant to be drawn "transparent with white as the transparent colour" (portraits, the
// cross, the nought) are pure white exactly outside the figure and never pure white inside it.

#include <QImage>
#include <QString>
#include <QStringList>

namespace art {

// The size the data folder's portraits are written in; the board shows them at 107 x 100.
inline constexpr int PortraitWidth = 214;
inline constexpr int PortraitHeight = 200;

// A friendly cartoon face with shoulders for a person name, on a white background. Names of the
// data folder's persons have hand-picked looks; any other name gets a look derived from its
// letters. The figure keeps its proportions and is centred when the size has another aspect.
QImage Portrait(const QString& name, int width = PortraitWidth, int height = PortraitHeight);

// The nine persons of the standard panel, in square order.
QStringList StandardPersons();
// Further persons of the data folder's portrait collection.
QStringList ExtraPersons();
// Both lists, standard persons first.
QStringList AllPersons();

// The marks of a won square, for a square of size x size pixels, on white.
QImage Cross(int size = 170);
QImage Nought(int size = 170);

// The coloured window backgrounds, by number: 3 (board and question display), 5 (the board's
// left panel) and 6 (the control panel). Light enough to carry dark text. Any other number
// gives a neutral texture.
QImage Background(int number, int width, int height);
// The file-sized background of a number: 3 -> 756 x 693, 5 -> 290 x 676, 6 -> 378 x 600.
QImage Background(int number);
// Keeps every background drawn by Background(number, width, height) as a file in `folder`, so a
// later start reads it back instead of drawing it again: the file is mapped into memory, and its
// pages are only read when the picture is drawn (the hidden dialogs' backgrounds cost neither time
// nor memory at start). `stamp` names the program that drew them; files of another stamp are
// drawn afresh. An empty folder (the default) draws every time. A folder that cannot be written
// only means drawing every time.
void KeepBackgroundsIn(const QString& folder, const QString& stamp);

// Thin bevelled divider strips: horizontal (length wide, thickness high) and vertical
// (thickness wide, length high); lit on the top or left, shaded on the bottom or right.
QImage DividerH(int length, int thickness = 5);
QImage DividerV(int length, int thickness = 5);
// The divider for a strip of the given size: horizontal when it is wider than high.
QImage Divider(int width, int height);

// A paper texture on the contact sheet of the program's pictures (nifelt-artgen). The score
// tables draw their own money-green weave (game::deltagerskema::SkemaBaggrund), not this.
QImage ScoreTexture(int size = 170);

// Number of pictures in the command picture list.
inline constexpr int ActionIconCount = 26;
// Picture `index` (0 .. 25) of the command picture list on a transparent background, size x size
// pixels (drawn on a 32 x 32 grid and scaled). Indices outside the list give a plain frame.
//  0 save, 1 open document, 2 persons, 3 edit text, 4 fetch quiz, 5 new quiz, 6 edit questions,
//  7 end quiz, 8 start quiz, 9 pause, 10 refresh, 11 edit quiz, 12 delete, 13 accept, 14 back,
// 15 web search, 16 open folder, 17 first page, 18 last page, 19 back, 20 forward (the help
// window's history), 21 welcome and help, 22 control panel, 23 properties, 24 web page, 25 close program.
QImage ActionIcon(int index, int size = 32);

// The pictures of the commands that came after the command picture list, size x size pixels on a
// transparent background, in its look: the board window's screen commands (full screen, next
// screen), "Fortryd sidste svar" and "Importér quiz fra regneark...".
QImage FullScreenIcon(int size = 32);
QImage NextScreenIcon(int size = 32);
QImage FortrydIkon(int size = 32);
QImage RegnearkIkon(int size = 32);

} // namespace art
