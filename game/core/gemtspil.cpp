#include "game/core/gemtspil.h"

#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "quiz/portraet.h"
#include "quiz/quizstore.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace game {

namespace {

const QByteArray kHoved = QByteArrayLiteral("Nifelt spiltilstand\n");
// Version 1 held the game as it stands; version 2 adds the verdicts that can be taken back;
// version 3 the board waiting with the first round won, and the line that won it.
constexpr quint32 kVersion = 3;
constexpr int kDigestLaengde = 32; // SHA-256
// Bounds no real game comes near; a file beyond them is not one of ours.
constexpr int kMaksLinjer = 1000;
constexpr int kMaksTekst = 4096;
constexpr int kMaksPoint = 1000000;
constexpr int kMaksInterval = 60000;

QDataStream& operator<<(QDataStream& out, const TVist& v)
{
    out << v.spilInfo1 << v.spilInfo2 << v.pointLabel << v.svarLabel << v.infoMemo;
    for (int nr = 2; nr <= 5; ++nr)
        out << v.braetCeller[std::size_t(nr)];
    for (int n = 1; n <= 9; ++n)
        out << qint32(v.mark[std::size_t(n)]);
    for (int nr = 2; nr <= 5; ++nr)
        out << v.panelCeller[std::size_t(nr)];
    for (int n = 1; n <= 9; ++n)
        out << v.mirror[std::size_t(n)];
    out << v.panelSpm << v.panelSvar << v.domAktiv;
    out << v.overskrift << v.spm << v.svar << v.prompt;
    for (const QString& s : v.svarmuligheder)
        out << s;
    out << v.portraet << v.spmVist;
    return out;
}

QDataStream& operator>>(QDataStream& in, TVist& v)
{
    in >> v.spilInfo1 >> v.spilInfo2 >> v.pointLabel >> v.svarLabel >> v.infoMemo;
    for (int nr = 2; nr <= 5; ++nr)
        in >> v.braetCeller[std::size_t(nr)];
    for (int n = 1; n <= 9; ++n) {
        qint32 m = 0;
        in >> m;
        v.mark[std::size_t(n)] = m;
    }
    for (int nr = 2; nr <= 5; ++nr)
        in >> v.panelCeller[std::size_t(nr)];
    for (int n = 1; n <= 9; ++n)
        in >> v.mirror[std::size_t(n)];
    in >> v.panelSpm >> v.panelSvar >> v.domAktiv;
    in >> v.overskrift >> v.spm >> v.svar >> v.prompt;
    for (QString& s : v.svarmuligheder)
        in >> s;
    in >> v.portraet >> v.spmVist;
    return in;
}

QDataStream& operator<<(QDataStream& out, const TSpil& s)
{
    for (bool b : s.SpmAnvendt)
        out << b;
    for (bool b : s.KSvarAnvendt)
        out << b;
    for (int i = 1; i <= 2; ++i)
        out << QByteArray(s.Spiller[i].Bytes().data(), qsizetype(s.Spiller[i].Length()));
    for (int i = 1; i <= 2; ++i)
        out << qint32(s.Point[i]);
    for (std::uint8_t f : s.FeltValue)
        out << quint8(f);
    out << quint8(s.FeltNummer) << quint8(s.feltPoint) << quint8(s.Tur) << quint8(s.spmNummer) << quint8(s.svarNo);
    return out;
}

// Reads what operator<< wrote; false for a name longer than its capacity.
bool Laes(QDataStream& in, TSpil& s)
{
    for (bool& b : s.SpmAnvendt)
        in >> b;
    for (bool& b : s.KSvarAnvendt)
        in >> b;
    bool ok = true;
    for (int i = 1; i <= 2; ++i) {
        QByteArray navn;
        in >> navn;
        if (navn.size() > qsizetype(quiz::TShortString<16>::Capacity))
            ok = false;
        s.Spiller[i].SetBytes(std::string_view(navn.constData(), std::size_t(navn.size())));
    }
    for (int i = 1; i <= 2; ++i) {
        qint32 p = 0;
        in >> p;
        s.Point[i] = p;
    }
    for (std::uint8_t& f : s.FeltValue) {
        quint8 v = 0;
        in >> v;
        f = v;
    }
    quint8 feltNummer = 0, feltPoint = 0, tur = 0, spmNummer = 0, svarNo = 0;
    in >> feltNummer >> feltPoint >> tur >> spmNummer >> svarNo;
    s.FeltNummer = feltNummer;
    s.feltPoint = feltPoint;
    s.Tur = tur;
    s.spmNummer = spmNummer;
    s.svarNo = svarNo;
    return ok;
}

bool Mellem(qint64 v, qint64 lav, qint64 hoej) { return v >= lav && v <= hoej; }

bool KortTekst(const QString& s) { return s.size() <= kMaksTekst; }

// A plain file name: no folder in it, and neither "." nor "..".
bool RentFilnavn(const QString& navn)
{
    return !navn.contains(QLatin1Char('/')) && !navn.contains(QLatin1Char('\\')) && navn != QLatin1String(".")
        && navn != QLatin1String("..") && !navn.contains(QChar(0));
}

// The numbers and texts of one moment of a game, each within what a game can have.
bool Gyldig(const TSpilTilstand& t)
{
    const TSpil& s = t.Spil;
    if (!t.quizOn || !quiz::GyldigtKbFilnavn(t.KbFilnavn) || !quiz::quizKontrol(t.Kb) || quiz::ForbudtPersonNavn(t.Kb))
        return false;
    if (!Mellem(t.Kb.Runde, 1, 2) || quiz::ErRunde2Navn(t.KbFilnavn) != (t.Kb.Runde == 2))
        return false;
    if (!Mellem(s.Tur, 1, 2) || s.feltPoint != 4 || !Mellem(s.FeltNummer, 0, 9) || !Mellem(s.spmNummer, 0, 12)
        || !Mellem(s.svarNo, 0, 3))
        return false;
    for (int i = 1; i <= 2; ++i)
        if (!Mellem(s.Point[i], 0, kMaksPoint))
            return false;
    for (std::uint8_t f : s.FeltValue)
        if (f > 3)
            return false;
    if (!Mellem(t.timerCount, 0, 3) || !Mellem(t.spmInterval, 0, kMaksInterval) || !KortTekst(t.rigtigeSvar))
        return false;
    const TVist& v = t.vist;
    for (int n = 1; n <= 9; ++n)
        if (!Mellem(v.mark[std::size_t(n)], 0, 2))
            return false;
    for (int n : v.stribe)
        if (!Mellem(n, 0, 9))
            return false;
    if (v.infoMemo.size() > kMaksLinjer || !RentFilnavn(v.portraet))
        return false;
    const QString* tekster[] = {&v.spilInfo1, &v.spilInfo2, &v.pointLabel, &v.svarLabel, &v.panelSpm, &v.panelSvar,
                                &v.overskrift, &v.spm, &v.svar, &v.prompt, &v.portraet};
    for (const QString* tekst : tekster)
        if (!KortTekst(*tekst))
            return false;
    const auto kort = [](const auto& liste) { return std::all_of(liste.begin(), liste.end(), KortTekst); };
    return kort(v.infoMemo) && kort(v.braetCeller) && kort(v.panelCeller) && kort(v.mirror) && kort(v.svarmuligheder);
}

// A turn under way, from the question shown to the verdict pending: it has its person on a free
// square and its question, one of the round's asked ones.
bool TurIGang(const TSpil& s)
{
    return Mellem(s.FeltNummer, 1, 9) && Mellem(s.spmNummer, 1, 12) && s.SpmAnvendt[s.spmNummer]
        && s.FeltValue[s.FeltNummer] == 0;
}

// What one moment says of itself agrees: a pending verdict and a running question each need
// their turn, and the announcement, the question and the verdict come one after another.
bool Sammenhaengende(const TSpilTilstand& t)
{
    const TSpil& s = t.Spil;
    if (int(t.venterDom) + int(t.spmKoerer) + int(t.annoncering) > 1)
        return false;
    if (t.venterDom && !(TurIGang(s) && Mellem(s.svarNo, 1, 3) && t.timerCount == 3))
        return false;
    if (t.spmKoerer && !(TurIGang(s) && Mellem(t.timerCount, 0, 2) && t.spmInterval > 0))
        return false;
    // The person's answer is drawn when the second phase ends.
    if (t.spmKoerer && t.timerCount == 2 && !Mellem(s.svarNo, 1, 3))
        return false;
    // Waiting for the second round: the first round is over, no question or announcement runs.
    if (t.venterRunde2 && (t.Kb.Runde != 1 || t.venterDom || t.spmKoerer || t.annoncering))
        return false;
    return true;
}

} // namespace

