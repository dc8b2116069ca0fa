#pragma once
// A game's whole state as one value: the rules' state, where the turn stands, the quiz being
// played and everything the windows show of the game. It can be copied, compared and written
// (gemtspil.h), and the windows can be drawn from it, so a verdict can be taken back and a game
// picked up again after the program was stopped.
//
// What the windows show is kept by TVistOptager, which stands between the turn flow and the real
// windows: every call passes through to the window and is remembered on the way.

#include "game/spil.h"
#include "game/visninger.h"
#include "quiz/nifelt.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace game {

// The three windows the game draws on.
struct TVisninger {
    BraetVisning& braet;
    PanelVisning& panel;
    SpmVisning& spm;
};

// What the windows show of a game.
struct TVist {
    // The board window.
    QString spilInfo1, spilInfo2, pointLabel, svarLabel;
    QStringList infoMemo;
    std::array<QString, 6> braetCeller{}; // score table cells 2..5
    std::array<int, 10> mark{}; // square 1..9: 0 the person, 1 cross, 2 nought
    // The control panel.
    std::array<QString, 6> panelCeller{};
    std::array<QString, 10> mirror{}; // board mirror square 1..9
    QString panelSpm, panelSvar;
    bool domAktiv = false; // "Enig" and "Uenig" enabled
    // The question display.
    QString overskrift, spm, svar, prompt;
    std::array<QString, 3> svarmuligheder{};
    QString portraet; // the portrait's file name in the portrait folder ("" for none yet)
    bool spmVist = false;

    bool operator==(const TVist&) const = default;
};

// The whole game at one moment.
struct TSpilTilstand {
    TSpil Spil{};
    bool quizOn = false;
    QString rigtigeSvar;
    int timerCount = 0;
    bool venterDom = false; // the prompt is shown and no verdict was given since
    bool annoncering = false; // the announcement is still to come
    bool spmKoerer = false; // a question unfolds: the phase timer runs ...
    int spmInterval = 0; // ... with this interval
    QString KbFilnavn; // the quiz name, "Runde2\" + name in the second round
    quiz::TNifelt Kb{}; // the round being played
    TVist vist;
    // The game just before each verdict that can still be taken back, the last one last; their
    // own Historik is empty.
    std::vector<TSpilTilstand> Historik;
};

// The verdicts that can be taken back at most: every question of both rounds.
constexpr int kMaksFortrydelser = 2 * 12;

bool operator==(const TSpil& a, const TSpil& b);
bool operator==(const TSpilTilstand& a, const TSpilTilstand& b);

// Passes every call on to the real windows and remembers what they show in vist. Tegn draws a
// remembered state on the real windows.
class TVistOptager {
public:
    // personDir: the portrait folder (the question display's portrait is remembered by its file
    // name in it).
    TVistOptager(TVisninger rigtige, QString personDir);
    TVistOptager(const TVistOptager&) = delete;
    TVistOptager& operator=(const TVistOptager&) = delete;

    TVisninger Visninger() { return {braet_, panel_, spm_}; }

    TVist vist;

    // Draws v on the real windows, with quiznavn as the board's quiz name, and remembers it.
    // The persons on the squares are the caller's. A cross, nought or portrait picture that
    // cannot be loaded throws.
    void Tegn(const TVist& v, const QString& quiznavn);

private:
    class Braet : public BraetVisning {
    public:
        Braet(TVistOptager& o) : o_(o) {}
        void SetSpilInfo1(const QString& s) override;
        void SetSpilInfo2(const QString& s) override;
        void InfoMemoAdd(const QString& s) override;
        void InfoMemoClear() override;
        void SetPointLabel(const QString& s) override;
        void SetSvarLabel(const QString& s) override;
        void SetQuiznavn(const QString& s) override;
        void TekstFelt(int nr, const QString& s) override;
        void makeFelt(int aFeltNo, int aValue) override;
        void resetAlt(bool udenDeltagere) override;

    private:
        TVistOptager& o_;
    };
    class Panel : public PanelVisning {
    public:
        Panel(TVistOptager& o) : o_(o) {}
        void TekstFelt(int nr, const QString& s) override;
        void SetMirror(int nr, const QString& s) override;
        void ClearSpmSvar() override;
        void SetSpm(const QString& s) override;
        void SetSvar(const QString& s) override;
        void SetVerdictEnabled(bool enabled) override;

    private:
        TVistOptager& o_;
    };
    class Spm : public SpmVisning {
    public:
        Spm(TVistOptager& o) : o_(o) {}
        void ClearAll() override;
        void SetOverskrift(const QString& s) override;
        void SetSpm(const QString& s) override;
        void SetSvarmulighed(int nr, const QString& s) override;
        void SetPersonBillede(const QString& fil) override;
        void SetSvar(const QString& s) override;
        void SetPrompt(const QString& s) override;
        void Vis() override;
        void Skjul() override;

    private:
        TVistOptager& o_;
    };

    TVisninger rigtige_;
    QString personDir_;
    Braet braet_{*this};
    Panel panel_{*this};
    Spm spm_{*this};
};

} // namespace game
