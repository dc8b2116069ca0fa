#include "game/tilstand.h"

#include <QFileInfo>

namespace game {

bool operator==(const TSpil& a, const TSpil& b)
{
    for (int s = 1; s <= 2; ++s)
        if (a.Spiller[s].Bytes() != b.Spiller[s].Bytes())
            return false;
    return a.SpmAnvendt.Items == b.SpmAnvendt.Items && a.KSvarAnvendt.Items == b.KSvarAnvendt.Items
        && a.Point.Items == b.Point.Items && a.FeltValue.Items == b.FeltValue.Items && a.FeltNummer == b.FeltNummer
        && a.feltPoint == b.feltPoint && a.Tur == b.Tur && a.spmNummer == b.spmNummer && a.svarNo == b.svarNo;
}

bool operator==(const TSpilTilstand& a, const TSpilTilstand& b)
{
    return a.Spil == b.Spil && a.quizOn == b.quizOn && a.rigtigeSvar == b.rigtigeSvar && a.timerCount == b.timerCount
        && a.venterDom == b.venterDom && a.annoncering == b.annoncering && a.spmKoerer == b.spmKoerer
        && a.spmInterval == b.spmInterval && a.KbFilnavn == b.KbFilnavn
        && quiz::RecordToBytes(a.Kb) == quiz::RecordToBytes(b.Kb) && a.vist == b.vist && a.Historik == b.Historik;
}

TVistOptager::TVistOptager(TVisninger rigtige, QString personDir)
    : rigtige_(rigtige)
    , personDir_(std::move(personDir))
{
}

// --- the board window ---

void TVistOptager::Braet::SetSpilInfo1(const QString& s)
{
    o_.rigtige_.braet.SetSpilInfo1(s);
    o_.vist.spilInfo1 = s;
}

void TVistOptager::Braet::SetSpilInfo2(const QString& s)
{
    o_.rigtige_.braet.SetSpilInfo2(s);
    o_.vist.spilInfo2 = s;
}

void TVistOptager::Braet::InfoMemoAdd(const QString& s)
{
    o_.rigtige_.braet.InfoMemoAdd(s);
    o_.vist.infoMemo << s;
}

void TVistOptager::Braet::InfoMemoClear()
{
    o_.rigtige_.braet.InfoMemoClear();
    o_.vist.infoMemo.clear();
}

void TVistOptager::Braet::SetPointLabel(const QString& s)
{
    o_.rigtige_.braet.SetPointLabel(s);
    o_.vist.pointLabel = s;
}

void TVistOptager::Braet::SetSvarLabel(const QString& s)
{
    o_.rigtige_.braet.SetSvarLabel(s);
    o_.vist.svarLabel = s;
}

// The quiz name is the game's KbFilnavn; it is not kept twice.
void TVistOptager::Braet::SetQuiznavn(const QString& s) { o_.rigtige_.braet.SetQuiznavn(s); }

void TVistOptager::Braet::TekstFelt(int nr, const QString& s)
{
    o_.rigtige_.braet.TekstFelt(nr, s);
    if (nr >= 0 && nr < int(o_.vist.braetCeller.size()))
        o_.vist.braetCeller[std::size_t(nr)] = s;
}

void TVistOptager::Braet::makeFelt(int aFeltNo, int aValue)
{
    o_.rigtige_.braet.makeFelt(aFeltNo, aValue); // throws before anything changes
    if (aFeltNo >= 1 && aFeltNo <= 9)
        o_.vist.mark[std::size_t(aFeltNo)] = aValue == 1 ? 1 : 2;
}

void TVistOptager::Braet::resetAlt(bool udenDeltagere)
{
    o_.rigtige_.braet.resetAlt(udenDeltagere);
    TVist& v = o_.vist;
    v.mark = {};
    v.spilInfo1.clear();
    v.spilInfo2.clear();
    v.svarLabel.clear();
    v.pointLabel.clear();
    v.infoMemo.clear();
    if (!udenDeltagere)
        for (int s = 1; s <= 2; ++s) {
            v.braetCeller[std::size_t(kCellNavn(s))].clear();
            v.braetCeller[std::size_t(kCellPoint(s))] = QStringLiteral("0");
        }
}

// --- the control panel ---

void TVistOptager::Panel::TekstFelt(int nr, const QString& s)
{
    o_.rigtige_.panel.TekstFelt(nr, s);
    if (nr >= 0 && nr < int(o_.vist.panelCeller.size()))
        o_.vist.panelCeller[std::size_t(nr)] = s;
}

void TVistOptager::Panel::SetMirror(int nr, const QString& s)
{
    o_.rigtige_.panel.SetMirror(nr, s);
    if (nr >= 1 && nr <= 9)
        o_.vist.mirror[std::size_t(nr)] = s;
}

void TVistOptager::Panel::ClearSpmSvar()
{
    o_.rigtige_.panel.ClearSpmSvar();
    o_.vist.panelSpm.clear();
    o_.vist.panelSvar.clear();
}

void TVistOptager::Panel::SetSpm(const QString& s)
{
    o_.rigtige_.panel.SetSpm(s);
    o_.vist.panelSpm = s;
}

void TVistOptager::Panel::SetSvar(const QString& s)
{
    o_.rigtige_.panel.SetSvar(s);
    o_.vist.panelSvar = s;
}

void TVistOptager::Panel::SetVerdictEnabled(bool enabled)
{
    o_.rigtige_.panel.SetVerdictEnabled(enabled);
    o_.vist.domAktiv = enabled;
}

// --- the question display ---

void TVistOptager::Spm::ClearAll()
{
    o_.rigtige_.spm.ClearAll();
    TVist& v = o_.vist;
    v.overskrift.clear();
    v.spm.clear();
    v.svarmuligheder = {};
    v.svar.clear();
    v.prompt.clear();
}

void TVistOptager::Spm::SetOverskrift(const QString& s)
{
    o_.rigtige_.spm.SetOverskrift(s);
    o_.vist.overskrift = s;
}

void TVistOptager::Spm::SetSpm(const QString& s)
{
    o_.rigtige_.spm.SetSpm(s);
    o_.vist.spm = s;
}

void TVistOptager::Spm::SetSvarmulighed(int nr, const QString& s)
{
    o_.rigtige_.spm.SetSvarmulighed(nr, s);
    if (nr >= 0 && nr < 3)
        o_.vist.svarmuligheder[std::size_t(nr)] = s;
}

void TVistOptager::Spm::SetPersonBillede(const QString& fil)
{
    o_.rigtige_.spm.SetPersonBillede(fil); // throws before anything changes
    o_.vist.portraet = QFileInfo(fil).fileName();
}

void TVistOptager::Spm::SetSvar(const QString& s)
{
    o_.rigtige_.spm.SetSvar(s);
    o_.vist.svar = s;
}

void TVistOptager::Spm::SetPrompt(const QString& s)
{
    o_.rigtige_.spm.SetPrompt(s);
    o_.vist.prompt = s;
}

void TVistOptager::Spm::Vis()
{
    o_.rigtige_.spm.Vis();
    o_.vist.spmVist = true;
}

void TVistOptager::Spm::Skjul()
{
    o_.rigtige_.spm.Skjul();
    o_.vist.spmVist = false;
}

// --- drawing a state ---

void TVistOptager::Tegn(const TVist& v, const QString& quiznavn)
{
    // Through the remembering views, so vist ends up as v, exactly as when the game drew it.
    BraetVisning& b = braet_;
    b.resetAlt(false);
    b.SetQuiznavn(quiznavn);
    for (int nr = 2; nr <= 5; ++nr)
        b.TekstFelt(nr, v.braetCeller[std::size_t(nr)]);
    b.SetSpilInfo1(v.spilInfo1);
    b.SetSpilInfo2(v.spilInfo2);
    b.SetPointLabel(v.pointLabel);
    b.SetSvarLabel(v.svarLabel);
    for (const QString& linje : v.infoMemo)
        b.InfoMemoAdd(linje);
    for (int n = 1; n <= 9; ++n)
        if (v.mark[std::size_t(n)] != 0)
            b.makeFelt(n, v.mark[std::size_t(n)]);

    PanelVisning& p = panel_;
    for (int nr = 2; nr <= 5; ++nr)
        p.TekstFelt(nr, v.panelCeller[std::size_t(nr)]);
    for (int n = 1; n <= 9; ++n)
        p.SetMirror(n, v.mirror[std::size_t(n)]);
    p.ClearSpmSvar();
    p.SetSpm(v.panelSpm);
    p.SetSvar(v.panelSvar);
    p.SetVerdictEnabled(v.domAktiv);

    SpmVisning& s = spm_;
    s.ClearAll();
    s.SetOverskrift(v.overskrift);
    s.SetSpm(v.spm);
    for (int nr = 0; nr < 3; ++nr)
        s.SetSvarmulighed(nr, v.svarmuligheder[std::size_t(nr)]);
    if (!v.portraet.isEmpty())
        s.SetPersonBillede(personDir_ + QLatin1Char('/') + v.portraet);
    vist.portraet = v.portraet;
    s.SetSvar(v.svar);
    s.SetPrompt(v.prompt);
    if (v.spmVist)
        s.Vis();
    else
        s.Skjul();
}

} // namespace game
