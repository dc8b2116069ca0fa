#pragma once
// The control panel: the host's window and the program's main window. It carries the menus and
// actions for everything the program does, the score table, the nine person buttons, the verdict
// buttons, a small mirror of the board and the question, the person's answer and the right
// answer. What the commands do is the program's (forms.h); the window describes itself, shows
// what the game shows on it and hands its commands on.

#include "app/core/kommandoregler.h"
#include "game/core/visninger.h"
#include "platform/action.h"
#include "platform/bitmap.h"
#include "platform/controls.h"
#include "platform/imagelist.h"
#include "salen/core/roller.h"
#include "toolkit/framed/PreFelter.h"
#include "toolkit/framed/RammeX.h"

#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

#include <array>
#include <functional>
#include <vector>

class QMenu;

namespace toolkit::fieldgrid { class TSkema; class TCompoTekst; }
namespace game::deltagerskema { class TMarkering; }
namespace game { struct TSpil; class TSpilForloeb; }
namespace platform { struct TWebAdresser; }

namespace app {

// What "Afslut igangværende quiz" asks while a game runs.
inline const QString kAfslutSpoergsmaal = QStringLiteral("Vil du afslutte den igangværende quiz?");

class Tmainform : public QMainWindow, public game::PanelVisning {
    Q_OBJECT
public:
    // What the control panel calls on the program.
    struct TKald {
        // What the program knows of the state the commands' rules look at (the window adds its own).
        std::function<TPanelTilstand()> Tilstand;
        // The turn flow, which the person buttons, the verdict, "Vis svar", the timers,
        // "Fortryd sidste svar" and "Start runde 2" drive.
        std::function<game::TSpilForloeb&()> Forloeb;
        // The commands that span several windows.
        std::function<void()> SelectQuiz, EndQuiz, NewQuiz, RedigerSpm, RedigerPanel, InsRunde, RedigerRunde,
            ImportRegneark, EksportPakke, ImportPakke, Egenskaber, OpenQuizMappe;
        std::function<void(const QString&)> Hjaelp; // shows a help page
        std::function<void()> FoersteVisning;   // the first show's work (the design list, a kept game)
        std::function<void()> GemIndstillinger; // on closing
        std::function<void()> Slutter;          // the program ends: the other windows may close
        // The web addresses, the data folder (shown by "Om Nifelt") and the window's place in the
        // settings.
        std::function<const platform::TWebAdresser&()> Web;
        std::function<QString()> DataDir;
        std::function<QPoint()> Sted;
    };

    // The window, described at once; its commands call the program through kald.
    explicit Tmainform(TKald kald);
    ~Tmainform() override;

    static constexpr int kClientWidth = 673;
    static constexpr int kClientHeight = 627;

    // --- what the other windows share with the control panel ---
    platform::TImageList& Billeder() { return ImageList; }
    toolkit::framed::TRammeGrundX* Ramme() { return &RammeGrundX; }
    toolkit::fieldgrid::TCompoTekst* PointTekst() const { return pointTekst; }
    QMenu* AndetMenu() const { return mAndet; }
    // The help command (F1), which every window offers.
    platform::TAction* HjaelpKommando() const { return aVelkommen; }

    // Once the settings are read: the caption, the home page's hint and the window's place.
    void FormCreate();
    // The panel's keys, once every window is made; they work in the other windows given too.
    void InstallerTaster(std::vector<const QWidget*> andreVinduer);
    // The person buttons show the nine names.
    void SetPersonKnapper(const std::array<QString, 9>& navne);
    // The background picture of both panels (an empty bitmap removes it).
    void SetBaggrund(const platform::TBitmap& bmp);
    // A message in the status bar for a few seconds (until the pointer shows another hint).
    void VisStatus(const QString& tekst);
    static constexpr int kStatusMs = 4000;
    // What the control panel's information line says about the board's screen ("" for nothing).
    void SetSkaermInfo(const QString& tekst);
    // The information line at the left of the status bar: what the host is to do next.
    QString InfoLinje() const;
    // What a phone did last, on the information line ("" for nothing).
    void SetTelefonInfo(const QString& tekst);

