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

} // namespace platform
