/*
 * Passes a message to whoever can show it by way of one shared seam object. Both kinds go through
 * Show, which takes the handler, else the window system's boxes, else standard error.
 * TMessageRecorder puts its own handler in place and gives the earlier one back when it ends.
 */
#include "platform/core/messages.h"

#include "platform/core/soem.h"

#include <cstdio>

namespace platform {

namespace {

TSoem<void(TMsgKind, const QString&)>& Beskeder()
{
    static TSoem<void(TMsgKind, const QString&)> soem;
    return soem;
}

void Show(TMsgKind kind, const QString& text)
{
    Beskeder().Kald(
        [](TMsgKind, const QString& tekst) {
            // No window system: the text goes to standard error.
            QString shown = tekst;
            // A bare "\r" sends a terminal back to the start of the line, so in "A\rB" the B would
            // overwrite the A; as "\n" they come on two lines.
            shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            std::fprintf(stderr, "%s\n", shown.toUtf8().constData());
        },
        kind, text);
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
    Beskeder().SetHandler(std::move(handler));
}

void SetMessageBoxes(MessageHandler boxes)
{
    Beskeder().SetVinduer(std::move(boxes));
}

TMessageRecorder::TMessageRecorder()
    : previous_(Beskeder().Handler())
{
    // The handler holds this object's address, so recorders whose lives overlap must end in
    // reverse order, or the handler of a destroyed one is put back.
    Beskeder().SetHandler([this](TMsgKind kind, const QString& text) { Shown.push_back({kind, text}); });
}

TMessageRecorder::~TMessageRecorder()
{
    Beskeder().SetHandler(std::move(previous_));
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
