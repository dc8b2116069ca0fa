#include "quiz/pakke/quizpakke.h"

#include "platform/core/billedgraense.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/version.h"
#include "quiz/pakke/filskrivning.h"
#include "quiz/portraet.h"
#include "quiz/quizstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <zip.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <sys/stat.h>

namespace quiz::pakke {

QString ProgramVersion() { return platform::ProgramVersion(); }

namespace {

const QString kSpil = QStringLiteral("Spil/");
const QString kRunde2 = QStringLiteral("Spil/Runde2/");
const QString kPersoner = QStringLiteral("Personer/");
const QString kOpt = QStringLiteral(".opt");

QString Q(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

[[noreturn]] void Afvis(const QString& s) { throw EAfvist(s); }

QString MB(std::int64_t bytes) { return QString::number(bytes / (1024 * 1024)); }

bool HarStyretegn(const QString& s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// The refusal of a quiz name a pack cannot hold: for a name that cannot be a file name the
// sentence given; for one that could but hides or misleads (invisible or direction-changing
// characters, accents alone) or is too long, why.
QString NavnAfvisning(const QString& navn, const QString& ikkeFilnavn, const QString& kanIkkeBruges)
{
    const QString grund = quiz::QuizNavnAfvisning(navn);
    const bool filnavn = grund.isEmpty() || navn.contains(QLatin1Char('/')) || navn.contains(QLatin1Char('\\'))
        || HarStyretegn(navn) || navn == QLatin1String(".") || navn == QLatin1String("..");
    if (filnavn)
        return ikkeFilnavn;
    return kanIkkeBruges.arg(grund.front().toLower() + grund.mid(1));
}

// Pictures that are compressed already gain nothing from deflating.
bool Komprimeret(const QString& endelse) { return endelse != QLatin1String("bmp"); }

// Checks every portrait, on as many threads as the machine has cores (decoding a large photo is the
// bulk of the work of packing and unpacking); gives the index of the first that fails, or -1,
// and why it fails.
qsizetype FoersteUlaeselige(const std::vector<TPortraet>& portraetter, const TBilledTjek& tjek, TBilledFejl& fejl)
{
    const std::size_t n = portraetter.size();
    std::vector<TBilledFejl> dom(n, TBilledFejl::Ulaeselig);
    std::atomic<std::size_t> naeste {0};
    auto arbejd = [&] {
        for (std::size_t i = naeste++; i < n; i = naeste++) {
            try {
                dom[i] = tjek(portraetter[i].Data, portraetter[i].Endelse);
            } catch (...) {
                dom[i] = TBilledFejl::ForStor; // memory ran out while decoding it
            }
        }
    };
    const std::size_t traade = std::min<std::size_t>(n, std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> hjaelpere;
    for (std::size_t t = 1; t < traade; ++t)
        hjaelpere.emplace_back(arbejd);
    arbejd();
    for (std::thread& t : hjaelpere)
        t.join();
    for (std::size_t i = 0; i < n; ++i)
        if (dom[i] != TBilledFejl::Ingen) {
            fejl = dom[i];
            return qsizetype(i);
        }
    return -1;
}

// libzip's error in Danish (its own words are English), with the system's reason when it has one.
QString ZipGrund(const zip_error_t* e)
{
    QString grund;
    switch (zip_error_code_zip(e)) {
    case ZIP_ER_MULTIDISK: grund = QStringLiteral("zip-arkiver i flere dele kan ikke læses"); break;
    case ZIP_ER_RENAME: grund = QStringLiteral("den midlertidige fil kan ikke omdøbes"); break;
    case ZIP_ER_CLOSE: grund = QStringLiteral("arkivet kan ikke lukkes"); break;
    case ZIP_ER_SEEK: grund = QStringLiteral("der kan ikke søges i filen"); break;
    case ZIP_ER_READ: grund = QStringLiteral("læsefejl"); break;
    case ZIP_ER_WRITE: grund = QStringLiteral("skrivefejl"); break;
    case ZIP_ER_CRC: grund = QStringLiteral("kontrolsummen (CRC) passer ikke"); break;
    case ZIP_ER_NOENT: grund = QStringLiteral("filen findes ikke"); break;
    case ZIP_ER_EXISTS: grund = QStringLiteral("filen findes allerede"); break;
    case ZIP_ER_OPEN: grund = QStringLiteral("filen kan ikke åbnes"); break;
    case ZIP_ER_TMPOPEN: grund = QStringLiteral("der kan ikke oprettes en midlertidig fil"); break;
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA: grund = QStringLiteral("de pakkede data er beskadigede"); break;
    case ZIP_ER_MEMORY: grund = QStringLiteral("der er ikke hukommelse nok"); break;
    case ZIP_ER_COMPNOTSUPP: grund = QStringLiteral("posten er pakket på en måde, der ikke kan læses"); break;
    case ZIP_ER_EOF: grund = QStringLiteral("filen slutter for tidligt"); break;
    case ZIP_ER_NOZIP: grund = QStringLiteral("det er ikke et zip-arkiv"); break;
    case ZIP_ER_INCONS: grund = QStringLiteral("zip-arkivet hænger ikke sammen"); break;
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD: grund = QStringLiteral("posten er krypteret"); break;
    case ZIP_ER_OPNOTSUPP: grund = QStringLiteral("handlingen kan ikke udføres på dette arkiv"); break;
    default: grund = QStringLiteral("fejl nummer %1 i zip-arkivet").arg(zip_error_code_zip(e)); break;
    }
    if (zip_error_system_type(e) == ZIP_ET_SYS && zip_error_code_system(e) != 0)
        grund += QStringLiteral(" (%1)").arg(platform::FejlTekst(zip_error_code_system(e)).toLower());
    return grund;
}

struct TZipLuk {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using TZip = std::unique_ptr<zip_t, TZipLuk>;

} // namespace

QStringList TPakke::Personer() const
{
    QStringList out;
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
        if (const auto navn = quiz::ForbudtPersonNavn(kb2))
            Afvis(QStringLiteral("Personen %1 har et navn, der ikke kan være et filnavn.").arg(Q(*navn)));
        p.Runde2 = std::move(r2);
    }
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

namespace {

void ZipFejl(zip_t* z, const char* hvad)
{
    throw platform::EInOutError(QStringLiteral("Quizpakken kan ikke dannes (%1): %2")
                                    .arg(QLatin1String(hvad), ZipGrund(zip_get_error(z))));
}

void Tilfoej(zip_t* z, const QString& navn, const QByteArray& data, bool gem)
{
    zip_source_t* s = zip_source_buffer(z, data.constData(), zip_uint64_t(data.size()), 0);
    if (!s)
        ZipFejl(z, "kilde");
    const zip_int64_t i = zip_file_add(z, navn.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8);
    if (i < 0) {
        zip_source_free(s);
        ZipFejl(z, "post");
    }
    if (zip_set_file_compression(z, zip_uint64_t(i), gem ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) != 0)
        ZipFejl(z, "komprimering");
    // Ordinary files, readable by all, for unzip and the file managers.
    if (zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFREG | 0644) << 16) != 0)
        ZipFejl(z, "egenskaber");
}

} // namespace

QByteArray TilZip(const TPakke& p)
{
    zip_error_t fejl;
    zip_error_init(&fejl);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &fejl);
    if (!buffer)
        throw platform::EInOutError(QStringLiteral("Quizpakken kan ikke dannes: %1.").arg(ZipGrund(&fejl)));
    struct TFri {
        zip_source_t* s;
        ~TFri() { zip_source_free(s); }
    } fri {buffer};
    zip_t* z = zip_open_from_source(buffer, ZIP_TRUNCATE, &fejl);
    if (!z)
        throw platform::EInOutError(QStringLiteral("Quizpakken kan ikke dannes: %1.").arg(ZipGrund(&fejl)));
    // The archive owns the buffer now; this keeps it past zip_close, which writes into it.
    zip_source_keep(buffer);
    try {
        QJsonObject m;
        m.insert(QStringLiteral("format"), kFormat);
        m.insert(QStringLiteral("quiz"), p.Navn);
        m.insert(QStringLiteral("program"), p.ProgramVersion);
        const QByteArray manifest = QJsonDocument(m).toJson();
        Tilfoej(z, kManifest, manifest, false);
        Tilfoej(z, kSpil + p.Navn + kOpt, p.Runde1, false);
        if (p.Runde2)
            Tilfoej(z, kRunde2 + p.Navn + kOpt, *p.Runde2, false);
        for (const TPortraet& portraet : p.Portraetter)
            Tilfoej(z, kPersoner + portraet.Filnavn(), portraet.Data, Komprimeret(portraet.Endelse));
        // The buffers above are read here.
        if (zip_close(z) != 0)
            ZipFejl(z, "skrivning");
    } catch (...) {
        zip_discard(z);
        throw;
    }
    zip_stat_t st;
    if (zip_source_stat(buffer, &st) != 0 || zip_source_open(buffer) != 0)
        throw platform::EInOutError(QStringLiteral("Quizpakken kan ikke dannes."));
    QByteArray out(qsizetype(st.size), Qt::Uninitialized);
    const zip_int64_t n = zip_source_read(buffer, out.data(), st.size);
    zip_source_close(buffer);
    if (n != zip_int64_t(st.size))
        throw platform::EInOutError(QStringLiteral("Quizpakken kan ikke dannes."));
    return out;
}

void SkrivPakke(const QString& fil, const TPakke& p)
{
    platform::WriteWholeFileAtomic(fil, TilZip(p));
}

// --- unpacking ---------------------------------------------------------------------------------

namespace {

struct TPost {
    zip_uint64_t Index = 0;
    QString Navn;
    bool Mappe = false;
    std::int64_t Hoved = 0; // the unpacked size the headers give
    QByteArray Data;
};

// The checks of an entry's name alone.
void TjekNavn(const QString& navn)
{
    if (navn.isEmpty())
        Afvis(QStringLiteral("Pakken har en post uden navn."));
    if (navn.startsWith(QLatin1Char('/')))
        Afvis(QStringLiteral("Posten %1 har en absolut sti.").arg(Q(navn)));
    if (navn.contains(QLatin1Char('\\')))
        Afvis(QStringLiteral("Posten %1 indeholder en omvendt skråstreg.").arg(Q(navn)));
    static const QRegularExpression drev(QStringLiteral("^[A-Za-z]:"));
    if (drev.match(navn).hasMatch())
        Afvis(QStringLiteral("Posten %1 begynder med et drevbogstav.").arg(Q(navn)));
    const QStringList dele = navn.split(QLatin1Char('/'));
    if (dele.contains(QStringLiteral("..")))
        Afvis(QStringLiteral("Posten %1 peger ud af mappen med \"..\".").arg(Q(navn)));
    if (HarStyretegn(navn))
        Afvis(QStringLiteral("Posten %1 har et styretegn i navnet.").arg(Q(navn)));
}

// Reads an entry, counting the bytes as they come: an entry whose data runs past the limits is
// refused whatever its header says.
QByteArray LaesPost(zip_t* z, const TPost& post, std::int64_t& ialt)
{
    zip_file_t* f = zip_fopen_index(z, post.Index, 0);
    if (!f)
        Afvis(QStringLiteral("Posten %1 kan ikke pakkes ud: %2.").arg(Q(post.Navn), ZipGrund(zip_get_error(z))));
    QByteArray data;
    data.reserve(qsizetype(std::clamp<std::int64_t>(post.Hoved, 0, kMaksPost)));
    char buf[64 * 1024];
    for (;;) {
        const zip_int64_t n = zip_fread(f, buf, sizeof buf);
        if (n < 0) {
            const QString grund = ZipGrund(zip_file_get_error(f));
            zip_fclose(f);
            Afvis(QStringLiteral("Posten %1 er beskadiget: %2.").arg(Q(post.Navn), grund));
        }
        if (n == 0)
            break;
        data.append(buf, qsizetype(n));
        ialt += n;
        if (data.size() > kMaksPost) {
            zip_fclose(f);
            Afvis(QStringLiteral("Posten %1 fylder over %2 MB, når den pakkes ud.").arg(Q(post.Navn), MB(kMaksPost)));
        }
        if (ialt > kMaksIalt) {
            zip_fclose(f);
            Afvis(QStringLiteral("Pakken fylder over %1 MB, når den pakkes ud, ved posten %2.").arg(MB(kMaksIalt), Q(post.Navn)));
        }
    }
    zip_fclose(f);
    return data;
}

} // namespace

TPakke LaesPakke(const QString& fil, const TBilledTjek& tjek)
{
    if (!platform::FileExists(fil))
        throw platform::EInOutError(QStringLiteral("Filen \"%1\" findes ikke.").arg(fil));
    if (!platform::ErAlmindeligFil(fil))
        throw platform::EInOutError(QStringLiteral("\"%1\" er ikke en almindelig fil og kan ikke læses.").arg(fil));
    int fejl = 0;
    TZip z(zip_open(QFile::encodeName(fil).constData(), ZIP_RDONLY, &fejl));
    if (!z) {
        if (fejl == ZIP_ER_NOZIP || fejl == ZIP_ER_INCONS)
            Afvis(QStringLiteral("Filen %1 er ikke en quizpakke.").arg(Q(QFileInfo(fil).fileName())));
        zip_error_t e;
        zip_error_init_with_code(&e, fejl);
        const QString grund = ZipGrund(&e) + QLatin1Char('.');
        zip_error_fini(&e);
        throw platform::EInOutError(QStringLiteral("Filen \"%1\" kan ikke læses: %2").arg(fil, grund));
    }
    const zip_int64_t antal = zip_get_num_entries(z.get(), 0);
    if (antal > kMaksPoster)
        Afvis(QStringLiteral("Pakken har %1 poster, men en quizpakke har højst %2.").arg(antal).arg(kMaksPoster));

    // Names, kinds and the sizes the headers give, before anything is unpacked.
    std::vector<TPost> poster;
    QSet<QString> set;
    QHash<QString, QString> smaa; // an entry's name in small letters, and the name
    std::int64_t ialtHoved = 0;
    for (zip_int64_t i = 0; i < antal; ++i) {
        TPost post;
        post.Index = zip_uint64_t(i);
        const char* navn = zip_get_name(z.get(), post.Index, ZIP_FL_ENC_GUESS);
        if (!navn)
            Afvis(QStringLiteral("Post nummer %1 i pakken kan ikke læses.").arg(i + 1));
        post.Navn = QString::fromUtf8(navn);
        TjekNavn(post.Navn);
        if (set.contains(post.Navn))
            Afvis(QStringLiteral("Posten %1 findes to gange i pakken.").arg(Q(post.Navn)));
        set.insert(post.Navn);
        // Two names that differ only in letter case are one file where case is ignored, and
        // two look-alike persons on the board.
        if (const auto andet = smaa.constFind(post.Navn.toLower()); andet != smaa.constEnd())
            Afvis(QStringLiteral("Posten %1 har samme navn som posten %2, når der ses bort fra store og små bogstaver.")
                      .arg(Q(post.Navn), Q(*andet)));
        smaa.insert(post.Navn.toLower(), post.Navn);
        zip_uint8_t os = 0;
        zip_uint32_t attr = 0;
        if (zip_file_get_external_attributes(z.get(), post.Index, 0, &os, &attr) == 0 && os == ZIP_OPSYS_UNIX) {
            const mode_t type = mode_t(attr >> 16) & S_IFMT;
            if (type == S_IFLNK)
                Afvis(QStringLiteral("Posten %1 er et link.").arg(Q(post.Navn)));
            if (type != 0 && type != S_IFREG && type != S_IFDIR)
                Afvis(QStringLiteral("Posten %1 er ikke en almindelig fil.").arg(Q(post.Navn)));
        }
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z.get(), post.Index, 0, &st) != 0)
            Afvis(QStringLiteral("Posten %1 kan ikke læses.").arg(Q(post.Navn)));
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
            Afvis(QStringLiteral("Posten %1 er krypteret.").arg(Q(post.Navn)));
        post.Mappe = post.Navn.endsWith(QLatin1Char('/'));
        if (post.Mappe) {
            if (post.Navn != kSpil && post.Navn != kRunde2 && post.Navn != kPersoner)
                Afvis(QStringLiteral("Posten %1 hører ikke til i en quizpakke.").arg(Q(post.Navn)));
            continue;
        }
        if (st.valid & ZIP_STAT_SIZE) {
            post.Hoved = std::int64_t(st.size);
            if (std::int64_t(st.size) > kMaksPost)
                Afvis(QStringLiteral("Posten %1 fylder over %2 MB, når den pakkes ud.").arg(Q(post.Navn), MB(kMaksPost)));
            ialtHoved += std::int64_t(st.size);
            if (ialtHoved > kMaksIalt)
                Afvis(QStringLiteral("Pakken fylder over %1 MB, når den pakkes ud, ved posten %2.").arg(MB(kMaksIalt), Q(post.Navn)));
        }
        poster.push_back(std::move(post));
    }

