#pragma once
// Stand-ins for the windows in the game's tests: each keeps what it was last shown, and the parts
// of it the tests read most under short names.

#include "game/core/forloeb.h"
#include "game/core/visninger.h"
#include "platform/core/errors.h"
#include "platform/core/random.h"

#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace gametest {

// The board window. Its cross or nought picture fails to load while kanIkkeMaerke is set.
class Braet : public game::BraetVisning {
public:
    game::TVist vist;
    QString info1, info2, pointLabel, svarLabel, quiznavn;
    std::vector<QString> memo;
    std::array<QString, 6> tabel;
    std::map<int, int> marks; // square -> 1 cross, 2 nought
    bool kanIkkeMaerke = false;
    // Runs while the window draws, as a nested event loop of the window could run a queued click.
    std::function<void(const game::TVist&)> vedVis;

    void Vis(const game::TVist& v) override
    {
        for (int n = 1; n <= 9; ++n)
            if (kanIkkeMaerke && v.mark[std::size_t(n)] != 0 && v.mark[std::size_t(n)] != vist.mark[std::size_t(n)])
                throw platform::EInOutError("Filen findes ikke: Kryds.bmp");
        if (vedVis)
            vedVis(v);
        vist = v;
        info1 = v.spilInfo1;
        info2 = v.spilInfo2;
        pointLabel = v.pointLabel;
        svarLabel = v.svarLabel;
        quiznavn = v.quiznavn;
        memo.assign(v.infoMemo.begin(), v.infoMemo.end());
        tabel = v.braetCeller;
        marks.clear();
        for (int n = 1; n <= 9; ++n)
            if (v.mark[std::size_t(n)] != 0)
                marks[n] = v.mark[std::size_t(n)];
    }
};

// The control panel.
class Panel : public game::PanelVisning {
public:
    game::TVist vist;
    std::array<QString, 6> tabel;
    std::array<QString, 10> mirror;
    QString spm, svar, rigtigt;
    bool dom = false; // "Enig" and "Uenig" enabled

    void Vis(const game::TVist& v) override
    {
        vist = v;
        tabel = v.panelCeller;
        mirror = v.mirror;
        spm = v.panelSpm;
        svar = v.panelSvar;
        rigtigt = v.panelRigtigt;
        dom = v.domAktiv;
    }
};

// The question display. Portraits of the names in `mangler` cannot be loaded.
class Spm : public game::SpmVisning {
public:
    game::TVist vist;
    QString overskrift, spm, svar, prompt, billede;
    std::array<QString, 3> svarmuligheder;
    bool synlig = false;
    std::set<QString> mangler;

    void Vis(const game::TVist& v) override
    {
        if (v.portraet != vist.portraet)
            for (const QString& navn : mangler)
                if (v.portraet == navn + ".bmp")
                    throw platform::EInOutError("Filen findes ikke: " + v.portraet);
        vist = v;
        overskrift = v.overskrift;
        spm = v.spm;
        svar = v.svar;
        prompt = v.prompt;
        if (!v.portraet.isEmpty())
            billede = v.portraet;
        svarmuligheder = v.svarmuligheder;
        synlig = v.spmVist;
    }
};

// Plays a turn up to the verdict: person felt, question draw spmDraw (0-based), the answers in
// their stored order, and the person's formulation svarNo (1 the right one, 2 or 3 a wrong one).
inline void TilDommen(game::TSpilForloeb& flow, int felt, int spmDraw, int svarNo)
{
    platform::TScriptedRandom rnd({spmDraw, 0, 1, 2});
    flow.spilSpil(felt);
    flow.spilTimerTimer();
    rnd.Push(svarNo == 1 ? 0 : 1);
    if (svarNo != 1)
        rnd.Push(svarNo - 2);
    flow.spilTimerTimer();
    flow.spilTimerTimer();
    EXPECT_EQ(flow.Fase(), game::TFase::VenterDom);
    EXPECT_TRUE(rnd.Empty());
}

} // namespace gametest
