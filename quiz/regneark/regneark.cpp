/*
 * Turns a quiz of one or two rounds into CSV and back, and reads and writes the pair of quiz files
 * that hold it. On the way in, FraCsv brings the bytes to UTF-8, settles the separator and lets
 * libcsv hand over fields and rows through two callbacks; the collected rows are then checked
 * against the header and sorted by type into the records. A fault in the sheet is thrown as
 * EAfvist, so a partly filled quiz is not returned. LaesQuiz and SkrivQuiz deal with the quiz
 * files and do not touch CSV.
 */
#include "quiz/regneark/regneark.h"

#include "platform/core/cp1252.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "quiz/tekstregler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <csv.h>

#include <memory>
#include <vector>

namespace quiz::regneark {

namespace {

const QByteArray kBom = QByteArrayLiteral("\xEF\xBB\xBF");
const QString kPerson = QStringLiteral("Person");
const QString kSpm = QStringLiteral("Spørgsmål");
const QString kPaastand = QStringLiteral("Påstand");

constexpr int kKolonneAntal = 8;

// --- writing -----------------------------------------------------------------------------------

// One field: quoted (by libcsv) when it holds the separator, a quote or a line break.
QByteArray Felt(const QString& tekst)
{
    const QByteArray raw = tekst.toUtf8();
    if (!raw.contains(';') && !raw.contains('"') && !raw.contains('\r') && !raw.contains('\n'))
        return raw;
    // Room for the worst case, where each byte is a quote that gets doubled, plus the two
    // enclosing quotes. The three bytes a"b reserve 8 and use 6; the truncation below cuts off the
    // rest.
    QByteArray quoted(raw.size() * 2 + 2, Qt::Uninitialized);
    const std::size_t n = csv_write(quoted.data(), std::size_t(quoted.size()), raw.constData(), std::size_t(raw.size()));
    quoted.truncate(qsizetype(n));
    return quoted;
}

void Raekke(QByteArray& out, const QStringList& felter)
{
    for (qsizetype k = 0; k < felter.size(); ++k) {
        if (k > 0)
            out += ';';
        out += Felt(felter[k]);
    }
    out += "\r\n";
}

void Spoergsmaal(QByteArray& out, const QString& type, const quiz::TNifelt& kb)
{
    for (int i = 1; i <= 12; ++i) {
        // An empty question gets its row too, because FraCsv demands exactly twelve rows of a type
        // that is present.
        QStringList r {type, kb.Spm[i].Str()};
        for (int j = 1; j <= 3; ++j)
            r << kb.Svar[i][j].Str();
        for (int j = 1; j <= 3; ++j)
            r << kb.Formulering[i][j].Str();
        Raekke(out, r);
    }
}

// --- reading -----------------------------------------------------------------------------------

struct TRaekke {
    int Nummer = 0; // as the spreadsheet shows it: the header is row 1
    std::vector<QByteArray> Felter;
};

struct TLaeser {
    std::vector<TRaekke> Raekker;
    // The fields of the row being read. FeltSlut adds to them until RaekkeSlut moves them into
    // Raekker.
    std::vector<QByteArray> Felter;
};

void FeltSlut(void* data, std::size_t n, void* laeser)
{
    auto* l = static_cast<TLaeser*>(laeser);
    // A null pointer becomes an empty field instead of being skipped, so the fields after it keep
    // their column numbers.
    l->Felter.emplace_back(data ? static_cast<const char*>(data) : "", qsizetype(data ? n : 0));
}

void RaekkeSlut(int, void* laeser)
{
    auto* l = static_cast<TLaeser*>(laeser);
    TRaekke r;
    // Counts rows, not lines of text: a line break inside a quoted field does not raise the
    // number.
    r.Nummer = int(l->Raekker.size()) + 1;
    r.Felter = std::move(l->Felter);
    // A moved-from vector has no promised content; clearing it makes sure the next row starts
    // empty.
    l->Felter.clear();
    l->Raekker.push_back(std::move(r));
}

// Spaces around unquoted fields are kept: they are part of the text.
int IngenMellemrum(unsigned char) { return 0; }

// The column's letters as a spreadsheet shows them: A .. Z, AA, AB, ...
QString KolonneBogstav(int k)
{
    QString s;
    // There is no digit for zero in this numbering, hence the n - 1. For k = 27, n is 28: 27 % 26
    // = 1 gives "B", then n = 27 / 26 = 1 gives "A" in front, so "AB".
    for (int n = k + 1; n > 0; n = (n - 1) / 26)
        s.prepend(QChar(char16_t(u'A' + (n - 1) % 26)));
    return s;
}

QString KolonneNavn(int k)
{
    const QString bogstav = KolonneBogstav(k);
    // Columns past the eighth have no heading to quote, and looking one up would run off the end
    // of Kolonner().
    if (k < kKolonneAntal)
        return QStringLiteral("kolonne %1 (\"%2\")").arg(bogstav, Kolonner()[k]);
    return QStringLiteral("kolonne %1").arg(bogstav);
}

[[noreturn]] void Afvis(int raekke, int kolonne, const QString& hvad)
{
    throw EAfvist(QStringLiteral("Række %1, %2: %3").arg(raekke).arg(KolonneNavn(kolonne), hvad));
}

QString Tekst(const QByteArray& utf8) { return QString::fromUtf8(utf8); }

// The field's text in Windows-1252, refused when a character cannot be held or it is too long.
template <std::size_t N>
void Saet(quiz::TShortString<N>& felt, const TRaekke& r, int kolonne)
{
    // A row may have fewer fields than the header; the ones it lacks are read as empty text.
    const QString tekst = kolonne < int(r.Felter.size()) ? Tekst(r.Felter[std::size_t(kolonne)]) : QString();
    // N is the capacity of the field being filled, so each field is held to its own length. The
    // check comes before the conversion and the storing, which then work on accepted text.
    if (const QString afvist = quiz::TekstAfvisning(tekst, N); !afvist.isEmpty())
        Afvis(r.Nummer, kolonne, afvist);
    const QByteArray bytes = platform::ToCp1252(tekst);
    felt.SetBytes(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

bool Tom(const TRaekke& r)
{
    for (const QByteArray& f : r.Felter)
        if (!f.isEmpty())
            return false;
    return true;
}

void LaesSpm(quiz::TNifelt& kb, int i, const TRaekke& r)
{
    // Column 0 is the type, already looked at by FraCsv. Column 1 is the text, 2 to 4 the answers
    // and 5 to 7 the wordings, hence the offsets 1 + j and 4 + j.
    Saet(kb.Spm[i], r, 1);
    for (int j = 1; j <= 3; ++j)
        Saet(kb.Svar[i][j], r, 1 + j);
    for (int j = 1; j <= 3; ++j)
        Saet(kb.Formulering[i][j], r, 4 + j);
}

void SaetSpmAnt(quiz::TNifelt& kb)
{
    // The number of the last question with text, not how many have text: with only questions 1, 2
    // and 5 filled in, SpmAnt becomes 5.
    kb.SpmAnt = 0;
    for (int i = 1; i <= 12; ++i)
        if (!kb.Spm[i].Empty())
            kb.SpmAnt = std::uint8_t(i);
}

// Refuses a type with another count than it must have (or, when tomTilladt, none at all).
void TjekAntal(const QString& type, int antal, int skal, int sidsteRaekke, bool tomTilladt)
{
    if (antal == skal || (tomTilladt && antal == 0))
        return;
    const QString skalTekst = tomTilladt ? QStringLiteral("%1 eller ingen").arg(skal) : QString::number(skal);
    // With no row of the type there is no row number to give. The column's name opens the sentence
    // instead, so its first letter is made a capital.
    if (antal == 0)
        throw EAfvist(QStringLiteral("%1: arket har ingen rækker af typen \"%2\"; der skal være %3.")
                          .arg(KolonneNavn(0).replace(0, 1, QStringLiteral("K")), type, skalTekst));
    // Only too few rows can come this far, as FraCsv stops at the tenth person or the thirteenth
    // question or claim. That is why the text can say "kun".
    Afvis(sidsteRaekke, 0,
          QStringLiteral("arket har kun %1 rækker af typen \"%2\" (den sidste er denne); der skal være %3.")
              .arg(antal)
              .arg(type, skalTekst));
}

} // namespace

const QStringList& Kolonner()
{
    static const QStringList k {
        QStringLiteral("Type"), QStringLiteral("Tekst"), QStringLiteral("Svar 1"), QStringLiteral("Svar 2"),
        QStringLiteral("Svar 3"), QStringLiteral("Formulering 1"), QStringLiteral("Formulering 2"),
        QStringLiteral("Formulering 3"),
    };
    return k;
}

QByteArray TilCsv(const TQuiz& q)
{
    // The byte order mark lets Excel see that the file is UTF-8; without it, letters such as "ø"
    // may be shown wrongly.
    QByteArray out = kBom;
    Raekke(out, Kolonner());
    for (int p = 1; p <= 9; ++p)
        Raekke(out, {kPerson, q.Runde1.Personer[p].Str(), {}, {}, {}, {}, {}, {}});
    Spoergsmaal(out, kSpm, q.Runde1);
    // Without a second round no row of this type is written, and FraCsv reads none of them as no
    // second round.
    if (q.Runde2)
        Spoergsmaal(out, kPaastand, *q.Runde2);
    return out;
}

namespace {

// What the CSV reader's error code means, in Danish.
QString CsvFejl(int kode)
{
    switch (kode) {
    case CSV_EPARSE:
        return QStringLiteral("et anførselstegn står forkert");
    case CSV_ENOMEM:
        return QStringLiteral("der er ikke hukommelse nok");
    case CSV_ETOOBIG:
        return QStringLiteral("et felt er for stort");
    default:
        return QStringLiteral("fejl nummer %1").arg(kode);
    }
}

} // namespace

TQuiz FraCsv(const QByteArray& csvIn)
{
    QByteArray csv = csvIn;
    if (csv.startsWith(kBom))
        csv.remove(0, kBom.size());

    // A sheet that is not UTF-8 is one saved as Danish Excel's "CSV (semikolonsepareret)": in
    // Windows-1252. It is read on as UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)QString(utf8.decode(csv));
    // The decoder does its work only when its result is made into a QString, so hasError has an
    // answer only after the conversion above.
    if (utf8.hasError())
        csv = platform::FromCp1252(csv).toUtf8();

    // Takes csv by reference because it is used again after the "sep=" line has been removed. The
    // line ends at the first CR or LF, or at the end of the data when there is neither.
    const auto linjeSlut = [&csv] {
        const qsizetype cr = csv.indexOf('\r'), lf = csv.indexOf('\n');
        if (cr < 0)
            return lf < 0 ? csv.size() : lf;
        return lf < 0 ? cr : std::min(cr, lf);
    };
    // Excel's first line "sep=;" names the separator and is no row of the sheet.
    char skille = 0;
    // Exactly five characters: "sep=" and the separator itself. For "sep=;" followed by CR LF, 5 +
    // 2 = 7 bytes are removed, so the header becomes the first row and gets number 1.
    if (const QByteArray foerste = csv.left(linjeSlut()); foerste.size() == 5 && foerste.startsWith("sep=")) {
        skille = foerste[4];
        qsizetype efter = foerste.size();
        if (csv.mid(efter, 2) == "\r\n")
            efter += 2;
        else if (efter < csv.size())
            efter += 1;
        csv.remove(0, efter);
    }
    // Else the separator is the header line's: ";" or ",".
    if (skille == 0) {
        const QByteArray hoved = csv.left(linjeSlut());
        // A semicolon wins when the line holds both. With neither, the semicolon is only a way to
        // go on: the header check below then refuses the sheet with a message that shows the right
        // header.
        skille = hoved.contains(';') ? ';' : (hoved.contains(',') ? ',' : ';');
    }

    csv_parser p {};
    // CSV_STRICT makes a misplaced quote an error instead of letting it through, and
    // CSV_STRICT_FINI does the same for a quoted field still open at the end of the data.
    if (csv_init(&p, CSV_STRICT | CSV_STRICT_FINI) != 0)
        throw EAfvist(QStringLiteral("Arket kan ikke læses: der er ikke hukommelse nok."));
    // Frees the parser's buffer on every way out, including the many refusals thrown below.
    std::unique_ptr<csv_parser, void (*)(csv_parser*)> frigiv(&p, csv_free);
    csv_set_delim(&p, static_cast<unsigned char>(skille));
    csv_set_space_func(&p, IngenMellemrum);
    TLaeser l;
    // csv_parse stops early at an error, so fewer bytes used than given means failure. csv_fini
    // hands over a last row that has no line break after it; without it that row would be lost.
    const bool ok = csv_parse(&p, csv.constData(), std::size_t(csv.size()), FeltSlut, RaekkeSlut, &l)
                == std::size_t(csv.size())
        && csv_fini(&p, FeltSlut, RaekkeSlut, &l) == 0;
    if (!ok)
        throw EAfvist(QStringLiteral("Række %1: arket er ikke gyldig CSV (%2). Et felt med anførselstegn skal "
                                     "begynde og slutte med et anførselstegn, og anførselstegn inde i feltet "
                                     "skrives dobbelt.")
                          .arg(l.Raekker.size() + 1)
                          .arg(CsvFejl(csv_error(&p))));

    // The header row, exactly; empty columns after it are allowed.
    const std::vector<QByteArray> tom;
    // An empty sheet is compared as a header without fields, and so is refused at column A like
    // any other wrong header.
    const std::vector<QByteArray>& hovedFelter = l.Raekker.empty() ? tom : l.Raekker.front().Felter;
    // Runs to the longer of the two: a header that is too short fails on the missing heading, and
    // one that is too long passes only if the extra fields are empty.
    for (int k = 0; k < std::max<int>(kKolonneAntal, int(hovedFelter.size())); ++k) {
        const QString har = k < int(hovedFelter.size()) ? Tekst(hovedFelter[std::size_t(k)]) : QString();
        const QString skal = k < kKolonneAntal ? Kolonner()[k] : QString();
        if (har != skal)
            Afvis(1, k,
                  QStringLiteral("overskriftsrækken mangler eller er forkert: her skal stå \"%1\", men der står "
                                 "\"%2\". Den første række skal være: %3")
                      .arg(skal, har, Kolonner().join(QLatin1Char(';'))));
    }

    TQuiz q;
    quiz::TNifelt runde2 {};
    int personer = 0, spm = 0, paastande = 0;
    int sidstePerson = 0, sidsteSpm = 0, sidstePaastand = 0;
    for (std::size_t n = 1; n < l.Raekker.size(); ++n) {
        const TRaekke& r = l.Raekker[n];
        if (Tom(r))
            continue; // a blank row between the parts
        // Empty fields past the eighth column are let through, as in the header.
        for (std::size_t k = kKolonneAntal; k < r.Felter.size(); ++k)
            if (!r.Felter[k].isEmpty())
                Afvis(r.Nummer, int(k),
                      QStringLiteral("arket har kun %1 kolonner, men her står \"%2\".")
                          .arg(kKolonneAntal)
                          .arg(Tekst(r.Felter[k])));
        // Field 0 exists here: a row without fields counts as blank in Tom and has been skipped.
        const QString type = Tekst(r.Felter[0]);
        if (type == kPerson) {
            // Counted and checked before the number is used as an index, so a tenth person is
            // refused before anything is stored.
            if (++personer > 9)
                Afvis(r.Nummer, 0, QStringLiteral("en quiz har 9 rækker af typen \"Person\"; dette er nummer %1.").arg(personer));
            for (int k = 2; k < int(r.Felter.size()) && k < kKolonneAntal; ++k)
                if (!r.Felter[std::size_t(k)].isEmpty())
                    Afvis(r.Nummer, k,
                          QStringLiteral("en række af typen \"Person\" har kun navnet i \"Tekst\"; her står \"%1\".")
                              .arg(Tekst(r.Felter[std::size_t(k)])));
            Saet(q.Runde1.Personer[personer], r, 1);
            if (const QString afvist = quiz::PersonNavnAfvisning(q.Runde1.Personer[personer].Str()); !afvist.isEmpty())
                Afvis(r.Nummer, 1, afvist);
            // Compared with the earlier persons only, and without regard to case: "Anna" after
            // "ANNA" is refused. Empty names are not compared with each other.
            for (int tidligere = 1; tidligere < personer; ++tidligere)
                if (!q.Runde1.Personer[personer].Empty()
                    && q.Runde1.Personer[personer].Str().compare(q.Runde1.Personer[tidligere].Str(), Qt::CaseInsensitive) == 0)
                    Afvis(r.Nummer, 1, quiz::AlleredeIPanelet(q.Runde1.Personer[personer].Str()));
            sidstePerson = r.Nummer;
        } else if (type == kSpm) {
            if (++spm > 12)
                Afvis(r.Nummer, 0, QStringLiteral("en quiz har 12 rækker af typen \"Spørgsmål\"; dette er nummer %1.").arg(spm));
            LaesSpm(q.Runde1, spm, r);
            sidsteSpm = r.Nummer;
        } else if (type == kPaastand) {
            if (++paastande > 12)
                Afvis(r.Nummer, 0, QStringLiteral("en runde 2 har 12 rækker af typen \"Påstand\"; dette er nummer %1.").arg(paastande));
            // Gathered in a record of its own, which becomes part of the quiz only if there turn
            // out to be any claims.
            LaesSpm(runde2, paastande, r);
            sidstePaastand = r.Nummer;
        } else {
            Afvis(r.Nummer, 0,
                  QStringLiteral("ukendt type \"%1\"; brug \"Person\", \"Spørgsmål\" eller \"Påstand\".").arg(type));
        }
    }
    TjekAntal(kPerson, personer, 9, sidstePerson, false);
    TjekAntal(kSpm, spm, 12, sidsteSpm, false);
    TjekAntal(kPaastand, paastande, 12, sidstePaastand, true);

    q.Runde1.RundeAnt = 1;
    q.Runde1.Runde = 1;
    SaetSpmAnt(q.Runde1);
    if (paastande > 0) {
        runde2.RundeAnt = 1;
        runde2.Runde = 2;
        // The claim rows name no persons, so the second round gets the panel of the first. This
        // has to wait until all rows are read, as the person rows may stand anywhere below the
        // header.
        runde2.Personer = q.Runde1.Personer;
        SaetSpmAnt(runde2);
        q.Runde2 = runde2;
    }
    return q;
}

QString Runde2Fil(const QString& quizFil)
{
    const QFileInfo fi(quizFil);
    // For "/q/A.opt" this gives "/q/Runde2/A.opt".
    return fi.dir().filePath(QStringLiteral("Runde2/") + fi.fileName());
}

TQuiz LaesQuiz(const QString& quizFil)
{
    TQuiz q;
    quiz::LaesQuizFil(quizFil, q.Runde1);
    const QString fil2 = Runde2Fil(quizFil);
    // A missing second file is no error: Runde2 then stays unset.
    if (platform::FileExists(fil2)) {
        quiz::TNifelt kb {};
        quiz::LaesQuizFil(fil2, kb);
        q.Runde2 = kb;
    }
    return q;
}

void SkrivQuiz(const QString& quizFil, const TQuiz& q)
{
    const QString fil2 = Runde2Fil(quizFil);
    if (q.Runde2) {
        const QString mappe = QFileInfo(fil2).absolutePath();
        // mkdir makes a single level, so the quiz folder itself must be there already. This is
        // done before round 1 is written, so a failure here leaves its file as it was.
        if (!platform::DirectoryExists(mappe) && !QDir().mkdir(mappe))
            throw platform::EInOutError(QStringLiteral("Mappen \"%1\" kan ikke oprettes.").arg(mappe));
    }
    const bool fandtes = platform::FileExists(quizFil);
    // The old content must be fetched before the next line replaces it; it is what round 1 is put
    // back to if round 2 fails.
    const QByteArray foer = fandtes ? platform::ReadWholeFile(quizFil, platform::kStoersteFil) : QByteArray();
    quiz::SkrivQuizFil(quizFil, q.Runde1);
    if (!q.Runde2)
        return;
    try {
        quiz::SkrivQuizFil(fil2, *q.Runde2);
    } catch (...) {
        // Not half a quiz: round 1 goes back to what it was.
        try {
            // With no earlier file, going back means removing the new one. A failure while going
            // back is swallowed, so that the caller gets the error that started it.
            if (fandtes)
                platform::WriteWholeFileAtomic(quizFil, foer);
            else
                QFile::remove(quizFil);
        } catch (...) {
        }
        // The inner handler is finished here, so this passes on the exception from writing round
        // 2.
        throw;
    }
}

} // namespace quiz::regneark
