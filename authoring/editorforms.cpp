#include "authoring/editorforms.h"

#include "platform/controls.h"

namespace authoring {

Tmakeform::Tmakeform(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName("makeform");
    setWindowTitle("Opret spørgsmål");
    platform::SetPixelFont(this, 13);
    resize(640, 480);
}

TmakePanelForm::TmakePanelForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("makePanelForm");
    setWindowTitle("Vælg personpanel");
    platform::SetPixelFont(this, 13);
    resize(640, 480);
}

} // namespace authoring
