#pragma once
// The scope of an authoring command that hides the control panel and the board while its dialogs
// run. On every way out of the command (the host cancels, a refusal, an error from reading or
// writing a quiz file) the guard shows the windows again and resets the flags the command set,
// so the program never ends up with no visible window. Only when the command hands over to a
// window that stays open (the question editor), whose closing brings them back, are the windows
// and flags left as they are.
//
//     TSkjulVagt vagt({quizform, this}); // hides the board, then the control panel
//     vagt.Saet(redigerOn);              // redigerOn := true, false again on the way out
//     if (ShowModal(loadForm) != mrOk)
//         return;                        // both windows back, redigerOn false
//     ...
//     makeform->show();
//     vagt.Overdrag();                   // the editor brings them back when it closes

#include <QPointer>
#include <QWidget>

#include <initializer_list>
#include <vector>

namespace app {

class TSkjulVagt {
public:
    // Hides the windows, in the order given; they are shown again in the same order, so the last
    // one ends up in front.
    explicit TSkjulVagt(std::initializer_list<QWidget*> vinduer);
    ~TSkjulVagt();
    TSkjulVagt(const TSkjulVagt&) = delete;
    TSkjulVagt& operator=(const TSkjulVagt&) = delete;

    // Sets the flag to true and resets it to false on the way out.
    void Saet(bool& flag);
    // The command handed over to an open window that brings the windows back and resets the flags
    // when it closes.
    void Overdrag() { overdraget_ = true; }

private:
    std::vector<QPointer<QWidget>> vinduer_;
    std::vector<bool*> flag_;
    bool overdraget_ = false;
};

} // namespace app
