#pragma once
// The message boxes of the window system behind info() and the general error handler.

#include "platform/core/spoerg.h"

#include <QString>

#include <memory>

class QMessageBox;
class QWidget;

namespace platform {

// Shows messages in modal boxes from now on: an information box or an error box with a single
// OK button, over the active window; questions in a box with the buttons "Ja" and "Nej", or "Ja",
// "Nej" and "Annuller".
void InstallMessageBoxes();

// The box a question is asked in: "Ja" and "Nej", Enter gives the standard answer and Esc "Nej".
std::unique_ptr<QMessageBox> SpoergBoks(const QString& text, TStandardSvar standard, QWidget* parent);

// The box a question with "Annuller" is asked in: "Ja", "Nej" and "Annuller"; Enter gives "Ja",
// and Esc or closing the box "Annuller".
// Enter gives standard ("Ja" or "Nej").
std::unique_ptr<QMessageBox> JaNejAnnullerBoks(const QString& text, QWidget* parent,
                                               TJaNejAnnuller standard = TJaNejAnnuller::Ja);

// The answer the host gave in a box made by JaNejAnnullerBoks.
TJaNejAnnuller JaNejAnnullerSvar(const QMessageBox& box);

} // namespace platform
