#pragma once
// Fixed-capacity texts and 1-based arrays of the quiz record and the game state.
//
// TShortString<N> is a length byte followed by N character bytes (Windows-1252), N + 1 bytes in
// all. Only the first Length() characters count; the bytes behind them keep whatever they held,
// so shortening a text never clears them. Storing a longer text cuts it to N characters. A
// length byte above N (a damaged or foreign file) is read as N, so nothing beyond the string is
// ever looked at.

#include "platform/core/cp1252.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quiz {

template <std::size_t N>
struct TShortString {
    static_assert(N >= 1 && N <= 255, "the length must fit its byte");
    static constexpr std::size_t Capacity = N;

    std::uint8_t Len = 0;
    std::array<char, N> Chars {};

    std::size_t Length() const { return std::min<std::size_t>(Len, N); }
    bool Empty() const { return Length() == 0; }
    std::string_view Bytes() const { return std::string_view(Chars.data(), Length()); }
    QString Str() const { return platform::FromCp1252(Chars.data(), Length()); }

    // Stores the bytes, cut to the capacity.
    void SetBytes(std::string_view bytes)
    {
        const std::size_t n = std::min(bytes.size(), N);
        if (n > 0)
            std::memcpy(Chars.data(), bytes.data(), n);
        Len = std::uint8_t(n);
    }
    // Stores the text in Windows-1252 ("?" for what it cannot hold), cut to the capacity.
    void Assign(const QString& text)
    {
        const QByteArray bytes = platform::ToCp1252(text);
        SetBytes(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    }
    TShortString& operator=(const QString& text)
    {
        Assign(text);
        return *this;
    }
    // Empties the text; the character bytes stay.
    void Clear() { Len = 0; }
    // Reads a damaged length byte as the capacity.
    void ClampLength() { Len = std::uint8_t(Length()); }
};

// An array indexed 1 .. N, laid out as N elements without gaps. An index outside 1 .. N throws
// std::out_of_range instead of touching memory that is not the array's.
template <class T, std::size_t N>
struct TArray1 {
    static constexpr std::size_t Count = N;
    std::array<T, N> Items {};

    T& operator[](int i) { return Items[Index(i)]; }
    const T& operator[](int i) const { return Items[Index(i)]; }

    auto begin() { return Items.begin(); }
    auto end() { return Items.end(); }
    auto begin() const { return Items.begin(); }
    auto end() const { return Items.end(); }

private:
    static std::size_t Index(int i)
    {
        if (i < 1 || std::size_t(i) > N)
            throw std::out_of_range("index " + std::to_string(i) + " outside 1.." + std::to_string(N));
        return std::size_t(i - 1);
    }
};

} // namespace quiz