bool SpilTilstandGyldig(const TSpilTilstand& t)
{
    if (!Gyldig(t) || !Sammenhaengende(t) || t.Historik.size() > std::size_t(kMaksFortrydelser))
        return false;
    const QByteArray kb = quiz::RecordToBytes(t.Kb);
    bool runde2 = false;
    for (const TSpilTilstand& h : t.Historik) {
        if (!h.Historik.empty() || !Gyldig(h) || !Sammenhaengende(h))
            return false;
        // A verdict of the same game: its quiz, in this round with this round's record, or in the
        // first round before the second; never back from the second round to the first.
        if (quiz::QuizNavnAf(h.KbFilnavn) != quiz::QuizNavnAf(t.KbFilnavn))
            return false;
        if (h.KbFilnavn == t.KbFilnavn) {
            if (quiz::RecordToBytes(h.Kb) != kb)
                return false;
            runde2 = runde2 || h.Kb.Runde == 2;
        } else if (h.Kb.Runde != 1 || t.Kb.Runde != 2 || runde2) {
            return false;
        }
    }
    return true;
}

namespace {

// The name the host knows the quiz by, with the round when it is the second.
QString QuizNavn(const QString& kbFilnavn)
{
    if (quiz::ErRunde2Navn(kbFilnavn))
        return QStringLiteral("\"%1\" (runde 2)").arg(quiz::QuizNavnAf(kbFilnavn));
    return QStringLiteral("\"%1\"").arg(kbFilnavn);
}

// What an interrupted write leaves behind: "." + the file's name + "." + six letters or digits.
void FjernEfterladte(const QString& optDir)
{
    static const QRegularExpression efterladt(QStringLiteral("^\\.%1\\.[A-Za-z0-9]{6}$")
                                                  .arg(QRegularExpression::escape(kSpilTilstandFil)));
    for (const auto& rec : platform::FindFiles(optDir, QStringLiteral(".*"))) {
        if (rec.IsFolder || !efterladt.match(rec.Name).hasMatch())
            continue;
        const QFileInfo fil(optDir + QLatin1Char('/') + rec.Name);
        if (fil.isFile() && !fil.isSymLink())
            QFile::remove(fil.filePath());
    }
}

// The moment of the game after its quiz: the rules' state, the turn and what the windows show.
void SkrivForloeb(QDataStream& out, const TSpilTilstand& t)
{
    out << t.Spil;
    out << t.quizOn << t.rigtigeSvar << qint32(t.timerCount) << t.venterDom << t.annoncering << t.spmKoerer
        << qint32(t.spmInterval);
    out << t.vist;
    out << t.venterRunde2;
    for (int n : t.vist.stribe)
        out << qint32(n);
}

// Reads what SkrivForloeb wrote in a file of the given version; false for a name longer than its
// capacity.
bool LaesForloeb(QDataStream& in, TSpilTilstand& t, quint32 version)
{
    const bool navneOk = Laes(in, t.Spil);
    qint32 timerCount = 0, interval = 0;
    in >> t.quizOn >> t.rigtigeSvar >> timerCount >> t.venterDom >> t.annoncering >> t.spmKoerer >> interval;
    t.timerCount = timerCount;
    t.spmInterval = interval;
    in >> t.vist;
    if (version >= 3) {
        in >> t.venterRunde2;
        for (int& n : t.vist.stribe) {
            qint32 felt = 0;
            in >> felt;
            n = felt;
        }
    }
    // Not kept, as it follows: the board shows the quiz's name, and the right answer on the
    // control panel is empty whenever a game is kept (it is shown on request after a verdict).
    t.vist.quiznavn = t.KbFilnavn;
    t.vist.panelRigtigt.clear();
    AfledVist(t.Spil, t.quizOn, t.venterRunde2, t.vist);
    return navneOk;
}

bool LaesKb(QDataStream& in, quiz::TNifelt& kb)
{
    QByteArray bytes;
    in >> bytes;
    return bytes.size() == qsizetype(quiz::kNifeltSize) && quiz::RecordFromBytes(bytes, kb);
}

} // namespace

