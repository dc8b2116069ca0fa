/*
 * Creates, opens and updates the second round of a quiz through the shared QuizStore. Kb and
 * KbFilnavn are the quiz being worked on, while Kb2 supplies the persons for a new second round
 * and so must be loaded before one is created. The functions that create or open a round leave Kb
 * and KbFilnavn pointing at it when they succeed; saving the panel keeps the current quiz and
 * copies its persons across.
 */
#include "authoring/core/runde2.h"

#include "platform/core/messages.h"

namespace authoring {

namespace {

// Reads the second round of the quiz KbFilnavn names aside; when it was read (and, with
// medPanel, has its persons) Kb and KbFilnavn become the second round's.
bool BlivRunde2(quiz::QuizStore& store, bool medPanel)
{
    // Reading into a copy keeps store.Kb as it was if the load or the person check fails.
    quiz::TNifelt runde2 = store.Kb;
    const QString navn = store.Runde2AfKb();
    if (!store.hentKb(navn, runde2))
        return false;
    if (medPanel && !quiz::RedigerSpmKontrol(runde2)) {
        platform::info(kIkkePanelBesked);
        return false;
    }
    // Quiz and file name change together, so a later save does not put one round under the other's
    // name.
    store.Kb = runde2;
    store.KbFilnavn = navn;
    return true;
}

} // namespace

// Saves a blank quiz marked as round 2, with the nine persons of Kb2 copied byte for byte, and
// makes it the current one. It does not look for an existing file, so callers check Runde2Findes
// first.
void OpretTomRunde2(quiz::QuizStore& store)
{
    quiz::TNifelt runde2{};
    quiz::InitialiserKb(runde2);
    runde2.Runde = 2;
    for (int i = 1; i <= 9; ++i)
        runde2.Personer[i].SetBytes(store.Kb2.Personer[i].Bytes());
    const QString navn = store.Runde2AfKb();
    store.gemKb(navn, runde2);
    store.Kb = runde2;
    store.KbFilnavn = navn;
}

bool IndsaetRunde2(quiz::QuizStore& store)
{
    if (!store.hentKb(store.Kb2))
        return false;
    // Here the first round must be finished before it gets a second; TilfoejRunde2 has no such
    // demand.
    if (!quiz::quizKontrol(store.Kb2)) {
        platform::info(QStringLiteral("Quizen er ikke lavet færdig.\rLav den færdig og prøv igen.\rEller vælg en anden quiz."));
        return false;
    }
    if (store.Runde2Findes()) {
        platform::info(QStringLiteral(
            "Filen eksisterer allerede.\rVælg \"Rediger runde 2\".\rEller vælg en anden quiz, der mangler runde 2."));
        return false;
    }
    OpretTomRunde2(store);
    return true;
}

bool RedigerRunde2(quiz::QuizStore& store)
{
    if (!store.Runde2Findes()) {
        platform::info(QStringLiteral(
            "Filen eksisterer ikke.\rVælg \"Indsæt runde 2\".\rEller vælg en anden quiz, der har en runde 2."));
        return false;
    }
    return BlivRunde2(store, true);
}

bool TilfoejRunde2(quiz::QuizStore& store)
{
    if (store.Runde2Findes()) {
        platform::info(QStringLiteral("Der er allerede oprettet en runde 2.\rVælg \"Rediger runde 2\"\rfor at redigere den."));
        return false;
    }
    if (!store.hentKb(store.Kb2))
        return false;
    OpretTomRunde2(store);
    return true;
}

bool SkiftTilRunde2(quiz::QuizStore& store)
{
    if (!store.Runde2Findes()) {
        platform::info(QStringLiteral("Filen eksisterer ikke.\rVælg \"Indsæt runde 2\"\rfor at oprette en runde 2 til quizen"));
        return false;
    }
    // With false the person check is skipped, so a second round opens here even if RedigerRunde2
    // would turn it down.
    return BlivRunde2(store, false);
}

void GemPersonpanel(quiz::QuizStore& store, const QStringList& navne)
{
    // Seats count from 1 and the list from 0; value() gives an empty name where navne is too
    // short, which clears that seat.
    for (int i = 1; i <= 9; ++i)
        store.Kb.Personer[i] = navne.value(i - 1);
    store.gemKb(store.Kb);
    if (!store.Runde2Findes())
        return;
    const QString navn = store.Runde2AfKb();
    quiz::TNifelt runde2{};
    // The second round is read first so that only its persons change; if it cannot be read it is
    // left alone, though the current quiz has already been passed to gemKb.
    if (!store.hentKb(navn, runde2))
        return;
    for (int i = 1; i <= 9; ++i)
        runde2.Personer[i].SetBytes(store.Kb.Personer[i].Bytes());
    store.gemKb(navn, runde2);
}

} // namespace authoring
