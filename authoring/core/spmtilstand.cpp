/*
 * Keeps the editor's position as two numbers, spmNo for the item in the fields and spmAntal for
 * the next item to write, and derives the phase and the number texts from them. AabnSkrevne and
 * Rediger copy an item out of the record and keep that copy in Gemt, so that changed fields can be
 * recognised later. Saving takes two steps: Gem puts the fields into the record, and EfterGem
 * moves the numbers on once the caller has written the file. The free functions carry items
 * between record and fields and build the Danish texts.
 */
#include "authoring/core/spmtilstand.h"

namespace authoring {

bool TEmne::Udfyldt() const
{
    if (Spm.isEmpty())
        return false;
    for (const QString& s : Svar)
        if (s.isEmpty())
            return false;
    for (const QString& s : Formulering)
        if (s.isEmpty())
            return false;
    return true;
}

TEmne LaesEmne(const quiz::TNifelt& kb, int n)
{
    TEmne e;
    e.Spm = kb.Spm[n].Str();
    // The record counts the answers from 1 and the arrays from 0, so j = 1, the right answer,
    // lands at index 0.
    for (int j = 1; j <= 3; ++j) {
        e.Svar[std::size_t(j - 1)] = kb.Svar[n][j].Str();
        e.Formulering[std::size_t(j - 1)] = kb.Formulering[n][j].Str();
    }
    return e;
}

void SkrivEmne(quiz::TNifelt& kb, int n, const TEmne& emne)
{
    kb.Spm[n] = emne.Spm;
    for (int j = 1; j <= 3; ++j) {
        kb.Svar[n][j] = emne.Svar[std::size_t(j - 1)];
        kb.Formulering[n][j] = emne.Formulering[std::size_t(j - 1)];
    }
}

int SkrevneEmner(const quiz::TNifelt& kb)
{
    int n = 0;
    // The bound is tested first, so n stops at 12 and entry 13 is not read. A gap ends the run:
    // with items 1, 2 and 4 written the result is 2.
    while (n < TSpmTilstand::kAntal && !kb.Spm[n + 1].Empty())
        ++n;
    return n;
}

bool Paastande(const quiz::TNifelt& kb)
{
    return kb.Runde != 1;
}

std::array<QString, 3> VerdiktSvar(TVerdikt v)
{
    const QString ja = QStringLiteral("Ja"), nej = QStringLiteral("Nej"), delvist = QStringLiteral("Delvist");
    switch (v) {
    case TVerdikt::Ja:
        return {ja, nej, delvist};
    case TVerdikt::Nej:
        return {nej, ja, delvist};
    case TVerdikt::Delvis:
        break;
    }
    return {delvist, ja, nej};
}

QString TaellerTekst(int antal, int max)
{
    return QStringLiteral("Der er anvendt %1 tegn. Max %2 tegn.").arg(antal).arg(max);
}

QString AfvisteTegnTekst(const QStringList& tegn)
{
    QStringList citeret;
    for (const QString& t : tegn)
        citeret.append(QLatin1Char('"') + t + QLatin1Char('"'));
    if (citeret.size() == 1)
        return QStringLiteral("Tegnet %1 kan ikke gemmes i en quiz.").arg(citeret.front());
    // The last character is split off to stand after "og". takeLast needs an element, so the list
    // must not be empty.
    const QString sidste = citeret.takeLast();
    return QStringLiteral("Tegnene %1 og %2 kan ikke gemmes i en quiz.").arg(citeret.join(QStringLiteral(", ")), sidste);
}

TEditorFase TSpmTilstand::Fase() const
{
    // This test must come first: spmNo stays at most 12 when spmAntal is 13, so the comparison
    // below would report Revision.
    if (spmAntal > kAntal)
        return TEditorFase::AlleTolv;
    return spmNo < spmAntal ? TEditorFase::Revision : TEditorFase::Nyeste;
}

// The number label and the save button for item n. After "go to the newest item" a statement's
// save button is written with a capital P, as it always was.
void TSpmTilstand::VisNummer(const quiz::TNifelt& kb, int n, bool efterNaeste)
{
    const QString nr = QString::number(n);
    if (Paastande(kb)) {
        SpmLabel = QStringLiteral("Påstand nummer ") + nr;
        GemCaption = (efterNaeste ? QStringLiteral("Gem Påstand ") : QStringLiteral("Gem påstand ")) + nr;
    } else {
        SpmLabel = QStringLiteral("Spørgsmål nummer ") + nr;
        GemCaption = QStringLiteral("Gem spørgsmål ") + nr;
    }
}

void TSpmTilstand::AlleSkrevet(const quiz::TNifelt& kb)
{
    SpmLabel = Paastande(kb) ? QStringLiteral("Der er lavet 12 påstande") : QStringLiteral("Der er lavet 12 spørgsmål");
}

QString TSpmTilstand::GemAendringerSpoergsmaal(const quiz::TNifelt& kb) const
{
    return QStringLiteral("Vil du gemme ændringerne i %1 %2?")
        .arg(Paastande(kb) ? QStringLiteral("påstand") : QStringLiteral("spørgsmål"))
        .arg(spmNo);
}

QString TSpmTilstand::IkkeUdfyldtTekst(const quiz::TNifelt& kb) const
{
    return QStringLiteral("%1 %2 kan ikke gemmes, før alle syv felter er udfyldt.")
        .arg(Paastande(kb) ? QStringLiteral("Påstand") : QStringLiteral("Spørgsmål"))
        .arg(spmNo);
}

TEmne TSpmTilstand::Rediger(quiz::TNifelt& kb, int No)
{
    TEmne e = LaesEmne(kb, No); // an item outside 1 .. 12 throws before anything changes
    Gemt = e;
    IkkeUdskrevet = true;
    spmNo = No;
    kb.SpmAnt = std::uint8_t(No);
    VisNummer(kb, No);
    return e;
}

void TSpmTilstand::RedigerNy(const quiz::TNifelt& kb)
{
    Gemt = TEmne();
    IkkeUdskrevet = true;
    spmNo = 1;
    VisNummer(kb, 1);
}

void TSpmTilstand::StartForfra(const quiz::TNifelt& kb)
{
    spmAntal = 1;
    RedigerNy(kb);
}

std::optional<TEmne> TSpmTilstand::AabnSkrevne(quiz::TNifelt& kb)
{
    const int skrevne = SkrevneEmner(kb);
    if (skrevne == 0) {
        StartForfra(kb);
        return std::nullopt;
    }
    // With five items written, item 5 is shown and 6 becomes the newest; with twelve, spmAntal
    // becomes 13, which stands for all written.
    TEmne e = Rediger(kb, skrevne);
    spmAntal = skrevne + 1;
    return e;
}

void TSpmTilstand::FormShow(const quiz::TNifelt& kb, bool rundeToFindes)
{
    // Derived from spmAntal, so the record has to be opened through AabnSkrevne or StartForfra
    // before the window is shown.
    rundeEtLavet = spmAntal > kAntal;
    if (rundeEtLavet)
        AlleSkrevet(kb);
    rundeToEksisterer = rundeToFindes;
    initEdit(kb);
}

void TSpmTilstand::initEdit(const quiz::TNifelt& kb)
{
    const bool paastande = Paastande(kb);
    LabelSpm = paastande ? QStringLiteral("Påstand") : QStringLiteral("Spørgsmål");
    IkkeUdskrevet = paastande;
    rundeRedigeres = paastande;
}

void TSpmTilstand::Gem(quiz::TNifelt& kb, const TEmne& emne) const
{
    // Only the record changes here. If writing the file then fails, spmNo, spmAntal and Gemt still
    // describe the unsaved item.
    kb.SpmAnt = std::uint8_t(spmNo);
    SkrivEmne(kb, spmNo, emne);
}

void TSpmTilstand::EfterGem(const quiz::TNifelt& kb)
{
    // Saving item 5 while it is the newest makes 6 the newest; saving a revised item 3 leaves
    // spmAntal as it is. Saving item 12 as the newest gives 13.
    if (spmAntal == spmNo)
        ++spmAntal;
    TilNyeste(kb, false);
}

void TSpmTilstand::Naeste(const quiz::TNifelt& kb)
{
    TilNyeste(kb, true);
}

// The newest item to write, or the all-twelve state when every item is written.
void TSpmTilstand::TilNyeste(const quiz::TNifelt& kb, bool efterNaeste)
{
    Gemt = TEmne(); // the fields were emptied
    // At 13 there is no item to move to, so spmNo keeps its old value and only the label and flags
    // change.
    if (spmAntal > kAntal) {
        AlleSkrevet(kb);
        IkkeUdskrevet = false;
        rundeEtLavet = true;
        return;
    }
    spmNo = spmAntal;
    VisNummer(kb, spmNo, efterNaeste);
    IkkeUdskrevet = true;
}

} // namespace authoring
