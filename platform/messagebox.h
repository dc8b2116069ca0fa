#pragma once
// The message boxes of the window system behind info() and the general error handler.

namespace platform {

// Shows messages in modal boxes from now on: an information box or an error box with a single
// OK button, over the active window; questions in a box with the buttons "Ja" and "Nej".
void InstallMessageBoxes();

} // namespace platform
