#pragma once
// A seam: one replaceable way of doing something the program cannot do without a window system
// (showing a message, asking the host, showing a dialog). A test's handler comes first; then the
// window system's, installed when it starts; without either the caller's fallback holds. One
// seam object lives per kind, so tests and the window system replace it in one place.

#include <functional>
#include <utility>

namespace platform {

template <class Signatur>
class TSoem;

template <class R, class... Args>
class TSoem<R(Args...)> {
public:
    using Funktion = std::function<R(Args...)>;

    // The test's handler (an empty function removes it).
    const Funktion& Handler() const { return handler_; }
    void SetHandler(Funktion f) { handler_ = std::move(f); }
    // The window system's way (message boxes, modal dialogs).
    void SetVinduer(Funktion f) { vinduer_ = std::move(f); }

    // The handler's answer, else the window system's, else fallback's.
    template <class Fallback>
    R Kald(Fallback&& fallback, Args... args) const
    {
        if (handler_)
            return handler_(args...);
        if (vinduer_)
            return vinduer_(args...);
        return std::forward<Fallback>(fallback)(args...);
    }

private:
    Funktion handler_;
    Funktion vinduer_;
};

} // namespace platform
