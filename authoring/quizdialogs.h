#pragma once
// The quiz picker ("Hent quiz") and the naming dialog for a new quiz ("Ny Quiz"). Both show the
// existing quiz names on the left and their own controls on the right, with a status bar that
// shows the hint of the control under the pointer.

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

#include <functional>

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
    TNavneDialog(QWidget* parent, quiz::QuizStore& store, framed::TRammeGrundX* ramme, platform::TColor marker,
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
    framed::TPreFelter* boxLeft = nullptr;
    framed::TPreFelter* boxRight = nullptr;
    TNavneListe* spilnavneListe = nullptr;
    QLineEdit* nameEdit = nullptr;
    QStatusBar* infobar = nullptr;
};

// The quiz picker: chooses one listed quiz and puts its name in KbFilnavn.
class TloadForm : public TNavneDialog {
    Q_OBJECT
public:
    // redigerOn tells, at each show, whether an edit command opened the picker.
    TloadForm(QWidget* parent, quiz::QuizStore& store, framed::TRammeGrundX* ramme, const platform::TImageList* images,
              std::function<bool()> redigerOn);

    // Chooses a quiz to export: caption "Eksportér quizpakke", button "Eksportér valgte quiz";
    // false makes it the picker of "Hent quiz" again.
    void SetEksport(bool eksport);

    void FormShow();
    void spilnavneListeClick();
    // A double click anywhere in the list runs the visible button's action when it is enabled.
    void spilnavneListeDblClick();
    void aHentUpdate(platform::TAction& a);
    void aHentExecute();

protected:
    void showEvent(QShowEvent* e) override;
    platform::TAction* EnterKommando() override;

private:
    std::function<bool()> redigerOn_;
    platform::TImageButton* Button1 = nullptr; // "Hent valgte quiz"
    platform::TImageButton* Button2 = nullptr; // "Rediger valgte quiz"
    platform::TAction* aHent = nullptr;
    platform::TAction* aRediger = nullptr;
};

// The naming dialog: accepts a new quiz name that is not listed yet and can be a file name.
class TmakeNameForm : public TNavneDialog {
    Q_OBJECT
public:
    TmakeNameForm(QWidget* parent, quiz::QuizStore& store, framed::TRammeGrundX* ramme, const platform::TImageList* images);

    // The name typed, after the dialog was confirmed.
    QString Navn() const { return nameEdit->text(); }

    void FormShow();
    void aGemUpdate(platform::TAction& a);
    void aGemExecute();
    void nameEditChange();

protected:
    void showEvent(QShowEvent* e) override;
    platform::TAction* EnterKommando() override { return aGem; }

private:
    platform::TImageButton* gemButton = nullptr;
    platform::TAction* aGem = nullptr;
};

// True when a new quiz may get this name: it can be a quiz file's name (no path separator,
// neither "." nor "..", no control character) and neither begins nor ends with a space or a dot.
bool NytNavnTilladt(const QString& navn);

// Why a new quiz may not get this name, given the names of the quizzes there are; empty when it
// may.
QString NytNavnAfvisning(const QString& navn, const QStringList& eksisterende);

// The names sorted as a Dane sorts them: letter case ignored, æ, ø and å after z.
QStringList SorteretDansk(QStringList navne);

} // namespace authoring
