/*
 * Gathers a quiz, its optional second round and its persons' portraits into a TPakke, and writes a
 * TPakke out into a data folder. SamlPakke checks names, records and sizes while it reads, then
 * has FoersteUlaeselige run the caller's picture check on several threads; the pack reader shares
 * that helper. PortraetKonflikter tells a caller of clashes before it picks the TPortraetValg that
 * Udpak follows. Udpak collects its writes and removals in one TFilSkrivning, and Udfoer has to be
 * the last call on it.
 */
#include "quiz/pakke/quizpakke.h"

#include "platform/core/billedgraense.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/version.h"
#include "quiz/pakke/filskrivning.h"
#include "quiz/pakke/pakkeintern.h"
#include "quiz/portraet.h"
#include "quiz/quizstore.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <thread>

namespace quiz::pakke {

QString ProgramVersion() { return platform::ProgramVersion(); }

namespace intern {

bool HarStyretegn(const QString& s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// Picks the sentence for a refused name. An empty grund must take the first branch, since there is
// then no reason to insert and front() needs a character. Otherwise kanIkkeBruges must still have
// one free marker for the reason.
QString NavnAfvisning(const QString& navn, const QString& ikkeFilnavn, const QString& kanIkkeBruges)
{
    const QString grund = quiz::QuizNavnAfvisning(navn);
    const bool filnavn = grund.isEmpty() || navn.contains(QLatin1Char('/')) || navn.contains(QLatin1Char('\\'))
        || HarStyretegn(navn) || navn == QLatin1String(".") || navn == QLatin1String("..");
    if (filnavn)
        return ikkeFilnavn;
    return kanIkkeBruges.arg(grund.front().toLower() + grund.mid(1));
}

// Returns the index of the first refused picture in pack order, or -1 with fejl left untouched.
// All pictures are judged even after a failure, so the answer doesn't depend on which thread
// finishes first.
qsizetype FoersteUlaeselige(const std::vector<TPortraet>& portraetter, const TBilledTjek& tjek, TBilledFejl& fejl)
{
    const std::size_t n = portraetter.size();
    std::vector<TBilledFejl> dom(n, TBilledFejl::Ulaeselig);
    std::atomic<std::size_t> naeste {0};
    auto arbejd = [&] {
        // Each naeste++ hands an index to one thread only, so the threads write separate elements
        // of dom and need no lock. With n = 3 they get 0, 1 and 2; whoever draws 3 or more stops.
        for (std::size_t i = naeste++; i < n; i = naeste++) {
            // An exception that leaves a thread's function ends the whole program, so it becomes a
            // verdict here.
            try {
                dom[i] = tjek(portraetter[i].Data, portraetter[i].Endelse);
            } catch (...) {
                dom[i] = TBilledFejl::ForStor; // memory ran out while decoding it
            }
        }
    };
    // hardware_concurrency() may return 0, hence the 1u. Nine pictures on four cores give three
    // helpers plus the calling thread; no pictures give no helpers.
    const std::size_t traade = std::min<std::size_t>(n, std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> hjaelpere;
    for (std::size_t t = 1; t < traade; ++t)
        hjaelpere.emplace_back(arbejd);
    arbejd();
    // The joins must come before dom is read, as the helpers may still be writing to it.
    for (std::thread& t : hjaelpere)
        t.join();
    for (std::size_t i = 0; i < n; ++i)
        if (dom[i] != TBilledFejl::Ingen) {
            fejl = dom[i];
            return qsizetype(i);
        }
    return -1;
}

} // namespace intern

using namespace intern;

QStringList TPakke::Personer() const
{
    QStringList out;
    // Seats count from 1. Empty and repeated names stay in the list, so callers filter them.
    for (int i = 1; i <= 9; ++i)
        out << Kb.Personer[i].Str();
    return out;
}

bool PakkeNavnTilladt(const QString& navn)
{
    if (!quiz::GyldigtQuizNavn(navn))
        return false;
    const QChar first = navn.front(), last = navn.back();
    return first != ' ' && first != '.' && last != ' ' && last != '.';
}

bool PersonNavnTilladt(const QString& navn)
{
    return quiz::PersonNavnTilladt(navn);
}

// --- packing -----------------------------------------------------------------------------------

QString PersonDirAf(const QString& quizFil)
{
    // Works on the path alone: /data/Spil/Fest.opt gives /data/Spil, then /data, and so
    // /data/Personer.
    return QFileInfo(QFileInfo(quizFil).absolutePath()).absolutePath() + QStringLiteral("/Personer");
}

TPakke SamlPakke(const QString& quizFil, const QString& personDir, const TBilledTjek& tjek)
{
    const QFileInfo fi(quizFil);
    TPakke p;
    p.Navn = fi.fileName().endsWith(kOpt) ? fi.fileName().chopped(kOpt.size()) : fi.completeBaseName();
    if (!PakkeNavnTilladt(p.Navn))
        Afvis(NavnAfvisning(p.Navn, QStringLiteral("Quizen %1 har et navn, der ikke kan stå i en quizpakke.").arg(Q(p.Navn)),
                            QStringLiteral("Quizen har et navn, der ikke kan stå i en quizpakke: %1.")));
    p.ProgramVersion = ProgramVersion();
    p.Runde1 = platform::ReadWholeFile(quizFil);
    if (!quiz::RecordFromBytes(p.Runde1, p.Kb))
        throw platform::EInOutError(QStringLiteral("Filen \"%1\" er ikke en quizfil: den er for kort.").arg(quizFil));
    const QString fil2 = fi.absoluteDir().filePath(QStringLiteral("Runde2/") + fi.fileName());
    if (platform::FileExists(fil2)) {
        QByteArray r2 = platform::ReadWholeFile(fil2);
        quiz::TNifelt kb2 {};
        if (!quiz::RecordFromBytes(r2, kb2))
            throw platform::EInOutError(QStringLiteral("Filen \"%1\" er ikke en quizfil: den er for kort.").arg(fil2));
        // The second round is parsed only to check it; its raw bytes are what gets packed.
        // Portraits are gathered for the persons of round 1.
        if (const auto navn = quiz::ForbudtPersonNavn(kb2))
            Afvis(QStringLiteral("Personen %1 har et navn, der ikke kan være et filnavn.").arg(Q(*navn)));
        p.Runde2 = std::move(r2);
    }
    // Starts with both rounds, so that kMaksIalt bounds the whole pack and not just the portraits.
    std::int64_t ialt = p.Runde1.size() + (p.Runde2 ? p.Runde2->size() : 0);
    QSet<QString> taget;
    for (const QString& person : p.Personer()) {
        if (person.isEmpty() || taget.contains(person))
            continue;
        taget.insert(person);
        if (!PersonNavnTilladt(person))
            Afvis(QStringLiteral("Personen %1 har et navn, der ikke kan være et filnavn.").arg(Q(person)));
        const QString fil = quiz::PortraetFil(personDir, person);
        if (!platform::FileExists(fil))
            Afvis(QStringLiteral("Personen %1 har intet billede i mappen %2.").arg(Q(person), Q(personDir)));
        // Asked before the file is read, so an oversized picture is never loaded.
        if (QFileInfo(fil).size() > kMaksPost)
            Afvis(QStringLiteral("Billedet %1 fylder over %2 MB.").arg(Q(fil), MB(kMaksPost)));
        TPortraet portraet {person, QFileInfo(fil).suffix(), platform::ReadWholeFile(fil)};
        ialt += portraet.Data.size();
        if (ialt > kMaksIalt)
            Afvis(QStringLiteral("Quizen og dens billeder fylder over %1 MB.").arg(MB(kMaksIalt)));
        p.Portraetter.push_back(std::move(portraet));
    }
    TBilledFejl fejl = TBilledFejl::Ingen;
    if (const qsizetype i = FoersteUlaeselige(p.Portraetter, tjek, fejl); i >= 0) {
        const QString fil = Q(personDir + QLatin1Char('/') + p.Portraetter[std::size_t(i)].Filnavn());
        if (fejl == TBilledFejl::ForStor)
            Afvis(QStringLiteral("Billedet %1 er for stort til at blive vist: et billede må have %2.")
                      .arg(fil, platform::BilledGraenseTekst()));
        Afvis(QStringLiteral("Billedet %1 kan ikke læses som et billede.").arg(fil));
    }
    return p;
}

// --- writing into a data folder ----------------------------------------------------------------

bool QuizFindes(const QString& dataDir, const QString& navn)
{
    quiz::QuizStore store;
    store.spilDir = dataDir + QStringLiteral("/Spil");
    // The list catches "fest" against "Fest"; the second test asks the disk for the exact file, in
    // case the list leaves it out.
    return store.LoadFromDir().contains(navn, Qt::CaseInsensitive)
        || QFileInfo(store.spilDir + QLatin1Char('/') + navn + kOpt).exists();
}

std::vector<TPortraet> PortraetKonflikter(const TPakke& p, const QString& dataDir)
{
    const QString personDir = dataDir + QStringLiteral("/Personer");
    std::vector<TPortraet> out;
    for (const TPortraet& portraet : p.Portraetter) {
        const QString fil = quiz::PortraetFil(personDir, portraet.Person);
        // Compares with the file PortraetFil picks, as Udpak does, so both agree on what clashes.
        // Equal bytes are no clash even under another extension.
        if (QFileInfo(fil).isFile() && platform::ReadWholeFile(fil) != portraet.Data)
            out.push_back(portraet);
    }
    return out;
}

TUdpakning Udpak(const TPakke& p, const QString& dataDir, const QString& navn, TPortraetValg valg)
{
    if (!PakkeNavnTilladt(navn))
        throw platform::EInOutError(QStringLiteral("En quiz kan ikke hedde \"%1\".").arg(navn));
    if (QuizFindes(dataDir, navn))
        throw platform::EInOutError(QStringLiteral("Der findes allerede en quiz med navnet \"%1\".").arg(navn));
    const QString personDir = dataDir + QStringLiteral("/Personer");
    TFilSkrivning skrivning;
    TUdpakning u;
    // Pairs each write with its entry in Skrevet, so the report can't drift from what was handed
    // over.
    auto skriv = [&](const QString& rel, const QByteArray& data) {
        skrivning.Skriv(dataDir + QLatin1Char('/') + rel, data);
        u.Skrevet << rel;
    };
    skriv(kSpil + navn + kOpt, p.Runde1);
    if (p.Runde2)
        skriv(kRunde2 + navn + kOpt, *p.Runde2);
    for (const TPortraet& portraet : p.Portraetter) {
        const QString vist = quiz::PortraetFil(personDir, portraet.Person);
        if (QFileInfo(vist).isFile()) {
            // Identical portraits end up in neither Skrevet nor Beholdt.
            if (platform::ReadWholeFile(vist) == portraet.Data)
                continue;
            if (valg == TPortraetValg::BeholdMine) {
                u.Beholdt << portraet.Person;
                continue;
            }
            // The pack's portrait replaces the person's own: those the board would show first go.
            for (const QString& endelse : quiz::PortraetEndelser()) {
                // Stops at the pack's own extension: later ones can't hide it. Were the order bmp,
                // jpg, jpeg, png and the pack's portrait a jpeg, bmp and jpg would go and png
                // would stay.
                if (endelse == portraet.Endelse)
                    break;
                const QString foer = personDir + QLatin1Char('/') + portraet.Person + QLatin1Char('.') + endelse;
                if (QFileInfo(foer).isFile())
                    skrivning.Fjern(foer);
            }
        }
        skriv(kPersoner + portraet.Filnavn(), portraet.Data);
    }
    skrivning.Udfoer();
    return u;
}

} // namespace quiz::pakke
