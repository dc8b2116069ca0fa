#pragma once
// The style manager: the plain style "Windows" and the four styles built into the program
// ("Aqua Light Slate", "Iceberg Classico", "Jet", "Sky"), each a palette and a style sheet kept
// as resources. Switching restyles every window, and the system colours that canvases resolve
// follow the new palette.

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace platform {

// A style name the style manager does not know.
class EStyleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The names of the known styles, in no particular order.
QStringList StyleNames();

// Switches every window to the named style (letter case ignored). An unknown name throws
// EStyleError and the style in force stays.
void ApplyStyle(const QString& name);

// The name of the style in force ("Windows" before any style was applied).
QString ActiveStyle();

} // namespace platform
