/*
 * Checks texts and person names against what a quiz can hold and words each refusal in Danish, an
 * empty result meaning accepted.
 */
#include "quiz/tekstregler.h"

#include "platform/core/cp1252.h"
#include "quiz/portraet.h"

namespace quiz {

QString TekstAfvisning(const QString& tekst, std::size_t kapacitet)
{
    for (const char32_t ch : tekst.toUcs4()) {
        if (platform::UnicodeToCp1252(ch) < 0)
            return QStringLiteral("tegnet \"%1\" kan ikke gemmes i en quiz (kun tegn fra Windows-1252).")
                .arg(QString::fromUcs4(&ch, 1));
    }
    // Each character has passed the check above and takes one byte in Windows-1252, so the byte
    // count is also the character count the message gives.
    const qsizetype bytes = platform::ToCp1252(tekst).size();
    if (std::size_t(bytes) > kapacitet)
        return QStringLiteral("teksten har %1 tegn; der er kun plads til %2.").arg(bytes).arg(kapacitet);
    return {};
}

QString PersonNavnAfvisning(const QString& navn)
{
    if (navn.isEmpty() || PersonNavnTilladt(navn))
        return {};
    // A control character is shown by its number: written as it is, it would cut or break the text.
    QString vist;
    // A tab, number 9, comes out as \x09: two hex digits, padded with a zero.
    for (const QChar c : navn)
        vist += c.category() == QChar::Other_Control ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0')) : QString(c);
    return QStringLiteral("navnet \"%1\" kan ikke være en persons navn, for det skal kunne være navnet på personens "
                          "billede (ingen /, \\, styretegn eller punktum først).")
        .arg(vist);
}

} // namespace quiz
