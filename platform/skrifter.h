#pragma once
// Each control keeps the font its window gives it. Qt resolves the fonts of controls again when
// the style changes (a style sheet takes over how fonts pass from a window to its controls) and
// when a control moves to another parent (the board on its way into the full-screen view); a
// control that inherits its font then falls back to the application's. A control given a font
// here, and every control inside it that has none of its own, is given it back whenever its font
// changes to anything else.

#include <QFont>

#include <optional>

class QWidget;

namespace platform {

// Gives w the font f, for good: w and the controls inside it (up to the next window) hold it
// through style switches and new parents.
void SetDesignFont(QWidget* w, const QFont& f);

// The font w was given with SetDesignFont, or the one of the control it lies in; nullptr for a
// control outside any such (a message box, a tool tip).
std::optional<QFont> DesignFont(const QWidget* w);

} // namespace platform
