#pragma once
// Questions to the host with the answers "Ja" and "Nej". Like the messages (messages.h) they go
// through one seam, so tests can answer them; the box itself belongs to the window system
// (platform/messagebox.h installs it). Without it every question is answered "Nej".

#include <QString>

#include <functional>

namespace platform {

// The answer that Enter gives. Esc always answers "Nej".
enum class TStandardSvar { Ja, Nej };

// Asks the question (a "\r" in the text breaks the line); true for "Ja".
bool SpoergJaNej(const QString& text, TStandardSvar standard = TStandardSvar::Ja);

using QuestionHandler = std::function<bool(const QString& text, TStandardSvar standard)>;
// Replaces how questions are asked (tests); an empty function restores the box.
void SetQuestionHandler(QuestionHandler handler);
// How questions are asked when no handler replaces them: the window system's box.
void SetQuestionBox(QuestionHandler box);

} // namespace platform