    // --- the control panel's keys pressed from a phone ---
    // True when the key (person nr for TTast::Person) is enabled on the control panel now: the
    // very rule of the host's own key or button.
    bool KanTrykke(salen::TTast tast, int nr);
    // Runs the key's command as the host's key would; false when it is not enabled.
    bool Tryk(salen::TTast tast, int nr);

    // --- the game as the control panel sees it ---
    bool quizOn() const;
    const game::TSpil& Spil() const;
    // The state the commands' rules look at now: the program's, the open dialog, the question
    // box, the verdict and the screens.
    TPanelTilstand Tilstand() const;

    // --- handlers ---
    void FormShow();
    // Moves the window, as little as needed, to lie wholly on a screen, its frame's corner at sted
    // when it can.
    void PaaSkaermen(QPoint sted);
    void TimerTimer();
    void spilSpil(int personNummer);
    void spilTimerTimer();
    void ButtonEnigClick();
    void ButtonUenigClick();
    void visButtonClick();
    void URLspmExecute();

    // --- what the game shows on the control panel (PanelVisning) ---
    // Draws what differs from what it drew last.
    void Vis(const game::TVist& v) override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void Describe();
    void DescribeActions();
    void DescribeMenus();
    void HoldTeksterInde(); // pastekster.cpp
    void PlacerStatuslinje(); // pastekster.cpp
    void OpdaterInfoLinje();

    TKald kald_;
    bool opstart = true;
    game::TVist vist_; // what the window shows of the game

    // --- controls (window description in Describe) ---
    toolkit::framed::TRammeGrundX RammeGrundX;
    platform::TImageList ImageList{32, 32};
    toolkit::framed::TPreFelter* leftPanelet = nullptr;
    toolkit::framed::TPreFelter* rightPanelet = nullptr;
    toolkit::fieldgrid::TCompoTekst* pointTekst = nullptr; // the text writer of both score tables
    toolkit::fieldgrid::TSkema* deltagerSkema = nullptr;
    std::array<QPushButton*, 9> delBut{};
    QPushButton* ButtonEnig = nullptr;
    QPushButton* ButtonUenig = nullptr;
    QWidget* grundPanel = nullptr;
    std::array<QLabel*, 9> pan{};
    QPlainTextEdit* spmMemo = nullptr;
    QPushButton* googleButton = nullptr;
    QLabel* svarLabelOver = nullptr;
    QPlainTextEdit* svarMemo = nullptr;
    QLabel* svarLabel = nullptr;
    QPushButton* visButton = nullptr;
    QStatusBar* infobar = nullptr;
    QLabel* infoLinje = nullptr; // in the status bar, behind the hints
    QString skaermInfo_;
    QString telefonInfo_;
    QLabel* rollerLabel = nullptr; // who has the cross and who the nought
    game::deltagerskema::TMarkering* markering = nullptr; // the turn and the winner in the score table

    // --- actions ---
    std::array<platform::TAction*, 9> Action{}; // Action1 .. Action9
    platform::TAction* aSelectQuiz = nullptr;
    platform::TAction* aEndQuiz = nullptr;
    platform::TAction* aLukProgram = nullptr;
    platform::TAction* aNewQuiz = nullptr;
    platform::TAction* aRedigerSpm = nullptr;
    platform::TAction* aRedigerPanel = nullptr;
    platform::TAction* aInsRunde = nullptr;
    platform::TAction* aRedigerRunde = nullptr;
    platform::TAction* aVelkommen = nullptr;
    platform::TAction* aEgenskaber = nullptr;
    platform::TAction* URLspm = nullptr;
    platform::TAction* HjemmesideURL = nullptr;
    platform::TAction* kritikURL = nullptr;
    platform::TAction* aOmNifelt = nullptr;
    platform::TAction* aFortryd = nullptr;
    platform::TAction* aImportRegneark = nullptr;
    platform::TAction* aEksportPakke = nullptr;
    platform::TAction* aImportPakke = nullptr;
    platform::TAction* aStartRunde2 = nullptr;
    QAction* mOpenQuizMappe = nullptr;
    QMenu* mAndet = nullptr; // the menu "Andet", which the board's screen commands end
};

} // namespace app
