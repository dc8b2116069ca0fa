/*
 * Shows a dialog through the installed handler if there is one, otherwise with exec, where
 * anything but Accepted becomes mrCancel.
 */
#include "platform/modal.h"

#include <QDialog>

namespace platform {

namespace {
ModalHandler& Handler()
{
    static ModalHandler handler;
    return handler;
}
}

TModalResult ShowModal(QDialog* dialog)
{
    if (Handler())
        return Handler()(dialog);
    return dialog->exec() == QDialog::Accepted ? mrOk : mrCancel;
}

void SetModalHandler(ModalHandler handler)
{
    Handler() = std::move(handler);
}

} // namespace platform
