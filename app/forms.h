#pragma once
// The program: the paths of its data folder, its settings and quizzes, the running game and its
// ten windows, created once in their order (the control panel first, as the main window; those
// hidden at start possibly after the first paint) and kept until the end. It reads and writes the
// settings, hands each window the neighbours it uses, and carries out the commands that span
// several windows: starting and ending a game, the kept game, the authoring flows and the
// properties.

#include "app/mainform.h"
#include "app/skjulvagt.h"
#include "game/core/forloeb.h"
#include "game/core/timer.h"
#include "platform/core/webadresser.h"
#include "quiz/quizstore.h"
#include "quiz/settings.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

namespace game { class Tquizform; class TshowSpmForm; class Tdeltagerform; }
namespace authoring { class Tmakeform; class TloadForm; class TmakeNameForm; class TmakePanelForm; }
namespace info { class TinformationsForm; class Tegenskabsform; }

namespace app {

class TLyde;
class TSalen;

class TForms {
public:
    // When the windows that are hidden at start (the authoring windows, the participants dialog,
    // the help, the properties and the room's dialogs) are made: at once, or once the control
    // panel and the board have both painted for the first time, so the start does not wait for
    // them. Whatever uses one of them first makes them, so nothing depends on when that is.
    enum class TSkjulte { Straks, EfterFoersteMaling };
    // dataDir: the data folder (its subfolders hold quizzes, portraits, pictures and settings).
    // The board window shows itself beside the control panel; the control panel is not shown yet.
    explicit TForms(const QString& dataDir, TSkjulte skjulte = TSkjulte::Straks);
    ~TForms();
    TForms(const TForms&) = delete;
    TForms& operator=(const TForms&) = delete;

    // --- the program's data ---
    const QString& DataDir() const { return dataDir_; }
    const quiz::TStier& Stier() const { return stier_; }
    quiz::QuizStore& Store() { return store_; } // Kb, Kb2, KbFilnavn, the quiz folder
    const quiz::TIndstillinger& Opt() const { return opt_; } // designName, position, timerInterval, medBaggrund
    // The pause before the person's answer, in milliseconds, as the properties dialog sets it.
    void SetTimerInterval(int ms) { opt_.timerInterval = ms; }
    const platform::TWebAdresser& Web() const { return web_; }
    bool newOn() const { return newOn_; } // a new quiz or second round is being created
    bool redigerOn() const { return redigerOn_; } // an existing quiz is being edited
    void SetNewOn(bool on) { newOn_ = on; }
    void SetRedigerOn(bool on) { redigerOn_ = on; }

    // --- the windows ---
    Tmainform* mainform() const { return mainform_.get(); }
    game::Tquizform* quizform() const { return quizform_.get(); }
    authoring::Tmakeform* Makeform()
    {
        SkabSkjulteVinduer();
        return makeform_.get();
    }
    info::TinformationsForm* Informationsform()
    {
        SkabSkjulteVinduer();
        return informationsForm_.get();
    }
    // Makes the windows that are hidden at start, unless they are made already.
    void SkabSkjulteVinduer();
    bool SkjulteVinduerLavet() const { return skjulteLavet_; }

    // --- the game ---
    game::TSpilForloeb& Forloeb() const { return *forloeb_; }
    bool quizOn() const { return forloeb_ && forloeb_->quizOn(); }
    // The board waits for the host to start the second round.
    bool VenterRunde2() const { return forloeb_ && forloeb_->Fase() == game::TFase::VenterRunde2; }
    // What the enable rules of the commands look at, as far as the program knows it: the game,
    // the authoring, the squares, the take-back, the second round, the board and the room.
    TPanelTilstand Tilstand() const;
    // The game's sound cues (silent until main gives them the sound system).
    TLyde& Lyde() const { return *lyde_; }
    // The room: guests judging from their phones.
    TSalen& Salen() const { return *salen_; }

    // --- the commands of the control panel ---
    void aSelectQuizExecute();
    void aEndQuizExecute();
    void aNewQuizExecute();
    void aRedigerSpmExecute();
    void aRedigerPanelExecute();
    void aInsRundeExecute();
    void aRedigerRundeExecute();
    void aImportRegnearkExecute(); // regnearkimport.cpp
    void aEksportPakkeExecute();   // quizpakke.cpp
    void aImportPakkeExecute();    // quizpakke.cpp
    void aEgenskaberExecute();
    void mOpenQuizMappeClick();
    void HelpInfoNew(const QString& side);

