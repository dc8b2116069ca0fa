#pragma once
// The control panel: the host's window and the program's main window. It owns the quiz records,
// the running game, the settings and the folder paths, carries the menus and actions for
// everything the program does, the score table, the nine person buttons, the verdict buttons, a
// small mirror of the board and the question, the person's answer and the right answer.

#include "game/spil.h"
#include "game/spilvisning.h"
#include "platform/action.h"
#include "platform/bitmap.h"
#include "platform/controls.h"
#include "platform/imagelist.h"
#include "quiz/quizstore.h"
#include "quiz/settings.h"
#include "toolkit/framed/PreFelter.h"
#include "toolkit/framed/RammeX.h"

#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <array>
#include <memory>

namespace fieldgrid { class TSkema; class TCompoTekst; }
namespace game { class Tquizform; class TshowSpmForm; class Tdeltagerform; }
namespace authoring { class Tmakeform; class TloadForm; class TmakeNameForm; class TmakePanelForm; }
namespace info { class TinformationsForm; class Tegenskabsform; }

namespace app {

// Addresses the program opens in the desktop's browser.
struct TWebAdresser {
    QString soegeSide = QStringLiteral("https://www.google.com"); // the web search site
    QString hjemmeside = QStringLiteral("https://www.nifelt.dk");  // the maker's home page
};

// Reads the addresses from the optional settings file "Internet.txt" (lines "Soegeside=..." and
// "Hjemmeside=..."); a missing file, line or an address that is not http or https keeps the
// default.
TWebAdresser LaesWebAdresser(const QString& optDir);

// The web search address for a text: the search site's "/search" with the text in the query
// key "q", percent-encoded so that no character of the text can change the address.
QString SoegeAdresse(const QString& soegeSide, const QString& tekst);

class Tmainform : public QMainWindow, public game::SpilVisning {
    Q_OBJECT
public:
    // dataDir: the data folder (its subfolders hold quizzes, portraits, pictures and settings).
    explicit Tmainform(const QString& dataDir);
    ~Tmainform() override;

    static constexpr int kClientWidth = 673;
    static constexpr int kClientHeight = 627;

    // --- the other windows, set as they are created (each may use those created before it) ---
    authoring::Tmakeform* makeform = nullptr;
    game::Tquizform* quizform = nullptr;
    authoring::TloadForm* loadForm = nullptr;
    authoring::TmakeNameForm* makeNameForm = nullptr;
    authoring::TmakePanelForm* makePanelForm = nullptr;
    game::Tdeltagerform* deltagerform = nullptr;
    game::TshowSpmForm* showSpmForm = nullptr;
    info::TinformationsForm* informationsForm = nullptr;
    info::Tegenskabsform* egenskabsform = nullptr;

    // --- data owned by the control panel ---
    QString DataDir; // the data folder
    quiz::TStier Stier;
    quiz::QuizStore Store; // Kb, Kb2, KbFilnavn, the quiz folder
    quiz::TIndstillinger Opt; // designName, position, timerInterval, medBaggrund
    TWebAdresser Web;
    std::unique_ptr<game::TSpilRegler> Regler; // Spil, quizOn, rigtigeSvar
    bool newOn = false;
    bool redigerOn = false;
    bool opstart = false;
    int timerCount = 0;

    // --- controls (window description in Describe) ---
    framed::TRammeGrundX RammeGrundX;
    platform::TImageList ImageList{32, 32};
    framed::TPreFelter* leftPanelet = nullptr;
    framed::TPreFelter* rightPanelet = nullptr;
    fieldgrid::TCompoTekst* PointTekst = nullptr; // the text writer of both score tables
    fieldgrid::TSkema* deltagerSkema = nullptr;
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
    QTimer* Timer = nullptr;
    QTimer* spilTimer = nullptr;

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
    QAction* mOpenQuizMappe = nullptr;

    // --- operations other windows call ---
    void NytQuizNavn(const QString& aName);
    void LoadPanel();
    void loadStandardPanel();
    void setBaggrunde(bool medImage);
    void HelpInfoNew(const QString& side);
    bool quizOn() const { return Regler->quizOn; }
    game::TSpil& Spil() { return Regler->Spil; }

    // --- handlers ---
    void FormShow();
    void aSelectQuizExecute();
    void TimerTimer();
    void spilSpil(int personNummer);
    void spilTimerTimer();
    void ButtonEnigClick();
    void ButtonUenigClick();
    void visButtonClick();
    void aEndQuizExecute();
    void aNewQuizExecute();
    void URLspmExecute();
    void mOpenQuizMappeClick();

    // --- what the game writes (SpilVisning) ---
    void SetSpilInfo1(const QString& s) override;
    void SetSpilInfo2(const QString& s) override;
    void InfoMemoAdd(const QString& s) override;
    void InfoMemoClear() override;
    void SetPointLabel(const QString& s) override;
    void SetSvarLabel(const QString& s) override;
    void SetQuiznavn(const QString& s) override;
    void TekstFeltBraet(int nr, const QString& s) override;
    void TekstFeltPanel(int nr, const QString& s) override;
    void makeFelt(int aFeltNo, int aValue) override;
    void resetAlt(bool udenDeltagere) override;
    void SetMirror(int nr, const QString& s) override;
    void ClearPanelSpmSvar() override;
    void SetVerdictEnabled(bool enabled) override;
    void StartAnnouncementTimer() override;
    void ProcessMessages() override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void FormCreate(const QString& dataDir);
    void Describe();
    void DescribeActions();
    void DescribeMenus();
    void SetPersoner(const std::array<QString, 9>& navne);
    platform::TAction* NewAction(const QString& caption, const QString& hint, const QKeySequence& shortcut,
                                 const QString& category, int picture);
    bool IngenSpilIngenRedigering() const { return !quizOn() && !newOn && !redigerOn; }
};

} // namespace app
