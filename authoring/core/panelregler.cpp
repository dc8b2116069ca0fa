/*
 * Tests whether a panel is complete, picks out the names the board has no picture for, and turns
 * such a list into the message text.
 */
#include "authoring/core/panelregler.h"

#include "quiz/portraet.h"

#include <algorithm>

namespace authoring {

bool PanelKlar(const QStringList& navne)
{
    // The count matters as well, because none_of is true for an empty list.
    return navne.size() == 9 && std::none_of(navne.begin(), navne.end(), [](const QString& n) { return n.isEmpty(); });
}

QStringList UdenBraetBillede(const QStringList& navne, const QString& personDir)
{
    QStringList out;
    for (const QString& navn : navne) {
        if (navn.isEmpty())
            continue;
        // A name of 16 characters goes on to the picture lookup; one of 17 is listed without it.
        if (navn.size() > kPersonNavnMax || !quiz::HarPortraet(personDir, navn))
            out.append(navn);
    }
    return out;
}

QString UdenBraetBilledeBesked(const QStringList& navne)
{
    // The 16 in the text is written out, so it must follow kPersonNavnMax by hand.
    return QStringLiteral("Quizbrættet kan ikke vise billedet af:\r") + navne.join(QStringLiteral("\r"))
        + QStringLiteral("\rBrættet viser kun personer med et billede (.bmp, .jpg, .jpeg eller .png)\rog et navn på højst 16 tegn.")
        + QStringLiteral("\rQuizen kan ikke spilles, før panelet er rettet.");
}

} // namespace authoring
