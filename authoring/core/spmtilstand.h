#pragma once
// The question editor's rules, apart from its window: which item the fields show and which is the
// newest, what the number label and the save button say, what is offered in which state, and how
// one item goes between the seven fields and the quiz record. Qt Core only, so the rules are
// tested without a window.
//
// The editor writes the twelve items of one round. In the first round (Runde 1) an item is a
// question, in any other round a statement, whose three concrete answers are chosen with the
// verdict buttons "Ja", "Nej" and "Delvis" instead of typed.

#include "quiz/nifelt.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace authoring {

// The seven texts of one item as the editor's fields hold them.
struct TEmne {
    QString Spm;
    std::array<QString, 3> Svar;        // the concrete answers, the right one first
    std::array<QString, 3> Formulering; // the answer formulations, the right one first

    // All seven texts are non-empty: only then can the item be saved.
    bool Udfyldt() const;
    bool operator==(const TEmne&) const = default;
};

// Item n (1 .. 12) of the record.
TEmne LaesEmne(const quiz::TNifelt& kb, int n);
// Writes the item into entry n of the record, each text in the record's single-byte characters
// and cut to its field's capacity (128 for the question and the formulations, 32 for the answers).
void SkrivEmne(quiz::TNifelt& kb, int n, const TEmne& emne);

// How many items are written: the unbroken run of non-empty questions from number 1.
int SkrevneEmner(const quiz::TNifelt& kb);

// Statement mode: every round but the first.
bool Paastande(const quiz::TNifelt& kb);

// The verdict buttons of statement mode and the three concrete answers each writes, the right one
// first. The button "Delvis" stores the answer "Delvist".
enum class TVerdikt { Ja, Nej, Delvis };
std::array<QString, 3> VerdiktSvar(TVerdikt v);

// The status bar's counter for a field: "Der er anvendt 5 tegn. Max 32 tegn."
QString TaellerTekst(int antal, int max);

// The status bar's reason when typed or pasted text is refused because a quiz cannot hold these
// characters (at least one): "Tegnet "ő" kan ikke gemmes i en quiz."
QString AfvisteTegnTekst(const QStringList& tegn);

// Where the editor stands.
enum class TEditorFase {
    Nyeste,   // writing the newest item: spmNo = spmAntal <= 12
    Revision, // revising an older item: spmNo < spmAntal <= 12
    AlleTolv, // all twelve items are written: spmAntal = 13
};

class TSpmTilstand {
public:
    static constexpr int kAntal = 12;

    int spmAntal = 1; // the number of the next new item; 13 once all twelve are written
    int spmNo = 1;    // the number of the item in the fields
    bool IkkeUdskrevet = false; // statement mode: the concrete answers are not chosen yet
    bool rundeEtLavet = false;  // all twelve items of the round are written
    bool rundeToEksisterer = false; // the quiz had a second round when the editor opened
    bool rundeRedigeres = false;    // statement mode: a second round is being edited

    // What the window shows.
    QString LabelSpm = QStringLiteral("Spørgsmål"); // in front of the question field
    QString SpmLabel = QStringLiteral("Spørgsmål nummer 1");
    QString GemCaption = QStringLiteral("Gem spørgsmål 1");

    // The item as it is stored: what the fields held when the editor last filled or emptied them
    // (an item opened from the record, or empty fields for a new item and after a save). Fields
    // that hold anything else are changes that leaving the item would drop.
    TEmne Gemt;

    TEditorFase Fase() const;
    // The concrete-answer fields cannot be typed into (statement mode).
    bool SvarLaast() const { return rundeRedigeres; }

    // --- opening an item ---
    // Shows item No of the record: gives its texts; the record's SpmAnt becomes No.
    TEmne Rediger(quiz::TNifelt& kb, int No);
    // Item 1 of an empty round.
    void RedigerNy(const quiz::TNifelt& kb);
    // An empty round from its first item: spmAntal and spmNo 1.
    void StartForfra(const quiz::TNifelt& kb);
    // Opens the record where its writing stands: the last of the written items (its texts are
    // given) and spmAntal one more; a round with none written starts at item 1 (nothing given).
    std::optional<TEmne> AabnSkrevne(quiz::TNifelt& kb);
    // The window is shown: the all-twelve label when all twelve are written, whether the quiz has
    // a second round, then the mode.
    void FormShow(const quiz::TNifelt& kb, bool rundeToFindes);
    // Question or statement mode, by the record's round.
    void initEdit(const quiz::TNifelt& kb);

    // --- saving and moving on ---
    // Puts the item in the fields into the record as item spmNo (the file is written after this).
    void Gem(quiz::TNifelt& kb, const TEmne& emne) const;
    // After the file was written and the fields emptied: a saved newest item makes the next one
    // the newest; the fields go to the newest item, or the all-twelve state is reached.
    void EfterGem(const quiz::TNifelt& kb);
    // To the newest item without saving.
    void Naeste(const quiz::TNifelt& kb);
    // A verdict button filled the concrete answers ("<>" emptied them: false).
    void VerdiktValgt(bool valgt) { IkkeUdskrevet = !valgt; }
    // The editor emptied the fields.
    void FelterToemt() { Gemt = TEmne(); }

    // --- leaving an item ---
    // The fields differ from the item as it is stored: leaving it asks first.
    bool Aendret(const TEmne& felter) const { return felter != Gemt; }
    // The question before leaving changed fields: "Vil du gemme ændringerne i spørgsmål 5?"
    QString GemAendringerSpoergsmaal(const quiz::TNifelt& kb) const;
    // Why the answer "Ja" saved nothing: "Spørgsmål 5 kan ikke gemmes, før alle syv felter er
    // udfyldt."
    QString IkkeUdfyldtTekst(const quiz::TNifelt& kb) const;

    // --- what is offered ---
    bool NaesteMulig() const { return spmNo < spmAntal; }
    bool NummerMulig(int k) const { return spmAntal > k; }
    bool VerdiktMulig(const quiz::TNifelt& kb) const { return kb.Runde == 2 && IkkeUdskrevet; }
    bool FortrydVerdiktMulig(const quiz::TNifelt& kb) const { return kb.Runde == 2 && !IkkeUdskrevet; }
    bool OpretRundeToMulig() const { return rundeEtLavet && !rundeToEksisterer && !rundeRedigeres; }
    bool RedigerRundeToMulig() const { return rundeEtLavet && rundeToEksisterer && !rundeRedigeres; }

private:
    void TilNyeste(const quiz::TNifelt& kb, bool efterNaeste);
    void VisNummer(const quiz::TNifelt& kb, int n, bool efterNaeste = false);
    void AlleSkrevet(const quiz::TNifelt& kb);
};

} // namespace authoring
