#pragma once
// The owner-drawn name lists of the authoring dialogs: every item is filled with the selection
// colour or the list's background, gets a small coloured square marker, its text, and a silver
// line along its bottom edge.

#include "platform/color.h"

#include <QListWidget>

namespace authoring {

class TNavneListe : public QListWidget {
public:
    // markerColour: the square in front of each name; itemHeight: pixels per item.
    TNavneListe(QWidget* parent, platform::TColor markerColour, int itemHeight);

    void SetNavne(const QStringList& navne);
    QStringList Navne() const;
    // True when a listed name equals the text without regard to letter case.
    bool Indeholder(const QString& navn) const;
};

} // namespace authoring
