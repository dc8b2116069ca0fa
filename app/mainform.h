#pragma once
// The control panel: the host's window and the program's main window. It owns the quiz records,
// the running game, the settings and the folder paths, carries the menus and actions for
// everything the program does, the score table, the nine person buttons, the verdict buttons, a
// small mirror of the board and the question, the person's answer and the right answer.

#include "app/skjulvagt.h"
#include "game/forloeb.h"
#include "game/timer.h"
#include "game/visninger.h"
#include "platform/action.h"
#include "platform/bitmap.h"
#include "platform/controls.h"
#include "platform/imagelist.h"
#include "platform/core/webadresser.h"
#include "quiz/quizstore.h"
#include "quiz/settings.h"
#include "toolkit/framed/PreFelter.h"
#include "toolkit/framed/RammeX.h"

#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

#include <array>
#include <memory>

namespace fieldgrid { class TSkema; class TCompoTekst; }
namespace game { class Tquizform; class TshowSpmForm; class Tdeltagerform; }
namespace authoring { class Tmakeform; class TloadForm; class TmakeNameForm; class TmakePanelForm; }
namespace info { class TinformationsForm; class Tegenskabsform; }

namespace app {

// What "Afslut igangværende quiz" asks while a game runs.
inline const QString kAfslutSpoergsmaal = QStringLiteral("Vil du afslutte den igangværende quiz?");

class Tmainform : public QMainWindow, public game::PanelVisning {
    Q_OBJECT
public:
    // dataDir: the data folder (its subfolders hold quizzes, portraits, pictures and settings).
    // The control panel creates the other nine windows after itself, in their order, each with
    // the neighbours it uses; the board window shows itself beside the control panel.
    explicit Tmainform(const QString& dataDir);
    ~Tmainform() override;

    static constexpr int kClientWidth = 673;
    static constexpr int kClientHeight = 627;

    // --- data owned by the control panel ---
    QString DataDir; // the data folder
    quiz::TStier Stier;
    quiz::QuizStore Store; // Kb, Kb2, KbFilnavn, the quiz folder
    quiz::TIndstillinger Opt; // designName, position, timerInterval, medBaggrund
    platform::TWebAdresser Web;
    bool newOn = false;
    bool redigerOn = false;

    // --- the other windows ---
    game::Tquizform* Quizbord() const { return quizform.get(); }
    authoring::Tmakeform* Makeform() const { return makeform.get(); }
    info::TinformationsForm* Informationsform() const { return informationsForm.get(); }

    // --- the game ---
    game::TSpilForloeb& Forloeb() { return *forloeb; }
    bool quizOn() const;
    const game::TSpil& Spil() const;

    // --- operations other windows call ---
    void NytQuizNavn(const QString& aName);
    // Stores the first nine names as the persons of the quiz and saves its file (panelflow.cpp).
    void NytPersonpanel(const QStringList& aListe);
    // The question editor's "Opret runde 2" and "Rediger runde 2": true when the editor now holds
    // the second round, false after the host was told why not.
    bool AddRunde2();
    bool ChangeRunde2();
    void LoadPanel();
    void loadStandardPanel();
    void setBaggrunde(bool medImage);
    void HelpInfoNew(const QString& side);
    // Applies a style by name when it differs from the one chosen (letter case ignored); an
    // unknown name throws platform::EStyleError, and designName holds it anyway.
    void SetNewDesign(const QString& aDesignNavn);
    // Fills the properties dialog's style list and selects designName ("Sky" when empty).
    void loadDesign();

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
    void aRedigerSpmExecute();
    void aRedigerPanelExecute();
    void aInsRundeExecute();
    void aRedigerRundeExecute();
    void makeformClose();
    void URLspmExecute();
    void mOpenQuizMappeClick();
    void aEgenskaberExecute();
    // "Fortryd sidste svar" and picking up a game cut off last time (spilsikring.cpp).
    void aFortrydExecute();
    // At start-up: offers to continue a kept game; runs once.
    void TilbydGenoptagelse();
    void aImportRegnearkExecute(); // regnearkimport.cpp

    // --- what the game shows on the control panel (PanelVisning) ---
    void TekstFelt(int nr, const QString& s) override;
    void SetMirror(int nr, const QString& s) override;
    void ClearSpmSvar() override;
    void SetSpm(const QString& s) override;
    void SetSvar(const QString& s) override;
    void SetVerdictEnabled(bool enabled) override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void ReadSettings(const QString& dataDir);
    void FormCreate();
    void CreateForms();
    void Describe();
    void DescribeActions();
    void DescribeMenus();
    void SetPersoner(const std::array<QString, 9>& navne);
    void GemIndstillinger();
    bool IngenSpilIngenRedigering() const { return !quizOn() && !newOn && !redigerOn; }
    // Hides the board and the control panel for an authoring command, until the guard's scope ends
    // or the command hands over to the question editor.
    TSkjulVagt SkjulTilRedigering();
    // The take-back command, and the game kept on disk as it goes (spilsikring.cpp).
    void DescribeSpilSikring();
    void ForbindSpilSikring();
    void Genoptag(const game::TSpilTilstand& t);
    bool genoptagTilbudt = false;

    bool opstart = false;
    // The style and background choice when the properties dialog opened, for its cancel.
    QString oldDesignName;
    bool oldMedBaggrund = true;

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
    game::TQtTimer Timer{5000};
    game::TQtTimer spilTimer{1000};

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
    platform::TAction* aFortryd = nullptr;
    platform::TAction* aImportRegneark = nullptr;
    QAction* mOpenQuizMappe = nullptr;
    QMenu* mAndet = nullptr; // the menu "Andet", which the board's screen commands end

    // --- the other windows, in their order of creation. Top-level windows are owned here;
    // dialogs are children of the control panel. ---
    std::unique_ptr<authoring::Tmakeform> makeform;
    std::unique_ptr<game::Tquizform> quizform;
    authoring::TloadForm* loadForm = nullptr;
    authoring::TmakeNameForm* makeNameForm = nullptr;
    authoring::TmakePanelForm* makePanelForm = nullptr;
    game::Tdeltagerform* deltagerform = nullptr;
    game::TshowSpmForm* showSpmForm = nullptr;
    std::unique_ptr<info::TinformationsForm> informationsForm;
    info::Tegenskabsform* egenskabsform = nullptr;

    std::unique_ptr<game::TSpilForloeb> forloeb;
};

} // namespace app
