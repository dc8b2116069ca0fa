#pragma once
// Messages to the host. info(text) shows an information box with a single OK button; a "\r" in
// the text breaks the line. Errors are shown in an error box by HandleException (errors.h).
// Both go through one seam, so tests can record what would have been shown instead. The boxes
// themselves belong to the window system (platform/messagebox.h installs them); without it a
// message goes to standard error.

#include <QString>

#include <functional>
#include <vector>

namespace platform {

enum class TMsgKind { Info, Error };

void info(const QString& text);
void ShowErrorMessage(const QString& text);

// Replaces how messages are shown; an empty function restores the message boxes.
using MessageHandler = std::function<void(TMsgKind, const QString&)>;
void SetMessageHandler(MessageHandler handler);

// How messages are shown when no handler replaces them: the window system's message boxes.
void SetMessageBoxes(MessageHandler boxes);

struct TShownMessage {
    TMsgKind Kind;
    QString Text;
    bool operator==(const TShownMessage&) const = default;
};

// Records every message while it lives (tests); the previous handler is restored afterwards.
class TMessageRecorder {
public:
    TMessageRecorder();
    ~TMessageRecorder();
    TMessageRecorder(const TMessageRecorder&) = delete;
    TMessageRecorder& operator=(const TMessageRecorder&) = delete;

    std::vector<TShownMessage> Shown;
    std::vector<QString> Infos() const;
    std::vector<QString> Errors() const;

private:
    MessageHandler previous_;
};

} // namespace platform
