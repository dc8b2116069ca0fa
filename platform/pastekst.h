#pragma once
// Texts that always fit their boxes. The texts a quiz or the host supplies (names of up to 16
// characters, questions of 128, answers of 32) go into controls made for the usual lengths; a
// control held here shows any text whole: at its own type when it fits, else in smaller type down
// to a smallest size, on one line or, where the box holds more lines, wrapped at the words (a word
// too long for a line wrapped anywhere). It never scrolls and never cuts a text off. The fitting
// is made at every paint, so it covers whatever text the control is given later.

#include <QFont>
#include <QSize>
#include <QString>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace platform {

// How a text is drawn to fit a box: the font and the flags for QPainter::drawText.
struct TPasning {
    QFont Font;
    int Flags = 0;      // Qt::TextSingleLine, Qt::TextWordWrap or Qt::TextWrapAnywhere
    bool Passer = true; // false: not even the smallest type fits; drawn at it, wrapped anywhere
    int Indryk = 0;     // wrapped lines are laid out this far in from the box's left and right
};

// The smallest type a text of a control with type of px pixels goes down to.
int MindsteSkrift(int px);

// The largest type from f's size down to mindstePx at which text lies whole in a box of this size
// (mindstePx 0: MindsteSkrift of f's size). One line is tried before wrapped lines at each size.
TPasning PasTekst(const QFont& f, QSize boks, const QString& tekst, int mindstePx = 0);

// The height a text box's text takes at the font f in a box width wide (its lines wrapped as the
// box wraps them, at the words, a word too long anywhere).
int TekstHoejde(const QFont& f, int bredde, const QString& tekst);

// Keeps the control's text whole in its box from now on, whatever text it is given. The
// control's own font is the largest type. A label or a button is drawn by the fitting; a
// read-only text box gets smaller type for its document and no scroll bars; a list fits all its
// lines together, each wrapped to the list's width, and has no scroll bars.
void HoldTekstInde(QLabel* l, int mindstePx = 0);
void HoldTekstInde(QPushButton* b, int mindstePx = 0);
void HoldTekstInde(QPlainTextEdit* m, int mindstePx = 0);
void HoldTekstInde(QListWidget* liste, int mindstePx = 0);

} // namespace platform
