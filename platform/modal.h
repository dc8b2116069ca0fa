#pragma once
// Modal dialogs answer OK or cancel. Every modal show goes through one seam, so tests can
// script what the host does in the dialog.

#include <functional>

class QDialog;

namespace platform {

enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

// Shows the dialog modally and gives the host's answer.
TModalResult ShowModal(QDialog* dialog);

// Replaces how dialogs are shown (tests); an empty function restores the real one.
using ModalHandler = std::function<TModalResult(QDialog*)>;
void SetModalHandler(ModalHandler handler);

} // namespace platform
