#pragma once
// The base of the toolkit's style objects: non-visual objects owned by a window and referenced
// by any number of controls. A setting that changes the drawing raises the change event; every
// control that uses the object listens to it (one listener per control) and repaints itself.

#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace toolkit::framed {

class TStyleObject {
public:
    TStyleObject() = default;
    virtual ~TStyleObject() = default;
    TStyleObject(const TStyleObject&) = delete;
    TStyleObject& operator=(const TStyleObject&) = delete;

    // The object's name in its window's description.
    QString Name;

    // The owner's own handler, raised after the listeners.
    std::function<void(TStyleObject* Sender)> OnChange;

    // Controls register one listener each, keyed by themselves, and remove it when they let go
    // of the object or are destroyed.
    void AddListener(const void* owner, std::function<void()> fn)
    {
        RemoveListener(owner);
        listeners_.emplace_back(owner, std::move(fn));
    }
    void RemoveListener(const void* owner)
    {
        std::erase_if(listeners_, [owner](const auto& l) { return l.first == owner; });
    }
    int ListenerCount() const { return int(listeners_.size()); }

protected:
    void Changed()
    {
        // A listener may remove itself while being called: work on a copy.
        const auto copy = listeners_;
        for (const auto& l : copy)
            l.second();
        if (OnChange)
            OnChange(this);
    }

private:
    std::vector<std::pair<const void*, std::function<void()>>> listeners_;
};

} // namespace toolkit::framed
