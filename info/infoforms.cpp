/*
 * Gives two windows their object name, title, font and size: the information window starts at 800
 * by 600, the properties dialog is fixed at 464 by 178.
 */
#include "info/infoforms.h"

#include "platform/controls.h"

namespace info {

TinformationsForm::TinformationsForm(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName("informationsForm");
    setWindowTitle("Information");
    platform::SetPixelFont(this, 13);
    resize(800, 600);
}

Tegenskabsform::Tegenskabsform(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName("egenskabsform");
    setWindowTitle("Egenskaber");
    platform::SetPixelFont(this, 13);
    setFixedSize(464, 178);
}

} // namespace info
