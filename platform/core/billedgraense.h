#pragma once
// The largest picture the program reads. A portrait fills at most the board of a 4K screen
// (3840 x 2160); a picture may have four times that many pixels, and no side longer than 8192
// pixels. A larger picture is refused by the size its header gives, before it is decoded: a file
// of a few hundred bytes can claim 32000 x 32000 pixels, and decoding that would take gigabytes
// (a progressive JPEG keeps all its coefficients in memory, however small it is decoded).

#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace platform {

// Why a picture from outside cannot be used.
enum class TBilledFejl { Ingen, Ulaeselig, ForStor };

inline constexpr int kStoersteBilledside = 8192;
inline constexpr std::int64_t kStoersteBilledareal = 4LL * 3840 * 2160;
// A picture file is read whole before it is decoded; none larger than this is read.
inline constexpr std::size_t kStoersteBilledfil = 20 * 1024 * 1024;

// True when a picture of this stored size may be decoded (an empty or invalid size is not).
inline bool BilledStoerrelseTilladt(QSize s)
{
    return s.width() > 0 && s.height() > 0 && s.width() <= kStoersteBilledside && s.height() <= kStoersteBilledside
        && std::int64_t(s.width()) * s.height() <= kStoersteBilledareal;
}

// The refusal of a picture that is too large, in Danish; hvad names the picture (may be empty).
inline QString BilledForStortTekst(const QString& hvad, QSize s)
{
    return QStringLiteral("Billedet%1 er for stort: det er %2 × %3 punkter, og et billede må højst have %4 punkter "
                          "på hver led og %5 millioner punkter i alt.")
        .arg(hvad.isEmpty() ? QString() : QLatin1Char(' ') + hvad)
        .arg(s.width())
        .arg(s.height())
        .arg(kStoersteBilledside)
        .arg(kStoersteBilledareal / 1000000);
}

// The bound in words, for refusals that do not know the picture's size.
inline QString BilledGraenseTekst()
{
    return QStringLiteral("højst %1 punkter på hver led og %2 millioner punkter i alt")
        .arg(kStoersteBilledside)
        .arg(kStoersteBilledareal / 1000000);
}

} // namespace platform
