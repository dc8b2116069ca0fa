#pragma once
// Stand-ins for the windows in the game's tests: they keep what each window would show.

#include "game/visninger.h"
#include "platform/core/errors.h"

#include <QString>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace gametest {

// The board window.
class Braet : public game::BraetVisning {
public:
    QString info1, info2, pointLabel, svarLabel, quiznavn;
    std::vector<QString> memo;
    std::array<QString, 6> tabel;
    std::map<int, int> marks; // square -> 1 cross, 2 nought
    std::vector<bool> resets;
    // Runs when a square is marked, as a nested event loop of the window could run a queued click.
    std::function<void()> vedMaerke;

    void SetSpilInfo1(const QString& s) override { info1 = s; }
    void SetSpilInfo2(const QString& s) override { info2 = s; }
    void InfoMemoAdd(const QString& s) override { memo.push_back(s); }
    void InfoMemoClear() override { memo.clear(); }
    void SetPointLabel(const QString& s) override { pointLabel = s; }
    void SetSvarLabel(const QString& s) override { svarLabel = s; }
    void SetQuiznavn(const QString& s) override { quiznavn = s; }
    void TekstFelt(int nr, const QString& s) override { tabel.at(std::size_t(nr)) = s; }
    void makeFelt(int f, int v) override
    {
        marks[f] = v == 1 ? 1 : 2;
        if (vedMaerke)
            vedMaerke();
    }
    void resetAlt(bool udenDeltagere) override
    {
        resets.push_back(udenDeltagere);
        marks.clear();
        info1.clear();
        info2.clear();
        svarLabel.clear();
        pointLabel.clear();
        memo.clear();
        if (!udenDeltagere)
            tabel = {"", "", "", "0", "", "0"};
    }
};

// The control panel.
class Panel : public game::PanelVisning {
public:
    std::array<QString, 6> tabel;
    std::array<QString, 10> mirror;
    QString spm, svar;
    bool dom = true; // "Enig" and "Uenig" enabled
    int ryddet = 0;  // times the question and answer boxes were emptied

    void TekstFelt(int nr, const QString& s) override { tabel.at(std::size_t(nr)) = s; }
    void SetMirror(int nr, const QString& s) override { mirror.at(std::size_t(nr)) = s; }
    void ClearSpmSvar() override
    {
        ++ryddet;
        spm.clear();
        svar.clear();
    }
    void SetSpm(const QString& s) override { spm = s; }
    void SetSvar(const QString& s) override { svar = s; }
    void SetVerdictEnabled(bool e) override { dom = e; }
};

// The question display. Portraits of the names in `mangler` cannot be loaded.
class Spm : public game::SpmVisning {
public:
    QString overskrift, spm, svar, prompt, billede;
    std::array<QString, 3> svarmuligheder;
    bool synlig = false;
    std::set<QString> mangler;

    void ClearAll() override
    {
        overskrift.clear();
        spm.clear();
        svar.clear();
        prompt.clear();
        svarmuligheder = {};
    }
    void SetOverskrift(const QString& s) override { overskrift = s; }
    void SetSpm(const QString& s) override { spm = s; }
    void SetSvarmulighed(int nr, const QString& s) override { svarmuligheder.at(std::size_t(nr)) = s; }
    void SetPersonBillede(const QString& fil) override
    {
        for (const QString& navn : mangler)
            if (fil.endsWith("/" + navn + ".bmp"))
                throw platform::EInOutError("Filen findes ikke: " + fil);
        billede = fil;
    }
    void SetSvar(const QString& s) override { svar = s; }
    void SetPrompt(const QString& s) override { prompt = s; }
    void Vis() override { synlig = true; }
    void Skjul() override { synlig = false; }
};

} // namespace gametest
