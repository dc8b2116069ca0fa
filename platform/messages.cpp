/*
 * Sends an info or error text to the installed handler or, when there is none, to a modal box.
 * Both entry points meet in Show, which looks the handler up at each call. A TMessageRecorder puts
 * itself in as the handler while it lives and then restores the previous one, so nested recorders
 * must end in reverse order of creation.
 */
#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

namespace {

MessageHandler& Handler()
{
    // Created at first use, so it is ready even for a caller that runs during static
    // initialisation.
    static MessageHandler handler;
    return handler;
}

void ShowBox(QMessageBox::Icon icon, const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(icon, QGuiApplication::applicationDisplayName(), shown, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void Show(TMsgKind kind, const QString& text)
{
    if (Handler()) {
        Handler()(kind, text);
        return;
    }
    ShowBox(kind == TMsgKind::Info ? QMessageBox::Information : QMessageBox::Critical, text);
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

TMessageRecorder::TMessageRecorder()
    : previous_(Handler())
{
    // The handler holds this object's address, so the recorder must stay where it is while
    // installed.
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
