/*
 * Keeps the room: its guests, their votes on the open prompt, their points and the verdicts that
 * can be taken back. Deltag admits guests and Stem takes votes, while Vis, given the board's
 * picture, opens, closes or reopens the vote. A guest's id is the position in gaester_, and the
 * token index, votes, outcomes and history refer to guests by it, so a guest thrown out is flagged
 * and not removed. Changes to stemmer_ are followed by Optael, which brings the counts in step,
 * and changes to the room by Aendret, which tells the listener.
 */
#include "salen/core/sal.h"

#include "salen/core/graenser.h"

#include <QRandomGenerator>

#include <algorithm>

namespace salen {

TSal::TSal(TTokenKilde tokens) : tokens_(tokens ? std::move(tokens) : TTokenKilde(&TSal::NytToken)) {}

QByteArray TSal::NytToken()
{
    QByteArray t(kTokenBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(t.data()), kTokenBytes / 4);
    return t;
}

QString TSal::NyKode(const std::function<int(int)>& tal)
{
    // The size less one leaves out the terminating zero, so tal must return 0 to n - 1.
    const int n = int(sizeof kKodeBogstaver) - 1;
    QString kode;
    for (int i = 0; i < 4; ++i)
        kode += QChar(kKodeBogstaver[tal(n)]);
    return kode;
}

QString TSal::RensNavn(const QString& navn)
{
    return navn.simplified();
}

bool TSal::GyldigtNavn(const QString& navn)
{
    // Comparing with simplified() refuses outer and doubled spaces. Surrogates are refused below,
    // so the size in UTF-16 units fits the limit in characters.
    if (navn.isEmpty() || navn.size() > kMaksNavn || navn != navn.simplified())
        return false;
    for (QChar c : navn) {
        if (c.isSurrogate())
            return false;
        if (!(c.isLetter() || c.isDigit() || c == u' ' || c == u'-' || c == u'.' || c == u'\''))
            return false;
    }
    return true;
}

QString TSal::Tekst(TDeltag d)
{
    switch (d) {
    case TDeltag::Ok:
    case TDeltag::Igen:
        return {};
    case TDeltag::Ugyldigt:
        return QStringLiteral("Skriv et navn på 1 til 16 tegn: bogstaver, tal, mellemrum og - . '");
    case TDeltag::Optaget:
        return QStringLiteral("Navnet er taget. Vælg et andet.");
    case TDeltag::Udelukket:
        return QStringLiteral("Det navn kan ikke bruges i aften.");
    case TDeltag::Fuld:
        return QStringLiteral("Salen er fuld");
    }
    return {};
}

std::optional<int> TSal::FindNavn(const QString& navn) const
{
    // Guests thrown out are searched too, so their names stay blocked; "Bo" and "BO" count as the
    // same.
    for (std::size_t i = 0; i < gaester_.size(); ++i)
        if (gaester_[i].navn.compare(navn, Qt::CaseInsensitive) == 0)
            return int(i);
    return std::nullopt;
}

std::optional<int> TSal::FindToken(const QByteArray& token) const
{
    const auto it = tokenIndeks_.constFind(token);
    if (it == tokenIndeks_.cend())
        return std::nullopt;
    return *it;
}

TSal::TDeltagSvar TSal::Deltag(const QString& navn, const QByteArray& token)
{
    // A known token decides alone: the name sent with it is not looked at, so a returning guest
    // keeps the name first given. An unknown token falls through to joining as a new guest.
    if (!token.isEmpty()) {
        if (const auto id = FindToken(token)) {
            if (gaester_[std::size_t(*id)].udsmidt)
                return {TDeltag::Udelukket, -1};
            return {TDeltag::Igen, *id};
        }
    }
    const QString rent = RensNavn(navn);
    if (!GyldigtNavn(rent))
        return {TDeltag::Ugyldigt, -1};
    if (const auto id = FindNavn(rent))
        return {gaester_[std::size_t(*id)].udsmidt ? TDeltag::Udelukket : TDeltag::Optaget, -1};
    if (AntalGaester() >= kMaksGaester)
        return {TDeltag::Fuld, -1};
    TGaest g;
    g.navn = rent;
    g.token = tokens_();
    // A token of the wrong length or already in use is replaced from NytToken, not from tokens_,
    // so a source that repeats itself cannot hold the loop.
    while (g.token.size() != kTokenBytes || tokenIndeks_.contains(g.token))
        g.token = NytToken();
    const int id = int(gaester_.size());
    tokenIndeks_.insert(g.token, id);
    gaester_.push_back(std::move(g));
    Aendret();
    return {TDeltag::Ok, id};
}

const TGaest* TSal::Gaest(int id) const
{
    if (id < 0 || id >= int(gaester_.size()))
        return nullptr;
    return &gaester_[std::size_t(id)];
}

int TSal::AntalGaester() const
{
    return int(std::count_if(gaester_.begin(), gaester_.end(), [](const TGaest& g) { return !g.udsmidt; }));
}

bool TSal::Stem(int id, TStemme stemme)
{
    const TGaest* g = Gaest(id);
    if (!g || g->udsmidt || !StemmerAabne())
        return false;
    if (stemme == TStemme::Ingen)
        stemmer_.erase(id);
    else
        stemmer_[id] = stemme;
    Optael();
    Aendret();
    return true;
}

void TSal::SmidUd(int id)
{
    if (id < 0 || id >= int(gaester_.size()) || gaester_[std::size_t(id)].udsmidt)
        return;
    // The entry stays, with its token and name, so Deltag can turn the guest away on return; the
    // vote and the role are dropped.
    gaester_[std::size_t(id)].udsmidt = true;
    gaester_[std::size_t(id)].rolle = TRolle::Gaest;
    stemmer_.erase(id);
    Optael();
    Aendret();
}

bool TSal::GivRolle(int id, TRolle rolle)
{
    if (id < 0 || id >= int(gaester_.size()) || gaester_[std::size_t(id)].udsmidt || rolle == TRolle::Vaert)
        return false;
    // The former holder is set back first, so a contestant role has at most one holder. Gaest
    // skips this, as many may have it.
    for (TGaest& g : gaester_)
        if (rolle != TRolle::Gaest && g.rolle == rolle)
            g.rolle = TRolle::Gaest;
    gaester_[std::size_t(id)].rolle = rolle;
    Aendret();
    return true;
}

int TSal::Holder(TRolle rolle) const
{
    if (rolle != TRolle::Deltager1 && rolle != TRolle::Deltager2)
        return -1;
    for (std::size_t i = 0; i < gaester_.size(); ++i)
        if (gaester_[i].rolle == rolle && !gaester_[i].udsmidt)
            return int(i);
    return -1;
}

TStemme TSal::Stemme(int id) const
{
    const auto it = stemmer_.find(id);
    return it == stemmer_.end() ? TStemme::Ingen : it->second;
}

std::optional<TDomUdfald> TSal::Udfald(int id) const
{
    // No value means no verdict to show; a default TDomUdfald means there was one but this guest
    // has no vote in it.
    if (!harSidsteDom_)
        return std::nullopt;
    const auto it = udfald_.find(id);
    if (it == udfald_.end())
        return TDomUdfald{};
    return it->second;
}

void TSal::Optael()
{
    enige_ = uenige_ = 0;
    for (const auto& [id, s] : stemmer_)
        (s == TStemme::Enig ? enige_ : uenige_)++;
}

void TSal::Aendret()
{
    if (OnAendring)
        OnAendring();
}

void TSal::Vis(const game::TVist& v, bool svarRigtigt)
{
    const TTelefonVist ny = Projicer(v);
    const bool nytBillede = !(ny == vist_);
    vist_ = ny;
    if (ny.stemmerAabne) {
        // The prompt's key tells three cases apart. After a verdict on prompt A, A again means the
        // verdict was undone and reopens its vote, while B starts a new one with votes and
        // outcomes emptied.
        const QByteArray noegle = BraetNoegle(v);
        if (noegle == aabenNoegle_) {
            // The same prompt again (the control panel changed): the votes stay.
        } else if (!historik_.empty() && historik_.back().noegle == noegle) {
            // The verdict was taken back: the board shows its prompt again.
            const TSalDom d = historik_.back();
            // d is a copy because pop_back destroys the entry that Genaabn still needs.
            historik_.pop_back();
            Genaabn(d);
        } else {
            aabenNoegle_ = noegle;
            stemmer_.clear();
            udfald_.clear();
            harSidsteDom_ = false;
            Optael();
        }
    } else if (StemmerAabne()) {
        // Voting closes: at a verdict (the board now shows the right answer), or because the game
        // ended without one, and then the votes count for nothing.
        if (!v.svarLabel.isEmpty())
            Luk(svarRigtigt);
        else {
            aabenNoegle_.clear();
            stemmer_.clear();
            Optael();
        }
    } else if (!nytBillede) {
        return;
    }
    Aendret();
}

void TSal::VisGendannet(const game::TVist& v)
{
    // The picture is set without going through Vis, so restoring neither closes a vote nor gives
    // points. Restored votes are kept only when the board shows the same open prompt they were
    // cast on.
    vist_ = Projicer(v);
    if (!vist_.stemmerAabne || BraetNoegle(v) != aabenNoegle_) {
        aabenNoegle_.clear();
        stemmer_.clear();
        Optael();
    }
    Aendret();
}

void TSal::Luk(bool svarRigtigt)
{
    TSalDom d;
    d.noegle = aabenNoegle_;
    d.stemmer = stemmer_;
    udfald_.clear();
    for (const auto& [id, s] : stemmer_) {
        // With svarRigtigt false, a Uenig vote gives false == false and earns the point; with
        // true, an Enig vote does.
        const bool rigtig = (s == TStemme::Enig) == svarRigtigt;
        udfald_[id] = {s, rigtig};
        if (rigtig) {
            ++gaester_[std::size_t(id)].point;
            d.vindere.push_back(id);
        }
    }
    // Saved before Optael at the end sets the running counts to zero.
    sidsteEnige_ = enige_;
    sidsteUenige_ = uenige_;
    harSidsteDom_ = true;
    historik_.push_back(std::move(d));
    // Every verdict of the evening could be taken back in principle; the game keeps its own
    // bound, and the room never needs more than both rounds' questions of the games it saw.
    if (historik_.size() > 64)
        historik_.erase(historik_.begin());
    aabenNoegle_.clear();
    stemmer_.clear();
    Optael();
}

void TSal::Genaabn(const TSalDom& d)
{
    // Each winner got one point in Luk and loses it here, thrown out since or not; votes come back
    // only for guests still in the room.
    for (int id : d.vindere)
        if (id >= 0 && id < int(gaester_.size()))
            --gaester_[std::size_t(id)].point;
    aabenNoegle_ = d.noegle;
    stemmer_.clear();
    for (const auto& [id, s] : d.stemmer)
        if (Gaest(id) && !Gaest(id)->udsmidt)
            stemmer_[id] = s;
    udfald_.clear();
    harSidsteDom_ = false;
    Optael();
}

std::vector<TPlacering> TSal::Stilling() const
{
    std::vector<TPlacering> s;
    for (std::size_t i = 0; i < gaester_.size(); ++i)
        if (!gaester_[i].udsmidt)
            s.push_back({int(i), gaester_[i].navn, gaester_[i].point, 0});
    std::sort(s.begin(), s.end(), [](const TPlacering& a, const TPlacering& b) {
        if (a.point != b.point)
            return a.point > b.point;
        return QString::localeAwareCompare(a.navn, b.navn) < 0;
    });
    // Equal points share a place and the next place skips: 5, 3, 3 and 1 points give places 1, 2,
    // 2 and 4. Plads counts to the same numbers without sorting.
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i].plads = (i > 0 && s[i].point == s[i - 1].point) ? s[i - 1].plads : int(i) + 1;
    return s;
}

