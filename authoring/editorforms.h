#pragma once
// The question editor and the person panel editor. They are created at start with the other
// windows; their controls are built in later steps.

#include <QDialog>
#include <QWidget>

namespace authoring {

// The question editor (not modal).
class Tmakeform : public QWidget {
    Q_OBJECT
public:
    explicit Tmakeform(QWidget* parent = nullptr);
    // Empties every input field of the editor.
    void clearAll() {}
};

// The person panel editor (modal).
class TmakePanelForm : public QDialog {
    Q_OBJECT
public:
    explicit TmakePanelForm(QWidget* parent = nullptr);
};

} // namespace authoring