QString SpilTilstandSti(const QString& optDir)
{
    return optDir + QLatin1Char('/') + kSpilTilstandFil;
}

QByteArray SkrivSpilTilstand(const TSpilTilstand& t)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out.writeRawData(kHoved.constData(), int(kHoved.size()));
        out << kVersion;
        out << t.KbFilnavn << quiz::RecordToBytes(t.Kb);
        SkrivForloeb(out, t);
        // The verdicts before: a quiz record only where it is not the game's own (the first
        // round's, behind a second round).
        const qsizetype fra = std::max<qsizetype>(0, qsizetype(t.Historik.size()) - kMaksFortrydelser);
        out << quint32(qsizetype(t.Historik.size()) - fra);
        for (auto h = t.Historik.begin() + fra; h != t.Historik.end(); ++h) {
            const bool egenKb = quiz::RecordToBytes(h->Kb) != quiz::RecordToBytes(t.Kb);
            out << h->KbFilnavn << egenKb;
            if (egenKb)
                out << quiz::RecordToBytes(h->Kb);
            SkrivForloeb(out, *h);
        }
    }
    bytes += QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    return bytes;
}

std::optional<TSpilTilstand> LaesSpilTilstand(const QByteArray& bytes)
{
    if (bytes.size() < kHoved.size() + kDigestLaengde || !bytes.startsWith(kHoved))
        return std::nullopt;
    const QByteArray indhold = bytes.left(bytes.size() - kDigestLaengde);
    if (QCryptographicHash::hash(indhold, QCryptographicHash::Sha256) != bytes.right(kDigestLaengde))
        return std::nullopt;

    QDataStream in(indhold);
    in.setVersion(QDataStream::Qt_6_0);
    in.skipRawData(int(kHoved.size()));
    quint32 version = 0;
    in >> version;
    if (version < 1 || version > kVersion)
        return std::nullopt;
    TSpilTilstand t;
    in >> t.KbFilnavn;
    if (!LaesKb(in, t.Kb) || !LaesForloeb(in, t, version) || in.status() != QDataStream::Ok)
        return std::nullopt;
    if (version >= 2) {
        quint32 antal = 0;
        in >> antal;
        if (antal > quint32(kMaksFortrydelser))
            return std::nullopt;
        for (quint32 i = 0; i < antal; ++i) {
            TSpilTilstand h;
            bool egenKb = false;
            in >> h.KbFilnavn >> egenKb;
            if (!egenKb)
                h.Kb = t.Kb;
            else if (!LaesKb(in, h.Kb))
                return std::nullopt;
            if (!LaesForloeb(in, h, version) || in.status() != QDataStream::Ok)
                return std::nullopt;
            t.Historik.push_back(std::move(h));
        }
    }
    if (in.status() != QDataStream::Ok || !in.atEnd() || !SpilTilstandGyldig(t))
        return std::nullopt;
    return t;
}

