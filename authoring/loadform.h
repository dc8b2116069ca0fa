#pragma once
// The quiz picker "Hent quiz": chooses one of the quizzes of the quiz folder, to play, to edit or
// to export.

#include "authoring/quizdialogs.h"

#include <functional>

namespace authoring {

// The quiz picker: chooses one listed quiz and puts its name in KbFilnavn.
class TloadForm : public TNavneDialog {
    Q_OBJECT
public:
    // redigerOn tells, at each show, whether an edit command opened the picker.
    TloadForm(QWidget* parent, quiz::QuizStore& store, toolkit::framed::TRammeGrundX* ramme, const platform::TImageList* images,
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

} // namespace authoring
