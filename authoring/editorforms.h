#pragma once
// The person panel editor. It is created at start with the other windows; its controls are built
// in a later step. The question editor is Tmakeform (makeform.h).

#include <QDialog>

namespace authoring {

// The person panel editor (modal).
class TmakePanelForm : public QDialog {
    Q_OBJECT
public:
    explicit TmakePanelForm(QWidget* parent = nullptr);
};

} // namespace authoring