QStringList GenfindPortraetter(TSpilTilstand& t, const QString& personDir)
{
    QStringList mangler;
    auto find = [&](QString& portraet) {
        if (portraet.isEmpty() || QFileInfo(personDir + QLatin1Char('/') + portraet).isFile())
            return;
        const qsizetype punktum = portraet.lastIndexOf(QLatin1Char('.'));
        const QString person = punktum > 0 ? portraet.left(punktum) : portraet;
        const QString fil = quiz::PortraetFil(personDir, person);
        if (QFileInfo(fil).isFile()) {
            portraet = QFileInfo(fil).fileName();
            return;
        }
        portraet.clear();
        if (!mangler.contains(person))
            mangler << person;
    };
    find(t.vist.portraet);
    for (TSpilTilstand& h : t.Historik)
        find(h.vist.portraet);
    return mangler;
}

void GemSpilTilstand(const QString& optDir, const TSpilTilstand& t)
{
    platform::WriteWholeFileAtomic(SpilTilstandSti(optDir), SkrivSpilTilstand(t));
}

void FjernSpilTilstand(const QString& optDir)
{
    const QString sti = SpilTilstandSti(optDir);
    if (QFileInfo::exists(sti) && !QFile::remove(sti))
        throw platform::EInOutError(QStringLiteral("Filen \"%1\" kan ikke slettes.").arg(sti));
}