    // --- start and stop ---
    // The control panel's first show: the design list, the backgrounds, then (once both windows
    // are on the screen) the offer to continue a game cut off last time.
    void FoersteVisning();
    // At start-up: offers to continue a kept game; runs once (spilsikring.cpp).
    void TilbydGenoptagelse();
    // Writes the settings with the control panel's place; a failure is shown, not thrown.
    void GemIndstillinger();

    // --- operations the windows call ---
    void NytQuizNavn(const QString& aName);
    // Stores the first nine names as the persons of the quiz and its second round.
    void NytPersonpanel(const QStringList& aListe);
    // The question editor's "Opret runde 2" and "Rediger runde 2": true when the editor now holds
    // the second round, false after the host was told why not.
    bool AddRunde2();
    bool ChangeRunde2();
    void makeformClose();
    void LoadPanel(bool udenManglende = false);
    void loadStandardPanel();
    void setBaggrunde(bool medImage);
    // Applies a style by name when it differs from the one chosen (letter case ignored); an
    // unknown name throws platform::EStyleError, and designName holds it anyway.
    void SetNewDesign(const QString& aDesignNavn);
    // Fills the properties dialog's style list and selects designName ("Sky" when empty).
    void loadDesign();

private:
    void FyldDesignListe();
    void ReadSettings(const QString& dataDir);
    Tmainform::TKald PanelKald();
    void CreateForms();
    // Runs SkabSkjulteVinduer once the control panel and the board have both painted.
    void SkabEfterFoersteMaling();
    void PlacerBraet(); // the board beside the control panel
    void SetPersoner(const std::array<QString, 9>& navne, bool udenManglende = false);
    // Hides the board and the control panel for an authoring command, until the guard's scope ends
    // or the command hands over to the question editor.
    TSkjulVagt SkjulTilRedigering();
    // How the commands that edit a chosen quiz begin: editing marked on vagt, the editor emptied,
    // the picker shown; false when the host cancels it.
    bool VaelgQuizTilRedigering(TSkjulVagt& vagt);
    enum class TEditorStart { ForfraSide, SidstSkrevne };
    void VisIEditor(TEditorStart start);
    void AabnEditor(TSkjulVagt& vagt, TEditorStart start);
    // The game kept on disk as it goes (spilsikring.cpp).
    void ForbindSpilSikring();
    void Genoptag(game::TSpilTilstand t);

    QString dataDir_;
    quiz::TStier stier_;
    quiz::QuizStore store_;
    quiz::TIndstillinger opt_;
    platform::TWebAdresser web_;
    bool newOn_ = false;
    bool redigerOn_ = false;
    bool genoptagTilbudt = false;
    bool skjulteLavet_ = false;
    bool foersteVisningSket_ = false; // the control panel's first show has filled the design list
    // The style and background choice when the properties dialog opened, for its cancel.
    QString oldDesignName;
    bool oldMedBaggrund = true;

    // The ten windows in their order of creation. The top-level windows are owned here; the
    // dialogs are children of the control panel. The ones hidden at start are null until
    // SkabSkjulteVinduer has made them.
    std::unique_ptr<Tmainform> mainform_;
    std::unique_ptr<authoring::Tmakeform> makeform_;
    std::unique_ptr<game::Tquizform> quizform_;
    authoring::TloadForm* loadForm = nullptr;
    authoring::TmakeNameForm* makeNameForm = nullptr;
    authoring::TmakePanelForm* makePanelForm = nullptr;
    game::Tdeltagerform* deltagerform = nullptr;
    game::TshowSpmForm* showSpmForm = nullptr;
    std::unique_ptr<info::TinformationsForm> informationsForm_;
    info::Tegenskabsform* egenskabsform = nullptr;

    game::TQtTimer Timer{5000};
    game::TQtTimer spilTimer{1000};
    std::unique_ptr<TLyde> lyde_;
    std::unique_ptr<TSalen> salen_;
    std::unique_ptr<game::TSpilForloeb> forloeb_;
};

// Starts reading the pictures of the first show (the standard panel's portraits, and the
// backgrounds unless the settings leave them out) on a worker thread. Called first thing at
// start, before the application object, so the pictures are read while the window system starts.
void PreloadStartPictures(const QString& dataDir);

} // namespace app
