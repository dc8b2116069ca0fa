#pragma once
// The owner-drawn name lists of the authoring dialogs: every item is filled with the selection
// colour or the list's background, gets a small coloured square marker, its text, and a silver
// line along its bottom edge.

#include "platform/color.h"

#include <QListWidget>

#include <functional>

namespace authoring {

class TNavneListe : public QListWidget {
public:
    // markerColour: the square in front of each name; itemHeight: pixels per item.
    TNavneListe(QWidget* parent, platform::TColor markerColour, int itemHeight);

    void SetNavne(const QStringList& navne);
    QStringList Navne() const;
    // True when a listed name equals the text without regard to letter case.
    bool Indeholder(const QString& navn) const;

    // Runs on a double click anywhere in the list, on an item or on the empty part below them,
    // after the list has handled the clicks themselves.
    std::function<void()> OnDblClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

} // namespace authoring