    // The entries' data, counted as it is unpacked.
    std::int64_t ialt = 0;
    for (TPost& post : poster)
        post.Data = LaesPost(z.get(), post, ialt);
    auto find = [&poster](const QString& navn) -> TPost* {
        for (TPost& post : poster)
            if (post.Navn == navn)
                return &post;
        return nullptr;
    };

    // The manifest names the quiz.
    TPakke p;
    const TPost* manifest = find(kManifest);
    if (!manifest)
        Afvis(QStringLiteral("Pakken mangler posten %1 og er ikke en quizpakke.").arg(Q(kManifest)));
    QJsonParseError jsonFejl;
    const QJsonDocument doc = QJsonDocument::fromJson(manifest->Data, &jsonFejl);
    const QJsonObject m = doc.object();
    if (jsonFejl.error != QJsonParseError::NoError || !doc.isObject() || !m.value(QStringLiteral("format")).isDouble()
        || !m.value(QStringLiteral("quiz")).isString())
        Afvis(QStringLiteral("Posten %1 beskriver ikke en quizpakke.").arg(Q(kManifest)));
    // The format as the manifest writes it (1.5 is not format 1, nor 0).
    const double format = m.value(QStringLiteral("format")).toDouble();
    if (format != kFormat)
        Afvis(QStringLiteral("Posten %1 er fra en anden version af Nifelt (format %2), som denne version ikke kan læse.")
                  .arg(Q(kManifest), QString::number(format, 'g', QLocale::FloatingPointShortest)));
    p.Navn = m.value(QStringLiteral("quiz")).toString();
    p.ProgramVersion = m.value(QStringLiteral("program")).toString();
    if (!PakkeNavnTilladt(p.Navn))
        Afvis(NavnAfvisning(p.Navn,
                            QStringLiteral("Posten %1 giver quizen navnet %2, som ikke kan være et filnavn.").arg(Q(kManifest), Q(p.Navn)),
                            QStringLiteral("Posten %1 giver quizen et navn, der ikke kan bruges: %2.").arg(Q(kManifest))));

