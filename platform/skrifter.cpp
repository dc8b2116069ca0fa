#include "platform/skrifter.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace platform {

namespace {

constexpr const char* kSkrift = "nifelt_designSkrift";

// Gives a control its designed font again when Qt has resolved it to another.
void Hold(QWidget* w)
{
    const std::optional<QFont> f = DesignFont(w);
    if (!f)
        return;
    if (w->font() == *f && w->font().resolveMask() == QFont::AllPropertiesResolved)
        return;
    QFont hel = *f;
    // Every property held by the control itself, so nothing is taken from its parent or the
    // application again.
    hel.setResolveMask(QFont::AllPropertiesResolved);
    w->setFont(hel);
}

class TSkriftVagt : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::FontChange) {
            Hold(w);
        } else if (e->type() == QEvent::ParentChange) {
            // A control that holds its font keeps it under a new parent, so it and the controls
            // inside it take the font of where they are now.
            Hold(w);
            for (QWidget* c : w->findChildren<QWidget*>())
                Hold(c);
        }
        return false;
    }
};

void InstallVagt()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    qApp->installEventFilter(new TSkriftVagt(qApp));
}

} // namespace

std::optional<QFont> DesignFont(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        const QVariant v = p->property(kSkrift);
        if (v.isValid())
            return v.value<QFont>();
        // A window has a font of its own, not its parent window's; the board in the full-screen
        // view is a window without a parent and keeps its own.
        if (p->isWindow())
            break;
    }
    return std::nullopt;
}

void SetDesignFont(QWidget* w, const QFont& f)
{
    InstallVagt();
    w->setProperty(kSkrift, QVariant::fromValue(f));
    Hold(w);
    // The controls inside that had taken the old font follow the new one.
    for (QWidget* c : w->findChildren<QWidget*>())
        Hold(c);
}

} // namespace platform
