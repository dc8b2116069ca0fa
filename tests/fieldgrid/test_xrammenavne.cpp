// Frame settings set by property name from JSON.
#include "toolkit/fieldgrid/XRammeNavne.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace toolkit::fieldgrid;

namespace {
// Feeds JSON objects to a frame and checks which settings change and which texts are refused with
// std::invalid_argument; text that does not parse comes out of this helper as an empty object, so
// a typing slip in a test names no property.
QJsonObject Json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}
} // namespace

TEST(XRammeNames, NamedPropertiesAreSetAndTheRestKeepTheirValues)
{
    TXRamme r;
    AnvendXRammeJson(r, Json(R"({"Bredde": 3, "Art": "rtRiflet", "Farve": 255, "FarveLys": "0xFF000014",
                                 "Omrids": true, "Retning": "reBegge", "KlikType": "ktAlle"})"));
    EXPECT_EQ(r.Bredde(), 3);
    EXPECT_EQ(r.Art(), rtRiflet);
    // Red sits in the low byte, so 255 is pure red; the high byte FF in FarveLys marks a system
    // colour, here number 0x14.
    EXPECT_EQ(r.Farve(), platform::clRed);
    EXPECT_EQ(r.FarveLys(), platform::clBtnHighlight);
    EXPECT_TRUE(r.Omrids());
    EXPECT_EQ(r.Retning(), reBegge);
    EXPECT_EQ(r.KlikType(), ktAlle);
    // Only Art is named here, by position: 2 is rtInd.
    AnvendXRammeJson(r, Json(R"({"Art": 2})"));
    EXPECT_EQ(r.Art(), rtInd);
    EXPECT_EQ(r.FarveSkygge(), platform::clBtnShadow);
    EXPECT_EQ(r.Dybde(), 0);
}

TEST(XRammeNames, UnknownNamesAndWrongValuesAreRefused)
{
    for (const char* text : {R"({"Bredd": 1})", R"({"Bredde": 1.5})", R"({"Bredde": "2"})", R"({"Art": "rtOp"})",
             R"({"Art": 4})", R"({"Omrids": 1})", R"({"Farve": -1})", R"({"Farve": "blå"})"}) {
        TXRamme r;
        EXPECT_THROW(AnvendXRammeJson(r, Json(text)), std::invalid_argument) << text;
    }
}

TEST(XRammeNames, EnumerationNamesAreTheirPositions)
{
    EXPECT_EQ(RammeTypeFraNavn("rtInd"), rtInd);
    EXPECT_EQ(RammeRetningFraNavn("rrIngen"), rrIngen);
    EXPECT_FALSE(RammeTypeFraNavn("rrUd").has_value());
}
