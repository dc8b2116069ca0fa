#pragma once
// The question editor "Opret spørgsmål": the host writes the twelve items of one round of a quiz
// here, questions in the first round and statements in the second, one item at a time, each save
// writing the whole quiz file. It is not modal: while it is open the control panel and the board
// are hidden, and closing it brings them back.
//
// The rules of which item is shown and what is offered live in TSpmTilstand (spmtilstand.h); the
// window shows that state and turns the host's clicks into its operations.
//
// Typed text is never dropped unasked: leaving an item whose fields were changed (a number button,
// "Gå til aktuelle spørgsmål eller påstand uden at gemme", "Opret runde 2", "Rediger runde 2",
// closing the window or "Afslut det kreative") first asks whether to save them.
// The fields take only characters a quiz can hold; a refused character is named in the status bar.

#include "authoring/core/spmtilstand.h"
#include "platform/action.h"
#include "platform/imagelist.h"
#include "quiz/quizstore.h"
#include "toolkit/framed/PreFelter.h"
#include "toolkit/framed/RammeX.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QWidget>

#include <array>
#include <functional>

namespace authoring {

class Tmakeform : public QWidget {
    Q_OBJECT
public:
    // What the editor asks of the control panel.
    struct TKald {
        std::function<QString()> SoegeSide; // the web search site
        std::function<void()> Lukket;       // the editor was closed: the control panel comes back
        // "Opret runde 2" and "Rediger runde 2": true when the editor now holds the second round;
        // false when the host was told why not (the editor then stays as it was).
        std::function<bool()> AddRunde2;
        std::function<bool()> ChangeRunde2;
    };

    // store: the quiz being edited (Kb, KbFilnavn) and its file; ramme: the outer frame style of
    // the program's windows; images: the pictures of the commands.
    Tmakeform(quiz::QuizStore& store, toolkit::framed::TRammeGrundX* ramme, const platform::TImageList* images, TKald kald);

    static constexpr int kClientWidth = 507;
    static constexpr int kClientHeight = 547;

    // --- operations of the flows that open the editor ---
    // Empties the seven fields.
    void clearAll();
    // Shows item No (1 .. 12) of the record in the fields.
    void Rediger(int No);
    // Item 1 of an empty round.
    void RedigerNy();
    // An empty round from its first item (a new quiz, a new second round): fields emptied.
    void StartForfra();
    // Opens the record where its writing stands: the last written item, or item 1 of an empty
    // round.
    void VisSkrevne();
    // The quiz's name at the top (KbFilnavn).
    void SetQuiznavn(const QString& navn);

    const TSpmTilstand& Tilstand() const { return tilstand; }

    // --- handlers ---
    void FormShow();
    void FormClose();
    void initEdit();
    void aGemExecute();
    void aNextExecute();
    void ActionExecute(int k); // the number buttons "1" .. "12"
    void VerdiktExecute(TVerdikt v);
    void actionRedigerExecute();
    void opretRundeToExecute();
    void redigerRundeToExecute();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Describe(const platform::TImageList* images);
    void DescribeActions(const platform::TImageList* images);
    // Shows the state's texts and the mode of the concrete-answer fields.
    void Vis();
    TEmne Felter() const;
    void SetFelter(const TEmne& e);
    void VisTaeller(const QLineEdit* felt);
    bool ForladEmne();

    quiz::QuizStore& store_;
    TKald kald_;
    TSpmTilstand tilstand;
    bool fylder_ = false; // the editor itself fills the fields: no counter

    // --- controls ---
    toolkit::framed::TPreFelter* grundPanelet = nullptr;
    QLabel* quiznavnLabel = nullptr;
    QLabel* spmLabel = nullptr;
    QLabel* labelSpm = nullptr;
    QLineEdit* spmEdit = nullptr;
    QLineEdit* Aedit = nullptr;
    QLineEdit* Bedit = nullptr;
    QLineEdit* Cedit = nullptr;
    QLineEdit* EditA = nullptr;
    QLineEdit* EditB = nullptr;
    QLineEdit* EditC = nullptr;
    std::array<QPushButton*, 12> nummerKnap{};
    QStatusBar* infobar = nullptr;

    // --- actions ---
    platform::TAction* aGem = nullptr;
    platform::TAction* aNext = nullptr;
    std::array<platform::TAction*, 12> Action{}; // Action1 .. Action12
    platform::TAction* actionJa = nullptr;
    platform::TAction* actionNej = nullptr;
    platform::TAction* actionDelvis = nullptr;
    platform::TAction* actionRediger = nullptr;
    platform::TAction* opretRundeTo = nullptr;
    platform::TAction* redigerRundeTo = nullptr;
    platform::TAction* aAfslut = nullptr;
    std::array<platform::TAction*, 7> URL{}; // URL1 .. URL7
};

} // namespace authoring
