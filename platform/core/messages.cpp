/*
 * Passes each message to the first receiver that is set: the replacing handler, then the window
 * system's boxes, then standard error. Both handlers are static state shared by the whole program.
 * TMessageRecorder takes the replacing handler's place while it lives, so nested recorders must
 * end in reverse order of creation.
 */
#include "platform/core/messages.h"

#include <cstdio>

namespace platform {

namespace {

MessageHandler& Handler()
{
    static MessageHandler handler;
    return handler;
}

MessageHandler& BoxHandler()
{
    static MessageHandler handler;
    return handler;
}

void Show(TMsgKind kind, const QString& text)
{
    if (Handler()) {
        Handler()(kind, text);
        return;
    }
    if (BoxHandler()) {
        BoxHandler()(kind, text);
        return;
    }
    // No window system: the text goes to standard error.
    QString shown = text;
    // A bare "\r" would send a terminal back to the start of the line, overwriting the text before
    // it.
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::fprintf(stderr, "%s\n", shown.toUtf8().constData());
}

} // namespace

void info(const QString& text)
{
    Show(TMsgKind::Info, text);
}

void ShowErrorMessage(const QString& text)
{
    Show(TMsgKind::Error, text);
}

void SetMessageHandler(MessageHandler handler)
{
    Handler() = std::move(handler);
}

void SetMessageBoxes(MessageHandler boxes)
{
    BoxHandler() = std::move(boxes);
}

TMessageRecorder::TMessageRecorder()
    : previous_(Handler())
{
    // The handler holds this object's address, which is why the recorder cannot be copied and must
    // take its handler out when it ends.
    Handler() = [this](TMsgKind kind, const QString& text) { Shown.push_back({kind, text}); };
}

TMessageRecorder::~TMessageRecorder()
{
    Handler() = std::move(previous_);
}

std::vector<QString> TMessageRecorder::Infos() const
{
    std::vector<QString> out;
    for (const auto& m : Shown)
        if (m.Kind == TMsgKind::Info)
            out.push_back(m.Text);
    return out;
}

std::vector<QString> TMessageRecorder::Errors() const
{
    std::vector<QString> out;
    for (const auto& m : Shown)
        if (m.Kind == TMsgKind::Error)
            out.push_back(m.Text);
    return out;
}

} // namespace platform
