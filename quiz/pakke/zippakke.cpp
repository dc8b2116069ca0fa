// The zip code of quiz packs, on libzip: the pack's zip file made and written, and a pack read
// and checked. nifelt-quiz and the tests link it; the program loads it as the module
// nifelt-pakke.so (pakkemodul.h) when a pack is first exported or imported, so its start does not
// load libzip and the libraries libzip brings along.

#include "quiz/pakke/zippakke.h"

#include "platform/core/billedgraense.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "quiz/pakke/pakkeintern.h"
#include "quiz/portraet.h"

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
#include <memory>
#include <sys/stat.h>

namespace quiz::pakke {

using namespace intern;

namespace {

// Pictures that are compressed already gain nothing from deflating.
bool Komprimeret(const QString& endelse) { return endelse != QLatin1String("bmp"); }

// libzip's error in Danish (its own words are English), with the system's reason when it has one.
QString ZipGrund(const zip_error_t* e)
{
    QString grund;
    // Codes that mean the same to a user share a sentence; the rest fall to default, which keeps
    // the number so that the cause can still be looked up.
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
    // The second number is an errno value only for ZIP_ET_SYS; for zlib errors it is zlib's own
    // code, and FejlTekst would give an unrelated text. The reason is put in small letters because
    // it stands inside a sentence.
    if (zip_error_system_type(e) == ZIP_ET_SYS && zip_error_code_system(e) != 0)
        grund += QStringLiteral(" (%1)").arg(platform::FejlTekst(zip_error_code_system(e)).toLower());
    return grund;
}

// Closes without writing anything, which suits an archive that is only read. LaesPakke leans on it
// to release the archive whenever a check throws. TilZip handles its archive by hand instead,
// because a successful zip_close already frees it.
struct TZipLuk {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using TZip = std::unique_ptr<zip_t, TZipLuk>;

// --- packing -----------------------------------------------------------------------------------

void ZipFejl(zip_t* z, const char* hvad)
{
    // Takes the reason from z, so z must still be open and no other libzip call on it should come
    // between the failure and this one. It always throws, and Tilfoej relies on that by having no
    // return after its calls.
    throw platform::EInOutError(QStringLiteral("Quizpakken kan ikke dannes (%1): %2")
                                    .arg(QLatin1String(hvad), ZipGrund(zip_get_error(z))));
}

void Tilfoej(zip_t* z, const QString& navn, const QByteArray& data, bool gem)
{
    // The last argument, 0, means that libzip neither copies nor frees the bytes. The caller must
    // therefore keep data alive and unchanged until zip_close has run.
    zip_source_t* s = zip_source_buffer(z, data.constData(), zip_uint64_t(data.size()), 0);
    if (!s)
        ZipFejl(z, "kilde");
    const zip_int64_t i = zip_file_add(z, navn.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8);
    if (i < 0) {
        // The archive takes over the source only when zip_file_add succeeds. After a failure it is
        // still ours to free; after a success, freeing it here would release it twice.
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

// Builds the zip in memory: an empty buffer source is opened as an archive, filled by Tilfoej,
// written by zip_close and then read back as bytes.
QByteArray TilZip(const TPakke& p)
{
    zip_error_t fejl;
    zip_error_init(&fejl);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &fejl);
    if (!buffer)
        throw platform::EInOutError(QStringLiteral("Quizpakken kan ikke dannes: %1.").arg(ZipGrund(&fejl)));
    // Releases our own reference to the buffer on each way out. If the archive can't be opened,
    // that is the only reference there is; once it is open, zip_source_keep adds one, so the
    // archive's release and this one balance.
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
        // Needs a name of its own: libzip reads these bytes in zip_close, and a temporary passed
        // to Tilfoej would be gone by then. For the same reason zip_close must stay inside this
        // block.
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
        // zip_close frees the archive only when it succeeds, so after a failure z is still open
        // and must be discarded. Nothing after a successful zip_close can throw inside the try, so
        // z is not freed twice.
        zip_discard(z);
        throw;
    }
    zip_stat_t st;
    // The size is known only after zip_close has written the archive. The source has to be opened
    // before it can be read.
    if (zip_source_stat(buffer, &st) != 0 || zip_source_open(buffer) != 0)
        throw platform::EInOutError(QStringLiteral("Quizpakken kan ikke dannes."));
    QByteArray out(qsizetype(st.size), Qt::Uninitialized);
    const zip_int64_t n = zip_source_read(buffer, out.data(), st.size);
    zip_source_close(buffer);
    // out starts uninitialized, so a short read must not get through: its tail would be random
    // bytes. An error, -1, fails the same comparison.
    if (n != zip_int64_t(st.size))
        throw platform::EInOutError(QStringLiteral("Quizpakken kan ikke dannes."));
    return out;
}

void SkrivPakke(const QString& fil, const TPakke& p)
{
    // TilZip finishes before the write begins, so a pack that can't be built leaves a file already
    // at this path alone.
    platform::WriteWholeFileAtomic(fil, TilZip(p));
}

// --- unpacking ---------------------------------------------------------------------------------

namespace {

struct TPost {
    // The entry's place in the archive, which LaesPost needs to open it after the name checks are
    // done.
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
    // A name such as "C:Fest.opt" has no leading slash, so the test for an absolute path lets it
    // by, yet on Windows it points to another drive.
    static const QRegularExpression drev(QStringLiteral("^[A-Za-z]:"));
    if (drev.match(navn).hasMatch())
        Afvis(QStringLiteral("Posten %1 begynder med et drevbogstav.").arg(Q(navn)));
    // Split first, so that only a whole part counts: "Spil/../x.opt" is refused, while the dots in
    // "Spil/a..b.opt" pass this test.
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
    // ialt is shared by all entries of a pack: the caller starts it at 0 and each call adds its
    // own bytes, so the limit on the whole pack holds across calls.
    zip_file_t* f = zip_fopen_index(z, post.Index, 0);
    if (!f)
        Afvis(QStringLiteral("Posten %1 kan ikke pakkes ud: %2.").arg(Q(post.Navn), ZipGrund(zip_get_error(z))));
    QByteArray data;
    // The header's size only serves to avoid regrowth. It is clamped to between 0 and kMaksPost,
    // so a false size can't force a huge allocation.
    data.reserve(qsizetype(std::clamp<std::int64_t>(post.Hoved, 0, kMaksPost)));
    char buf[64 * 1024];
    for (;;) {
        const zip_int64_t n = zip_fread(f, buf, sizeof buf);
        if (n < 0) {
            // The error belongs to f, so its text has to be fetched before zip_fclose frees it.
            const QString grund = ZipGrund(zip_file_get_error(f));
            zip_fclose(f);
            Afvis(QStringLiteral("Posten %1 er beskadiget: %2.").arg(Q(post.Navn), grund));
        }
        if (n == 0)
            break;
        data.append(buf, qsizetype(n));
        ialt += n;
        // Tested after each chunk, so data runs at most one 64 KB buffer past the limit before the
        // entry is refused. Exactly 20 MB is still allowed.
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

// Runs from cheap checks to costly ones: names and headers, then unpacking, the manifest, the quiz
// records, the portraits' names and last the decoding. Later steps rely on earlier ones, such as
// find on names being unique.
TPakke LaesPakke(const QString& fil, const TBilledTjek& tjek)
{
    if (!platform::FileExists(fil))
        throw platform::EInOutError(QStringLiteral("Filen \"%1\" findes ikke.").arg(fil));
    // Opening a pipe can block until someone writes to it, so the kind of file is tested before
    // zip_open.
    if (!platform::ErAlmindeligFil(fil))
        throw platform::EInOutError(QStringLiteral("\"%1\" er ikke en almindelig fil og kan ikke læses.").arg(fil));
    int fejl = 0;
    TZip z(zip_open(QFile::encodeName(fil).constData(), ZIP_RDONLY, &fejl));
    if (!z) {
        // A file that is no zip archive is a refused pack (EAfvist); other failures to open it are
        // file errors (EInOutError), and callers can tell the two apart.
        if (fejl == ZIP_ER_NOZIP || fejl == ZIP_ER_INCONS)
            Afvis(QStringLiteral("Filen %1 er ikke en quizpakke.").arg(Q(QFileInfo(fil).fileName())));
        zip_error_t e;
        // zip_open gives only a number, so it is wrapped for ZipGrund. For system errors this call
        // also picks up errno, so nothing that may change errno belongs between zip_open and here.
        zip_error_init_with_code(&e, fejl);
        const QString grund = ZipGrund(&e) + QLatin1Char('.');
        zip_error_fini(&e);
        throw platform::EInOutError(QStringLiteral("Filen \"%1\" kan ikke læses: %2").arg(fil, grund));
    }
    const zip_int64_t antal = zip_get_num_entries(z.get(), 0);
    // A complete pack needs far fewer: one manifest, two quiz files, nine portraits and three
    // folder entries make 15. The bound keeps the loop below short whatever the archive claims.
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
        // Returns the name as UTF-8, guessing the encoding when the entry doesn't state it, which
        // is why fromUtf8 fits below.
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
        // The upper bits are a Unix mode only when the entry says it was made on Unix; from other
        // systems they mean something else and are not read.
        if (zip_file_get_external_attributes(z.get(), post.Index, 0, &os, &attr) == 0 && os == ZIP_OPSYS_UNIX) {
            const mode_t type = mode_t(attr >> 16) & S_IFMT;
            if (type == S_IFLNK)
                Afvis(QStringLiteral("Posten %1 er et link.").arg(Q(post.Navn)));
            // Type 0 means that the packing program stored no file type, so it is accepted as an
            // ordinary entry.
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
            // Folder entries have had the name checks by now but never reach poster, so they are
            // not unpacked and the portrait loop doesn't meet them.
            continue;
        }
        // Without a size in the header, Hoved stays 0 and the limits are left to LaesPost.
        if (st.valid & ZIP_STAT_SIZE) {
            post.Hoved = std::int64_t(st.size);
            if (std::int64_t(st.size) > kMaksPost)
                Afvis(QStringLiteral("Posten %1 fylder over %2 MB, når den pakkes ud.").arg(Q(post.Navn), MB(kMaksPost)));
            ialtHoved += std::int64_t(st.size);
            // Five entries of 20 MB reach exactly 100 MB and pass; one more byte in a sixth is
            // refused.
            if (ialtHoved > kMaksIalt)
                Afvis(QStringLiteral("Pakken fylder over %1 MB, når den pakkes ud, ved posten %2.").arg(MB(kMaksIalt), Q(post.Navn)));
        }
        poster.push_back(std::move(post));
    }

    // The entries' data, counted as it is unpacked.
    std::int64_t ialt = 0;
    for (TPost& post : poster)
        post.Data = LaesPost(z.get(), post, ialt);
    // Returns a pointer into poster, or null when there is no such entry. poster must not grow or
    // shrink from here on, or manifest, r1 and r2 would dangle.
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
    // Not required above: when it is missing or no string, toString() gives an empty version and
    // the pack is still read.
    p.ProgramVersion = m.value(QStringLiteral("program")).toString();
    // Must come before the entry names below are built from p.Navn. The last sentence gets only
    // its %1 filled here; %2 stays open for the reason that NavnAfvisning puts in.
    if (!PakkeNavnTilladt(p.Navn))
        Afvis(NavnAfvisning(p.Navn,
                            QStringLiteral("Posten %1 giver quizen navnet %2, som ikke kan være et filnavn.").arg(Q(kManifest), Q(p.Navn)),
                            QStringLiteral("Posten %1 giver quizen et navn, der ikke kan bruges: %2.").arg(Q(kManifest))));

    // The quiz records.
    const QString navn1 = kSpil + p.Navn + kOpt;
    const QString navn2 = kRunde2 + p.Navn + kOpt;
    const TPost* r1 = find(navn1);
    // The file must carry the manifest's name: if that says "Fest", a pack holding only
    // Spil/Andet.opt is refused here.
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
    // Seats count from 1, so 0 is free to mean that no person sits twice. Doubles must go before
    // the portraits are matched, since a set of names would hide them.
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
    // Only round 1's persons count, so a portrait of someone who appears in the second round alone
    // is refused below.
    for (const QString& person : p.Personer())
        if (!person.isEmpty())
            personer.insert(person);
    QSet<QString> medBillede;
    for (const TPost& post : poster) {
        if (post.Navn == kManifest || post.Navn == navn1 || post.Navn == navn2)
            continue;
        const QString rest = post.Navn.startsWith(kPersoner) ? post.Navn.mid(kPersoner.size()) : QString();
        // The last dot parts name from extension, so "Personer/A.B.jpg" gives the person "A.B" and
        // "jpg". Without a dot, or with the only one in front, person stays empty; personer holds
        // no empty name, so the entry is refused, as are entries outside the folder.
        const qsizetype punktum = rest.lastIndexOf(QLatin1Char('.'));
        const QString person = punktum > 0 ? rest.left(punktum) : QString();
        const QString endelse = punktum > 0 ? rest.mid(punktum + 1) : QString();
        if (!personer.contains(person) || !quiz::PortraetEndelser().contains(endelse))
            Afvis(QStringLiteral("Posten %1 hører ikke til i en quizpakke.").arg(Q(post.Navn)));
        // Entry names are already unique, so this catches two extensions for one person, such as
        // A.jpg and A.png.
        if (medBillede.contains(person))
            Afvis(QStringLiteral("Posten %1 er endnu et billede af %2, som allerede har et i pakken.").arg(Q(post.Navn), Q(person)));
        medBillede.insert(person);
        p.Portraetter.push_back({person, endelse, post.Data});
    }
    TBilledFejl billedFejl = TBilledFejl::Ingen;
    // The decoding comes last because it costs the most. A person without a portrait is no error
    // here, so Portraetter may hold fewer pictures than the quiz has persons.
    if (const qsizetype i = FoersteUlaeselige(p.Portraetter, tjek, billedFejl); i >= 0) {
        const QString post = Q(kPersoner + p.Portraetter[std::size_t(i)].Filnavn());
        if (billedFejl == TBilledFejl::ForStor)
            Afvis(QStringLiteral("Posten %1 er et billede, der er for stort til at blive vist: et billede må have %2.")
                      .arg(post, platform::BilledGraenseTekst()));
        Afvis(QStringLiteral("Posten %1 er ikke et billede, der kan vises.").arg(post));
    }
    return p;
}

namespace {

// The zip code as the program's pack commands reach it.
class TZipKode final : public TPakkeZip {
public:
    // The full qualification is needed: a bare SkrivPakke would find this member and call itself
    // without end. The same goes for LaesPakke below.
    void SkrivPakke(const QString& fil, const TPakke& p) const override { quiz::pakke::SkrivPakke(fil, p); }
    TPakke LaesPakke(const QString& fil, const TBilledTjek& tjek) const override { return quiz::pakke::LaesPakke(fil, tjek); }
};

} // namespace

const TPakkeZip& ZipKode()
{
    // Made on the first call, which C++ guarantees to happen once even with several threads. The
    // object has no state of its own, so one instance serves all callers.
    static const TZipKode kode;
    return kode;
}

} // namespace quiz::pakke