int TSal::Plads(int id) const
{
    const TGaest* g = Gaest(id);
    if (!g || g->udsmidt)
        return 0;
    // One more than the number of guests with more points.
    int foran = 0;
    for (const TGaest& a : gaester_)
        if (!a.udsmidt && a.point > g->point)
            ++foran;
    return foran + 1;
}

TSalTilstand TSal::Tilstand() const
{
    TSalTilstand t;
    t.kode = Kode;
    t.port = Port;
    t.gaester = gaester_;
    t.aabenNoegle = aabenNoegle_;
    t.stemmer = stemmer_;
    t.historik = historik_;
    return t;
}

void TSal::Gendan(const TSalTilstand& t)
{
    Kode = t.kode;
    Port = t.port;
    gaester_ = t.gaester;
    // The index is not part of TSalTilstand, so it is rebuilt from the positions. The last
    // verdict's outcomes are not saved either, so none is shown after a restore.
    tokenIndeks_.clear();
    for (std::size_t i = 0; i < gaester_.size(); ++i)
        tokenIndeks_.insert(gaester_[i].token, int(i));
    aabenNoegle_ = t.aabenNoegle;
    stemmer_ = t.stemmer;
    historik_ = t.historik;
    udfald_.clear();
    harSidsteDom_ = false;
    Optael();
    Aendret();
}

} // namespace salen
