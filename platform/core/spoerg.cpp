/*
 * Puts a question to whoever can answer it, through one seam for each set of answers. The asking
 * functions hand the text and the standard answer to Kald, which tries the replacing handler, then
 * the box, then a fixed fallback.
 */
#include "platform/core/spoerg.h"

#include "platform/core/soem.h"

namespace platform {

namespace {

TSoem<bool(const QString&, TStandardSvar)>& JaNej()
{
    static TSoem<bool(const QString&, TStandardSvar)> soem;
    return soem;
}

TSoem<TJaNejAnnuller(const QString&, TJaNejAnnuller)>& JaNejAnnuller()
{
    static TSoem<TJaNejAnnuller(const QString&, TJaNejAnnuller)> soem;
    return soem;
}

} // namespace

// Without a window system nobody can answer: no, and cancel.
bool SpoergJaNej(const QString& text, TStandardSvar standard)
{
    // The fallback ignores standard: even when Enter would give Ja, a question nobody can see
    // gives false.
    return JaNej().Kald([](const QString&, TStandardSvar) { return false; }, text, standard);
}

void SetQuestionHandler(QuestionHandler handler)
{
    JaNej().SetHandler(std::move(handler));
}

void SetQuestionBox(QuestionHandler box)
{
    JaNej().SetVinduer(std::move(box));
}

TJaNejAnnuller SpoergJaNejAnnuller(const QString& text, TJaNejAnnuller standard)
{
    return JaNejAnnuller().Kald([](const QString&, TJaNejAnnuller) { return TJaNejAnnuller::Annuller; }, text, standard);
}

void SetJaNejAnnullerHandler(JaNejAnnullerHandler handler)
{
    JaNejAnnuller().SetHandler(std::move(handler));
}

void SetJaNejAnnullerBox(JaNejAnnullerHandler box)
{
    JaNejAnnuller().SetVinduer(std::move(box));
}

} // namespace platform
