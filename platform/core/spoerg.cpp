#include "platform/core/spoerg.h"

namespace platform {

namespace {

QuestionHandler& Handler()
{
    static QuestionHandler handler;
    return handler;
}

QuestionHandler& Box()
{
    static QuestionHandler box;
    return box;
}

JaNejAnnullerHandler& TreSvarHandler()
{
    static JaNejAnnullerHandler handler;
    return handler;
}

JaNejAnnullerHandler& TreSvarBoks()
{
    static JaNejAnnullerHandler box;
    return box;
}

} // namespace

bool SpoergJaNej(const QString& text, TStandardSvar standard)
{
    if (Handler())
        return Handler()(text, standard);
    if (Box())
        return Box()(text, standard);
    return false;
}

void SetQuestionHandler(QuestionHandler handler)
{
    Handler() = std::move(handler);
}

void SetQuestionBox(QuestionHandler box)
{
    Box() = std::move(box);
}

TJaNejAnnuller SpoergJaNejAnnuller(const QString& text, TJaNejAnnuller standard)
{
    if (TreSvarHandler())
        return TreSvarHandler()(text, standard);
    if (TreSvarBoks())
        return TreSvarBoks()(text, standard);
    return TJaNejAnnuller::Annuller;
}

void SetJaNejAnnullerHandler(JaNejAnnullerHandler handler)
{
    TreSvarHandler() = std::move(handler);
}

void SetJaNejAnnullerBox(JaNejAnnullerHandler box)
{
    TreSvarBoks() = std::move(box);
}

} // namespace platform
