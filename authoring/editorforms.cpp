/*
 * Sets up the panel window as an empty 640 by 480 dialog with title and font.
 */
#include "authoring/editorforms.h"

#include "platform/controls.h"

namespace authoring {

TmakePanelForm::TmakePanelForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("makePanelForm");
    setWindowTitle("Vælg personpanel");
    platform::SetPixelFont(this, 13);
    resize(640, 480);
}

} // namespace authoring
