#pragma once
// The sound of a game: the cues of the turn flow's events played through the sound output, one
// event's cues one after another, the tick once a second while a person thinks; on or off and
// the volume as the host chose them (Egenskaber/Lyd.txt). Each cue is the file of its name in the
// data folder's "Lyde" folder, so a host's own WAV there replaces the program's; a file that
// cannot be played is named once and the program's own cue sounds instead.

#include "game/core/lyde.h"
#include "platform/core/lydudgang.h"
#include "quiz/lydindstillinger.h"

#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <deque>
#include <memory>
#include <optional>
#include <set>

namespace app {

class TLyde : public game::ILyde {
public:
    // lydDir: the data folder's "Lyde"; indstillinger: the settings file.
    TLyde(QString lydDir, QString indstillinger);
    ~TLyde() override;

    // Where the cues sound; none (the start) is a silent game. The cues are loaded at once.
    void SetUdgang(std::unique_ptr<platform::TLydUdgang> udgang);
    platform::TLydUdgang* Udgang() const { return udgang_.get(); }

    // --- what the game asks (game::ILyde) ---
    void Spil(const std::vector<game::TLyd>& lyde) override;
    void Tik(int sekunder) override;
    void Stands() override;

    // --- the host's choices, kept in the settings file at once ---
    const quiz::TLydIndstillinger& Indstillinger() const { return opt_; }
    // Off silences what sounds at once.
    void SetTil(bool til);
    void SetStyrke(quiz::TLydstyrke styrke);

    // The file each cue sounds from, by game::TLyd.
    const std::vector<QString>& Filer() const { return filer_; }

    // The timers' handlers (tests call them instead of waiting): the next cue of the event, the
    // next tick.
    void NaesteLyd();
    void NaesteTik();
    bool Venter() const { return koeTimer_.isActive(); }
    bool Tikker() const { return tikTimer_.isActive(); }
    const QTimer& TikTimer() const { return tikTimer_; }

private:
    // Chooses each cue's file and gives them to the output; the refused ones are named.
    void Indlaes();
    // The program's own cue as a file (written once into a temporary folder), and how long it
    // lasts; empty when it cannot be written.
    QString EgenFil(game::TLyd lyd, int& laengdeMs);
    void Afvist(int nr);
    void StartLyd(game::TLyd lyd);
    void Gem();

    QString lydDir_;
    QString indstillingsFil_;
    quiz::TLydIndstillinger opt_;
    std::unique_ptr<platform::TLydUdgang> udgang_;
    std::vector<QString> filer_;
    std::vector<int> laengdeMs_; // how long each cue lasts
    std::optional<QTemporaryDir> egne_;
    std::set<QString> navngivet_; // the refused files the host was told of
    std::deque<game::TLyd> koe_; // the rest of an event's cues
    QTimer koeTimer_;
    QTimer tikTimer_;
    int tikTilbage_ = 0;
    bool gemFejlVist_ = false;
};

} // namespace app
