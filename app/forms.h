#pragma once
// The program's ten windows, created once at start in a fixed order (each may use the ones
// created before it) and kept until the end.

#include "app/mainform.h"

#include <QString>

#include <memory>

namespace app {

struct TForms {
    std::unique_ptr<Tmainform> mainform;
    // The other windows are owned by Qt through their parents (the control panel), or by this
    // structure when they are top-level windows.
    std::unique_ptr<game::Tquizform> quizform;
    std::unique_ptr<authoring::Tmakeform> makeform;
    std::unique_ptr<info::TinformationsForm> informationsForm;

    TForms();
    ~TForms();
    TForms(TForms&&) noexcept;
};

// Creates the windows in their order; the board window shows itself beside the control panel.
// The control panel is not shown yet.
TForms CreateForms(const QString& dataDir);

} // namespace app
