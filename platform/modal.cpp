/*
 * Runs dialogs through one shared seam: ShowModal uses the handler from SetModalHandler, or else
 * exec(), where any result but Accepted becomes mrCancel.
 */
#include "platform/modal.h"

#include "platform/core/soem.h"

#include <QDialog>

namespace platform {

namespace {

TSoem<TModalResult(QDialog*)>& Modal()
{
    static TSoem<TModalResult(QDialog*)> soem;
    return soem;
}

} // namespace

TModalResult ShowModal(QDialog* dialog)
{
    return Modal().Kald([](QDialog* d) { return d->exec() == QDialog::Accepted ? mrOk : mrCancel; }, dialog);
}

void SetModalHandler(ModalHandler handler)
{
    Modal().SetHandler(std::move(handler));
}

} // namespace platform
