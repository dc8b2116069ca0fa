#pragma once
// Commands of the windows. An action has a caption, a hint, a shortcut, a picture index and
// a category, an execute handler and an update handler. The update handlers of all actions run
// whenever the event loop is about to wait for events (and when tests call RunIdleUpdates), so
// every action is enabled exactly when its rule says; buttons and menu items bound to an action
// follow its caption and enabled state.

#include <QAction>
#include <QKeySequence>
#include <QString>

#include <functional>

class QAbstractButton;
class QEvent;
class QStatusBar;
class QWidget;

namespace platform {

class TImageList;

class TAction : public QAction {
    Q_OBJECT
public:
    explicit TAction(QObject* parent = nullptr);
    ~TAction() override;

    std::function<void()> OnExecute;
    std::function<void(TAction&)> OnUpdate;

    QString Caption() const { return text(); }
    void SetCaption(const QString& s) { setText(s); }
    // The hint: the part after a "|" is the long hint shown in status bars; without "|" the
    // whole text is both.
    QString Hint() const { return hint_; }
    void SetHint(const QString& h);
    QString Category;
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int i, const TImageList* list);

    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool e) { setEnabled(e); }

    // Runs the execute handler when the action is enabled; gives whether it ran.
    bool Execute();
    void Update();

private:
    QString hint_;
    int imageIndex_ = -1;
};

// What a command is made of: its name (the object name tests and buttons find it by), caption,
// hint, picture in the image list (-1 for none), shortcut and category.
struct TKommando {
    QString Navn;
    QString Caption;
    QString Hint;
    int Billede = -1;
    QKeySequence Genvej = {};
    QString Kategori = {};
};

// Makes a command of the window vindue. A command with a shortcut is added to the window, and its
// shortcut works in every window of the program.
TAction* NyKommando(QWidget* vindue, const TKommando& k, const TImageList* billeder);

// The short and the long part of a hint ("short|long").
QString ShortHint(const QString& hint);
QString LongHint(const QString& hint);

// Runs the update handler of every action now.
void RunIdleUpdates();

// Installs the idle hook once (called by the first action; harmless to call again).
void InstallIdleUpdates();

// A window with a status bar shows the long hint of the element under the pointer there: call
// this from the window's event handler; it gives true when the event was a hint and was shown.
bool ShowHintIn(QEvent* event, QStatusBar* bar);

// Binds a push or tool button to an action: the button shows the action's caption, picture,
// hint and enabled state from now on, and a click executes the action.
void BindButton(QAbstractButton* button, TAction* action);

} // namespace platform
