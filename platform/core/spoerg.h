#pragma once
// Questions to the host with the answers "Ja" and "Nej", or "Ja", "Nej" and "Annuller". Like the
// messages (messages.h) they go through one seam each, so tests can answer them; the boxes belong
// to the window system (platform/messagebox.h installs them). Without a box every question is
// answered "Nej", and every question with "Annuller" is answered "Annuller".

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

// The answers of a question that may also be called off: "Ja", "Nej" and "Annuller" (closing the
// box or Esc). Enter gives the standard answer, "Ja" or "Nej".
enum class TJaNejAnnuller { Ja, Nej, Annuller };

// Asks the question (a "\r" in the text breaks the line).
TJaNejAnnuller SpoergJaNejAnnuller(const QString& text, TJaNejAnnuller standard = TJaNejAnnuller::Ja);

using JaNejAnnullerHandler = std::function<TJaNejAnnuller(const QString& text, TJaNejAnnuller standard)>;
// Replaces how these questions are asked (tests); an empty function restores the box.
void SetJaNejAnnullerHandler(JaNejAnnullerHandler handler);
// How they are asked when no handler replaces them: the window system's box.
void SetJaNejAnnullerBox(JaNejAnnullerHandler box);

} // namespace platform
