#pragma once
// Virtual key codes: the numbers the controls' key handlers take and report to their owners.
// They keep the values of the Windows virtual keys, so a code stored or compared anywhere in the
// program means the same key in every control.

#include <Qt>

namespace platform {

enum TVirtKey : int {
    vkReturn = 13,
    vkSpace = 32,
    vkPrior = 33, // Page Up
    vkNext = 34,  // Page Down
    vkEnd = 35,
    vkHome = 36,
    vkLeft = 37,
    vkUp = 38,
    vkRight = 39,
    vkDown = 40,
    vkInsert = 45,
    vkDelete = 46,
};

// The virtual key of a Qt key; 0 for a key no control of the program has a use for. Enter on
// the number pad is Return.
constexpr int VirtKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return vkReturn;
    case Qt::Key_Space: return vkSpace;
    case Qt::Key_PageUp: return vkPrior;
    case Qt::Key_PageDown: return vkNext;
    case Qt::Key_End: return vkEnd;
    case Qt::Key_Home: return vkHome;
    case Qt::Key_Left: return vkLeft;
    case Qt::Key_Up: return vkUp;
    case Qt::Key_Right: return vkRight;
    case Qt::Key_Down: return vkDown;
    case Qt::Key_Insert: return vkInsert;
    case Qt::Key_Delete: return vkDelete;
    default: return 0;
    }
}

} // namespace platform
