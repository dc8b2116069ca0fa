#include "platform/core/cp1252.h"

namespace platform {

namespace {

// Bytes 0x80..0x9F; the rest of the code page equals Latin-1. The five unassigned bytes
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control characters of the same value, as the
// system's converter does, so every byte round-trips.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

char16_t Cp1252ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHigh[byte - 0x80];
    return char16_t(byte);
}

int UnicodeToCp1252(char32_t ch)
{
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return int(ch);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == ch)
            return 0x80 + i;
    return -1;
}

QString FromCp1252(const char* data, std::size_t size)
{
    QString s;
    s.resize(qsizetype(size));
    for (std::size_t i = 0; i < size; ++i)
        s[qsizetype(i)] = QChar(Cp1252ToUnicode(static_cast<unsigned char>(data[i])));
    return s;
}

QString FromCp1252(const QByteArray& bytes)
{
    return FromCp1252(bytes.constData(), std::size_t(bytes.size()));
}

namespace {

// Calls fn(character, its UTF-16 units) for every character of text; a surrogate pair is one
// character.
template <class F>
void ForHvertTegn(const QString& text, F fn)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t ch = text[i].unicode();
        qsizetype n = 1;
        if (QChar::isHighSurrogate(ch) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ch = QChar::surrogateToUcs4(text[i], text[i + 1]);
            n = 2;
        }
        fn(ch, QStringView(text).mid(i, n));
        i += n - 1;
    }
}

} // namespace

QByteArray ToCp1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    ForHvertTegn(text, [&out](char32_t ch, QStringView) {
        const int b = UnicodeToCp1252(ch);
        out.append(b < 0 ? '?' : char(b));
    });
    return out;
}

QStringList IkkeCp1252(const QString& text)
{
    QStringList ikke;
    ForHvertTegn(text, [&ikke](char32_t ch, QStringView tegn) {
        if (UnicodeToCp1252(ch) < 0 && !ikke.contains(tegn))
            ikke.append(tegn.toString());
    });
    return ikke;
}

} // namespace platform
