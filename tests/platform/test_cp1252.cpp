#include "platform/core/cp1252.h"

#include <gtest/gtest.h>

using platform::FromCp1252;
using platform::ToCp1252;

TEST(Cp1252, DanishLettersAndTheHighBlockHaveTheirCodePageBytes)
{
    struct Case {
        QString text;
        QByteArray bytes;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("æøåÆØÅé"), QByteArray("\xE6\xF8\xE5\xC6\xD8\xC5\xE9")},
        {QStringLiteral("€…‘’“”–—™"), QByteArray("\x80\x85\x91\x92\x93\x94\x96\x97\x99")},
        {QStringLiteral("Šš Žž Ÿ Œœ"), QByteArray("\x8A\x9A \x8E\x9E \x9F \x8C\x9C")},
        {QStringLiteral("plain ASCII\r\n"), QByteArray("plain ASCII\r\n")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToCp1252(c.text), c.bytes) << c.text.toStdString();
        EXPECT_EQ(FromCp1252(c.bytes), c.text) << c.text.toStdString();
    }
}

TEST(Cp1252, ACharacterTheCodePageLacksBecomesOneQuestionMark)
{
    // A letter outside the code page, and a character outside the basic plane (a surrogate
    // pair in UTF-16) each take exactly one byte.
    EXPECT_EQ(ToCp1252(QStringLiteral("aΩb")), QByteArray("a?b"));
    EXPECT_EQ(ToCp1252(QString::fromUtf8("a\xF0\x9F\x98\x80" "b")), QByteArray("a?b"));
    EXPECT_EQ(ToCp1252(QStringLiteral("Łódź")), QByteArray("?\xF3" "d?"));
}

TEST(Cp1252, EveryByteSurvivesDecodingAndEncoding)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = FromCp1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(ToCp1252(text), all);
}

// Guards against letting a character in that would be stored as "?" (or refusing one the code
// page holds), and against splitting a character outside the basic plane in two.
TEST(Cp1252, TheCharactersTheCodePageCannotHoldAreNamedOnceEachInOrder)
{
    const std::pair<QString, QStringList> rows[] = {
        {QStringLiteral("Æblegrød med flødeskum, 25 € – «godt» … ™"), {}},
        {QStringLiteral("Œuvre Š ž Ÿ ƒ ˆ ˜ ‰ ‹ › • † ‡"), {}},
        {QStringLiteral("Łódź → Malmö → Gdańsk"), {"Ł", "ź", "→", "ń"}},
        {QString::fromUtf8("smil \xF0\x9F\x98\x80!"), {QString::fromUtf8("\xF0\x9F\x98\x80")}},
        {QStringLiteral("Ω"), {"Ω"}},
        {QString(), {}},
    };
    for (const auto& [text, ikke] : rows)
        EXPECT_EQ(platform::IkkeCp1252(text), ikke) << text.toStdString();
}