TGemtSpil FindGemtSpil(const QString& optDir, const QString& spilDir)
{
    FjernEfterladte(optDir);
    TGemtSpil fund;
    const QString sti = SpilTilstandSti(optDir);
    if (!platform::FileExists(sti))
        return fund;

    fund.Art = TGemtSpil::TArt::Afvist;
    std::optional<TSpilTilstand> t;
    try {
        t = LaesSpilTilstand(platform::ReadWholeFile(sti, kStoersteSpilTilstand));
    } catch (const std::exception&) {
    }
    if (!t) {
        fund.Tekst = QStringLiteral("Et afbrudt spil kan ikke genoptages:\rfilen med spillets tilstand er beskadiget.");
        return fund;
    }

    quiz::QuizStore quizFil;
    quizFil.spilDir = spilDir;
    quizFil.KbFilnavn = t->KbFilnavn;
    const QString navn = QuizNavn(t->KbFilnavn);
    if (!quizFil.QuizFilFindes()) {
        fund.Tekst = QStringLiteral("Det afbrudte spil med quizen %1 kan ikke genoptages:\rquizfilen findes ikke længere.").arg(navn);
        return fund;
    }
    // The round played, and the first round behind the verdicts of it that can be taken back.
    bool uaendret = false;
    try {
        quiz::TNifelt kb{};
        quiz::LaesQuizFil(quizFil.QuizFil(), kb);
        uaendret = quiz::RecordToBytes(kb) == quiz::RecordToBytes(t->Kb);
        for (const TSpilTilstand& h : t->Historik) {
            if (!uaendret || h.KbFilnavn == t->KbFilnavn)
                continue;
            quizFil.KbFilnavn = h.KbFilnavn;
            quiz::LaesQuizFil(quizFil.QuizFil(), kb);
            uaendret = quiz::RecordToBytes(kb) == quiz::RecordToBytes(h.Kb);
        }
    } catch (const std::exception&) {
        uaendret = false;
    }
    if (!uaendret) {
        fund.Tekst = QStringLiteral("Det afbrudte spil med quizen %1 kan ikke genoptages:\rquizen er ændret, siden spillet blev afbrudt.").arg(navn);
        return fund;
    }

    fund.Art = TGemtSpil::TArt::Tilbud;
    const TSpil& s = t->Spil;
    fund.Tekst = QStringLiteral("Et spil blev ikke spillet færdigt, sidst Nifelt kørte.\r\rQuiz: %1\r%2: %3 point\r%4: %5 point\r\rVil du fortsætte spillet?")
                     .arg(navn, s.Spiller[1].Str(), QString::number(s.Point[1]), s.Spiller[2].Str(),
                          QString::number(s.Point[2]));
    fund.Tilstand = std::move(*t);
    return fund;
}

} // namespace game
