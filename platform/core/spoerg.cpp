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

bool SpoergJaNej(const QString& text)
{
    if (Handler())
        return Handler()(text);
    if (Box())
        return Box()(text);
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
