#pragma once
// What the quiz picker ("Hent quiz", loadform.h) and the naming dialog for a new quiz ("Ny Quiz",
// makenameform.h) share: the existing quiz names on the left, the dialog's own controls on the
// right, and a status bar that shows the hint of the control under the pointer.

#include "authoring/namelist.h"
#include "platform/action.h"
#include "platform/controls.h"
#include "platform/imagelist.h"
#include "quiz/quizstore.h"
#include "toolkit/framed/PreFelter.h"
#include "toolkit/framed/RammeX.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>

namespace authoring {

// What both dialogs share: the layout and the status bar hints.
class TNavneDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 417;
    static constexpr int kClientHeight = 369;

    // Fills the name list from the quiz folder.
    void LoadFromDir();

protected:
    TNavneDialog(QWidget* parent, quiz::QuizStore& store, toolkit::framed::TRammeGrundX* ramme, platform::TColor marker,
                 const QString& caption, int fontPx, const QString& rightHeading);
    bool event(QEvent* e) override;
    // Each show places the dialog in the middle of the screen.
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // The command of the one visible button, which Enter presses when it is enabled.
    virtual platform::TAction* EnterKommando() = 0;

    quiz::QuizStore& store_;
    QLabel* rightHeading_ = nullptr;

    // --- controls ---
    toolkit::framed::TPreFelter* boxLeft = nullptr;
    toolkit::framed::TPreFelter* boxRight = nullptr;
    TNavneListe* spilnavneListe = nullptr;
    QLineEdit* nameEdit = nullptr;
    QStatusBar* infobar = nullptr;
};

// The names sorted as a Dane sorts them: letter case ignored, æ, ø and å after z.
QStringList SorteretDansk(QStringList navne);

} // namespace authoring