    // The quiz records.
    const QString navn1 = kSpil + p.Navn + kOpt;
    const QString navn2 = kRunde2 + p.Navn + kOpt;
    const TPost* r1 = find(navn1);
    if (!r1)
        Afvis(QStringLiteral("Pakken mangler posten %1.").arg(Q(navn1)));
    // Every person a record names must be able to be a portrait's file name, whether the pack
    // carries the portrait or not: the board would look for it outside the person folder.
    const auto tjekPersoner = [](const QString& post, const quiz::TNifelt& kb) {
        if (const auto navn = quiz::ForbudtPersonNavn(kb))
            Afvis(QStringLiteral("Posten %1 har personen %2, hvis navn ikke kan være et filnavn.").arg(Q(post), Q(*navn)));
    };
    if (!quiz::RecordFromBytes(r1->Data, p.Kb))
        Afvis(QStringLiteral("Posten %1 er ikke en quizfil, der kan læses.").arg(Q(navn1)));
    tjekPersoner(navn1, p.Kb);
    if (const int d = quiz::DobbeltPerson(p.Kb))
        Afvis(QStringLiteral("Posten %1: %2").arg(Q(navn1), quiz::AlleredeIPanelet(p.Kb.Personer[d].Str())));
    p.Runde1 = r1->Data;
    if (const TPost* r2 = find(navn2)) {
        quiz::TNifelt kb2 {};
        if (!quiz::RecordFromBytes(r2->Data, kb2))
            Afvis(QStringLiteral("Posten %1 er ikke en quizfil, der kan læses.").arg(Q(navn2)));
        tjekPersoner(navn2, kb2);
        p.Runde2 = r2->Data;
    }

