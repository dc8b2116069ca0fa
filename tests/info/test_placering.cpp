// The information window's position file: defaults for what is missing or damaged, and a
// position that is brought back onto a visible screen.

#include "info/core/placering.h"

#include <gtest/gtest.h>

#include <climits>

using info::TInfoPlacering;

namespace info {

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// TInfoPlacering; a failed comparison then prints "20,40 h580" instead of raw bytes.
inline void PrintTo(const TInfoPlacering& p, std::ostream* os)
{
    *os << p.Left << "," << p.Top << " h" << p.Height;
}

} // namespace info

TEST(InfoWindowPosition, AMissingOrDamagedLineKeepsItsDefault)
{
    // The lines are Left, Top and Height by position, and each is judged alone: an empty line
    // still counts, so "300", "", "700" leaves Top at 40 and sets Height to 700. Spaces around a
    // number are accepted, while 99999999999 does not fit an int and gives the default 580.
    const std::vector<std::pair<QByteArray, TInfoPlacering>> cases = {
        {"", {20, 40, 580}},
        {"300\r\n200\r\n700\r\n", {300, 200, 700}},
        {"300\n200\n700", {300, 200, 700}},
        {"300\r\n", {300, 40, 580}},
        {"300\r\n200\r\n", {300, 200, 580}},
        {"abc\r\n200\r\n700\r\n", {20, 200, 700}},
        {"300\r\n\r\n700\r\n", {300, 40, 700}},
        {"-50\r\n 12 \r\n99999999999\r\n", {-50, 12, 580}},
        {"\xff\xfe\x00\x01", {20, 40, 580}},
    };
    for (const auto& [fil, forventet] : cases)
        EXPECT_EQ(info::LaesInfoOpt(fil), forventet) << fil.toStdString();
    EXPECT_EQ(info::SkrivInfoOpt({300, -4, 700}), QByteArray("300\r\n-4\r\n700\r\n"));
    EXPECT_EQ(info::LaesInfoOpt(info::SkrivInfoOpt({300, -4, 700})), TInfoPlacering({300, -4, 700}));
}

TEST(InfoWindowPosition, IsBroughtOntoAVisibleScreen)
{
    const QList<QRect> toSkaerme = {QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 984)};
    const QList<QRect> enSkaerm = {QRect(0, 0, 1366, 728)};
    struct Case {
        const char* hvad;
        QList<QRect> skaerme;
        TInfoPlacering ind, ud;
    };
    // The calls below pass width 580 and least height 570. With the second screen gone, Left
    // becomes 1366 - 580 = 786 and Top 728 - 700 = 28. A window from 1800 to 2380 has 120 pixels
    // on the first screen and 460 on the second, so it moves to 1920. Without screens only the
    // height is raised.
    const std::vector<Case> cases = {
        {"the default fits", enSkaerm, {20, 40, 580}, {20, 40, 580}},
        {"on the second screen it stays", toSkaerme, {2200, 100, 700}, {2200, 100, 700}},
        {"the second screen is gone", enSkaerm, {2200, 100, 700}, {786, 28, 700}},
        {"partly off the right edge", enSkaerm, {1000, 100, 580}, {786, 100, 580}},
        {"above and left of the screen", enSkaerm, {-900, -700, 580}, {0, 0, 580}},
        {"taller than the screen", enSkaerm, {20, 40, 2000}, {20, 0, 728}},
        {"shorter than the minimum", enSkaerm, {20, 40, 100}, {20, 40, 570}},
        {"far away numbers", enSkaerm, {INT_MAX, INT_MIN, INT_MAX}, {786, 0, 728}},
        {"mostly on the second screen", toSkaerme, {1800, 100, 580}, {1920, 100, 580}},
        {"no screens known", {}, {5000, 5000, 100}, {5000, 5000, 570}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(info::PaaSkaermen(c.ind, c.skaerme, 580, 570), c.ud) << c.hvad;
}
