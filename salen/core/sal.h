#pragma once
// The room: the guests who joined from their phones, the votes on the question on the board, the
// room's standings through the evening, and the verdicts that can be taken back. The room is
// shown the board's picture after every step of the game, like the windows are; voting opens
// when the board shows the prompt and closes at the verdict. A guest who voted "Enig" on a right
// answer, or "Uenig" on a wrong one, judged right and gets one point.
//
// A guest is known by a token of 128 random bits, so a phone that reconnects keeps its name and
// points. Every guest has a role: a guest, or one of the two contestants, whose role stays with
// the guest through a lost connection until the host gives it back to the keys.

#include "game/core/visninger.h"
#include "salen/core/roller.h"
#include "salen/core/telefonvist.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <array>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace salen {

enum class TStemme { Ingen, Enig, Uenig };

struct TGaest {
    QString navn;
    QByteArray token; // 16 random bytes
    TRolle rolle = TRolle::Gaest;
    int point = 0;
    bool udsmidt = false; // put out by the host; the name stays refused
    bool operator==(const TGaest&) const = default;
};

// The outcome of a guest's vote at the last verdict.
struct TDomUdfald {
    TStemme stemme = TStemme::Ingen;
    bool rigtig = false;
};

// A verdict that can be taken back: the board's picture at the prompt, the votes then, and who got
// a point.
struct TSalDom {
    QByteArray noegle;
    std::map<int, TStemme> stemmer;
    std::vector<int> vindere;
    bool operator==(const TSalDom&) const = default;
};

// The room as it stands, to keep it on disk and bring it back.
struct TSalTilstand {
    QString kode;
    quint16 port = 0;
    std::vector<TGaest> gaester;
    QByteArray aabenNoegle; // the prompt on the board while voting is open; empty when closed
    std::map<int, TStemme> stemmer;
    std::vector<TSalDom> historik;
    bool operator==(const TSalTilstand&) const = default;
};

// A place in the standings.
struct TPlacering {
    int id = -1;
    QString navn;
    int point = 0;
    int plads = 0; // 1 for the most points; guests with the same points share a place
};

class TSal {
public:
    // A guest's token; the system's random source unless a test gives its own.
    using TTokenKilde = std::function<QByteArray()>;
    explicit TSal(TTokenKilde tokens = {});

    enum class TDeltag {
        Ok,
        Igen, // the token was known: the guest is back with name and points
        Ugyldigt, // the name has characters a name cannot have, or is empty or too long
        Optaget, // another guest has the name
        Udelukket, // the host put the name out
        Fuld, // the room is full
    };
    struct TDeltagSvar {
        TDeltag svar = TDeltag::Ugyldigt;
        int id = -1;
    };
    // A phone joins with a name, or comes back with its token (the name is then the one it had).
    TDeltagSvar Deltag(const QString& navn, const QByteArray& token = {});
    // The Danish text a phone shows for a refused join; empty for Ok and Igen.
    static QString Tekst(TDeltag d);

    // Guest id votes; false when voting is closed or id is not in the room.
    bool Stem(int id, TStemme stemme);
    // The host puts guest id out: the guest and the name stay out for the rest of the evening.
    // A contestant's role goes back to the host's keys.
    void SmidUd(int id);
    // Guest id gets a contestant's role (the guest who had it is a guest again), or, with
    // TRolle::Gaest, is a guest again. False when id is not in the room or rolle is the host's.
    bool GivRolle(int id, TRolle rolle);
    // The guest with a contestant's role, or -1 when the host's keys have it.
    int Holder(TRolle rolle) const;

    // The board showed v. svarRigtigt: the person's answer was the right one (it matters only at
    // a verdict).
    void Vis(const game::TVist& v, bool svarRigtigt);
    // The board was put back to a kept game and shows v: the votes stay open only when it shows
    // the very prompt they were given on; nothing is judged.
    void VisGendannet(const game::TVist& v);
    // Runs after every change a phone or the board could see (votes, guests, points, the picture).
    std::function<void()> OnAendring;

    // --- reading the room ---
    bool StemmerAabne() const { return !aabenNoegle_.isEmpty(); }
    const TTelefonVist& Vist() const { return vist_; }
    const TGaest* Gaest(int id) const;
    std::optional<int> FindToken(const QByteArray& token) const;
    TStemme Stemme(int id) const;
    // What the guest's vote came to at the last verdict (nothing after a new question opened).
    std::optional<TDomUdfald> Udfald(int id) const;
    int AntalGaester() const; // guests in the room (not put out)
    int AntalStemmer() const { return int(stemmer_.size()); }
    int Enige() const { return enige_; }
    int Uenige() const { return uenige_; }
    // The tally of the last verdict ("Enige" and "Uenige" at its close).
    int SidsteEnige() const { return sidsteEnige_; }
    int SidsteUenige() const { return sidsteUenige_; }
    bool HarSidsteDom() const { return harSidsteDom_; }
    // Every guest in the room, the most points first, then by name.
    std::vector<TPlacering> Stilling() const;
    int Plads(int id) const;
    const std::vector<TGaest>& Gaester() const { return gaester_; }
    // The number of guests ever joined, put out included (ids run 0..GaestIder()-1).
    int GaestIder() const { return int(gaester_.size()); }

    // The persons on the nine squares of the quiz being played, shown on the contestants'
    // phones; whose turn the board marks (Gaest for none); and which role plays seat 1 and seat 2
    // of the board (the coin decides, so a contestant's seat is not their role's number). The
    // program keeps them current.
    std::array<QString, 9> Personer{};
    TRolle Tur = TRolle::Gaest;
    std::array<TRolle, 2> Saeder{TRolle::Gaest, TRolle::Gaest};

    // --- kept and brought back ---
    QString Kode;
    quint16 Port = 0;
    TSalTilstand Tilstand() const;
    void Gendan(const TSalTilstand& t);

    // A name as a guest types it: spaces at the ends dropped and runs of spaces made one.
    static QString RensNavn(const QString& navn);
    static bool GyldigtNavn(const QString& navn);
    // A new room code: four letters that cannot be mistaken for one another or for digits.
    static QString NyKode(const std::function<int(int)>& tal);
    static QByteArray NytToken();

private:
    void Aendret();
    void Optael();
    void Luk(bool svarRigtigt); // the verdict: points given, the tally kept
    void Genaabn(const TSalDom& d);
    std::optional<int> FindNavn(const QString& navn) const;

    TTokenKilde tokens_;
    std::vector<TGaest> gaester_;
    QHash<QByteArray, int> tokenIndeks_;
    TTelefonVist vist_;
    QByteArray aabenNoegle_;
    std::map<int, TStemme> stemmer_;
    int enige_ = 0, uenige_ = 0;
    std::vector<TSalDom> historik_;
    std::map<int, TDomUdfald> udfald_;
    bool harSidsteDom_ = false;
    int sidsteEnige_ = 0, sidsteUenige_ = 0;
};

// The room's code letters: no I, L, O, Q, S, Z, B, G (1, 0, 5, 2, 8, 6).
inline constexpr char kKodeBogstaver[] = "ACDEFHJKMNPRTUVWXY";

} // namespace salen