    // Every other entry is a portrait of one of the quiz's persons, one each.
    QSet<QString> personer;
    for (const QString& person : p.Personer())
        if (!person.isEmpty())
            personer.insert(person);
    QSet<QString> medBillede;
    for (const TPost& post : poster) {
        if (post.Navn == kManifest || post.Navn == navn1 || post.Navn == navn2)
            continue;
        const QString rest = post.Navn.startsWith(kPersoner) ? post.Navn.mid(kPersoner.size()) : QString();
        const qsizetype punktum = rest.lastIndexOf(QLatin1Char('.'));
        const QString person = punktum > 0 ? rest.left(punktum) : QString();
        const QString endelse = punktum > 0 ? rest.mid(punktum + 1) : QString();
        if (!personer.contains(person) || !quiz::PortraetEndelser().contains(endelse))
            Afvis(QStringLiteral("Posten %1 hører ikke til i en quizpakke.").arg(Q(post.Navn)));
        if (medBillede.contains(person))
            Afvis(QStringLiteral("Posten %1 er endnu et billede af %2, som allerede har et i pakken.").arg(Q(post.Navn), Q(person)));
        medBillede.insert(person);
        p.Portraetter.push_back({person, endelse, post.Data});
    }
    TBilledFejl billedFejl = TBilledFejl::Ingen;
    if (const qsizetype i = FoersteUlaeselige(p.Portraetter, tjek, billedFejl); i >= 0) {
        const QString post = Q(kPersoner + p.Portraetter[std::size_t(i)].Filnavn());
        if (billedFejl == TBilledFejl::ForStor)
            Afvis(QStringLiteral("Posten %1 er et billede, der er for stort til at blive vist: et billede må have %2.")
                      .arg(post, platform::BilledGraenseTekst()));
        Afvis(QStringLiteral("Posten %1 er ikke et billede, der kan vises.").arg(post));
    }
    return p;
}

// --- writing into a data folder ----------------------------------------------------------------

bool QuizFindes(const QString& dataDir, const QString& navn)
{
    quiz::QuizStore store;
    store.spilDir = dataDir + QStringLiteral("/Spil");
    return store.LoadFromDir().contains(navn, Qt::CaseInsensitive)
        || QFileInfo(store.spilDir + QLatin1Char('/') + navn + kOpt).exists();
}

std::vector<TPortraet> PortraetKonflikter(const TPakke& p, const QString& dataDir)
{
    const QString personDir = dataDir + QStringLiteral("/Personer");
    std::vector<TPortraet> out;
    for (const TPortraet& portraet : p.Portraetter) {
        const QString fil = quiz::PortraetFil(personDir, portraet.Person);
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
            if (platform::ReadWholeFile(vist) == portraet.Data)
                continue;
            if (valg == TPortraetValg::BeholdMine) {
                u.Beholdt << portraet.Person;
                continue;
            }
            // The pack's portrait replaces the person's own: those the board would show first go.
            for (const QString& endelse : quiz::PortraetEndelser()) {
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
