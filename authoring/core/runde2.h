#pragma once
// A quiz's second round and its person panel without windows: creating the empty second round,
// making the second round the record that is edited, and giving both rounds a new panel. Each
// step tells the host why it cannot be taken and changes nothing then.

#include "quiz/quizstore.h"

#include <QString>
#include <QStringList>

namespace authoring {

// Told when a quiz is to be edited before its nine persons are chosen.
inline const QString kIkkePanelBesked = QStringLiteral("Der er endnu ikke oprettet et panel.\rVælg menuen: Rediger panel.");

// "Indsæt runde 2" after the picker chose a quiz: a finished quiz without a second round gets an
// empty one (as OpretTomRunde2). The first round is read into Kb2.
bool IndsaetRunde2(quiz::QuizStore& store);

// "Rediger runde 2" after the picker chose a quiz: its second round, with its panel, becomes the
// record that is edited.
bool RedigerRunde2(quiz::QuizStore& store);

// The question editor's "Opret runde 2": the editor holds a finished first round under its own
// name. The first round is read again into Kb2 and gets an empty second round.
bool TilfoejRunde2(quiz::QuizStore& store);

// The question editor's "Rediger runde 2": the second round of the quiz in the editor becomes the
// record that is edited.
bool SkiftTilRunde2(quiz::QuizStore& store);

// Writes the empty second round of the quiz KbFilnavn names, with the nine persons of the first
// round in Kb2; only then do Kb and KbFilnavn become the second round's, so a file that cannot
// be written (it throws) leaves the first round in Kb under its own name.
void OpretTomRunde2(quiz::QuizStore& store);

// The first nine names become the persons of Kb, which is saved. A second round of the quiz keeps
// its own copy of the names, which the game uses while it is played: it gets the new names too
// (only the names; its statements stay), so both rounds have the same panel.
void GemPersonpanel(quiz::QuizStore& store, const QStringList& navne);

} // namespace authoring
