#pragma once
// Choosing the spreadsheet that "Importér quiz fra regneark..." reads. The window system's file
// dialog does it; tests put their own chooser in its place.

#include <QString>

#include <functional>

class QWidget;

namespace app {

// Gives the chosen file, or an empty text when the host cancelled.
using TRegnearkVaelger = std::function<QString(QWidget* parent)>;

// Replaces the chooser; an empty function restores the file dialog.
void SetRegnearkVaelger(TRegnearkVaelger vaelger);

QString VaelgRegneark(QWidget* parent);

} // namespace app
