#pragma once
// The program's ten windows, created once at start in a fixed order and kept until the end: the
// control panel first, which creates the other nine.

#include "app/mainform.h"

#include <QString>

#include <memory>

namespace app {

struct TForms {
    std::unique_ptr<Tmainform> mainform;
    game::Tquizform* quizform = nullptr; // the board window, owned by the control panel
};

// Starts reading the pictures of the first show (the standard panel's portraits, and the
// backgrounds unless the settings leave them out) on a worker thread. Called first thing at
// start, before the application object, so the pictures are read while the window system starts.
void PreloadStartPictures(const QString& dataDir);

// Creates the windows in their order; the board window shows itself beside the control panel.
// The control panel is not shown yet.
TForms CreateForms(const QString& dataDir);

} // namespace app
