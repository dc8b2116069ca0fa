// Who may press what from a phone, in which state of the game; the contestants' roles in the
// room; and the host's key.

#include "salen/core/beskeder.h"
#include "salen/core/roller.h"
#include "salen/core/sal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace salen;
using game::TFase;

namespace {

TStand Stand(TFase fase, TRolle tur, std::initializer_list<int> taget = {})
{
    TStand s;
    s.fase = fase;
    s.tur = tur;
    for (int n : taget)
        s.taget[std::size_t(n)] = true;
    return s;
}

TEST(Roles, EachRoleMayPressOnlyItsOwnKeysInItsOwnTurn)
{
    using R = TRolle;
    using T = TTast;
    using A = TAfslag;
    const TStand valg1 = Stand(TFase::VenterValg, R::Deltager1, {5});
    const TStand dom1 = Stand(TFase::VenterDom, R::Deltager1);
    const TStand spm1 = Stand(TFase::Spoergsmaal, R::Deltager1);
    const TStand valg2 = Stand(TFase::VenterValg, R::Deltager2);
    const TStand ingen = Stand(TFase::IngenSpil, R::Gaest);
    const TStand runde2 = Stand(TFase::VenterRunde2, R::Deltager2);
    struct Case {
        R rolle;
        T tast;
        int nr;
        TStand stand;
        A svar;
    };
    const Case cases[] = {
        // A guest has no key of the game, in any state.
        {R::Gaest, T::Person, 1, valg1, A::IkkeDin},
        {R::Gaest, T::Enig, 0, dom1, A::IkkeDin},
        {R::Gaest, T::Uenig, 0, dom1, A::IkkeDin},
        {R::Gaest, T::Fortryd, 0, valg1, A::IkkeDin},
        {R::Gaest, T::Runde2, 0, runde2, A::IkkeDin},
        // A contestant chooses and judges in their own turn only.
        {R::Deltager1, T::Person, 1, valg1, A::Ingen},
        {R::Deltager1, T::Person, 5, valg1, A::Taget},
        {R::Deltager1, T::Person, 0, valg1, A::IkkeDin},
        {R::Deltager1, T::Person, 10, valg1, A::IkkeDin},
        {R::Deltager2, T::Person, 1, valg1, A::IkkeDinTur},
        {R::Deltager1, T::Person, 1, valg2, A::IkkeDinTur},
        {R::Deltager2, T::Person, 1, valg2, A::Ingen},
        {R::Deltager1, T::Person, 1, dom1, A::DomGivet},
        {R::Deltager1, T::Person, 1, spm1, A::IkkeNu},
        {R::Deltager1, T::Enig, 0, dom1, A::Ingen},
        {R::Deltager1, T::Uenig, 0, dom1, A::Ingen},
        {R::Deltager2, T::Enig, 0, dom1, A::IkkeDinTur},
        {R::Deltager1, T::Enig, 0, valg1, A::DomGivet},
        {R::Deltager1, T::Uenig, 0, spm1, A::DomGivet},
        {R::Deltager1, T::Person, 1, ingen, A::IkkeDinTur},
        {R::Deltager2, T::Person, 1, runde2, A::IkkeNu},
        // The host's keys stay the host's: a contestant has none of them.
        {R::Deltager1, T::VisSvar, 0, valg1, A::IkkeDin},
        {R::Deltager1, T::Fortryd, 0, valg1, A::IkkeDin},
        {R::Deltager1, T::Lyd, 0, valg1, A::IkkeDin},
        {R::Deltager2, T::Runde2, 0, runde2, A::IkkeDin},
        // The host's phone has every key; the control panel's enable rules decide the rest.
        {R::Vaert, T::Person, 9, valg2, A::Ingen},
        {R::Vaert, T::Enig, 0, dom1, A::Ingen},
        {R::Vaert, T::Fortryd, 0, ingen, A::Ingen},
        {R::Vaert, T::Runde2, 0, runde2, A::Ingen},
        {R::Vaert, T::Person, 0, valg2, A::IkkeDin},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Maa(c.rolle, c.tast, c.nr, c.stand), c.svar)
            << int(c.rolle) << " " << TastNavn(c.tast) << " " << c.nr << " fase " << int(c.stand.fase);
        EXPECT_EQ(Tekst(c.svar).isEmpty(), c.svar == A::Ingen);
    }
}

TEST(Roles, AContestantsRoleIsOneGuestsAtATimeAndGoesBackToTheKeys)
{
    TSal sal;
    const int anna = sal.Deltag("Anna").id;
    const int bo = sal.Deltag("Bo").id;
    const int cy = sal.Deltag("Cy").id;
    EXPECT_EQ(sal.Holder(TRolle::Deltager1), -1);
    EXPECT_TRUE(sal.GivRolle(anna, TRolle::Deltager1));
    EXPECT_TRUE(sal.GivRolle(bo, TRolle::Deltager2));
    EXPECT_EQ(sal.Holder(TRolle::Deltager1), anna);
    EXPECT_EQ(sal.Holder(TRolle::Deltager2), bo);
    // Given to another guest, the first one is a guest again.
    EXPECT_TRUE(sal.GivRolle(cy, TRolle::Deltager1));
    EXPECT_EQ(sal.Holder(TRolle::Deltager1), cy);
    EXPECT_EQ(sal.Gaest(anna)->rolle, TRolle::Gaest);
    // A phone that comes back with its token has its role still.
    const QByteArray token = sal.Gaest(bo)->token;
    EXPECT_EQ(sal.Deltag({}, token).id, bo);
    EXPECT_EQ(sal.Gaest(bo)->rolle, TRolle::Deltager2);
    // The host's role is never a guest's; a guest put out gives the role back to the keys.
    EXPECT_FALSE(sal.GivRolle(anna, TRolle::Vaert));
    EXPECT_FALSE(sal.GivRolle(99, TRolle::Deltager1));
    sal.SmidUd(bo);
    EXPECT_EQ(sal.Holder(TRolle::Deltager2), -1);
    EXPECT_FALSE(sal.GivRolle(bo, TRolle::Deltager2));
    EXPECT_TRUE(sal.GivRolle(cy, TRolle::Gaest));
    EXPECT_EQ(sal.Holder(TRolle::Deltager1), -1);
}

TEST(Roles, OnlyAContestantsPhoneGetsTheSquaresNamesItsTurnAndItsSeat)
{
    TSal sal;
    const int anna = sal.Deltag("Anna").id;
    const int gaest = sal.Deltag("Gæst").id;
    sal.GivRolle(anna, TRolle::Deltager1);
    sal.Personer[0] = "Havbo";
    sal.Tur = TRolle::Deltager1;
    sal.Saeder = {TRolle::Deltager2, TRolle::Deltager1}; // the coin gave the first contestant seat 2
    const QByteArray faelles = FaellesVist(sal);
    const QJsonObject mig = QJsonDocument::fromJson(SpilBesked(sal, anna, faelles)).object().value("mig").toObject();
    EXPECT_EQ(mig.value("rolle").toString(), "deltager1");
    EXPECT_EQ(mig.value("personer").toArray().at(0).toString(), "Havbo");
    EXPECT_TRUE(mig.value("minTur").toBool());
    EXPECT_EQ(mig.value("saede").toInt(), 2);
    const QJsonObject gaestens = QJsonDocument::fromJson(SpilBesked(sal, gaest, faelles)).object().value("mig").toObject();
    EXPECT_EQ(gaestens.value("rolle").toString(), "gaest");
    EXPECT_FALSE(gaestens.contains("personer"));
    EXPECT_FALSE(gaestens.contains("minTur"));
    EXPECT_FALSE(gaestens.contains("saede"));
}

TEST(Roles, TheHostsKeyIsNewEachTimeAndOnlyTheSameBytesMatch)
{
    const QByteArray a = NyVaertNoegle();
    EXPECT_EQ(a.size(), 16);
    EXPECT_NE(a, NyVaertNoegle());
    QByteArray sidstAnden = a;
    sidstAnden[15] = char(sidstAnden[15] ^ 1);
    QByteArray foersteAnden = a;
    foersteAnden[0] = char(foersteAnden[0] ^ 0x80);
    struct Case {
        QByteArray b;
        bool samme;
    };
    const Case cases[] = {{a, true}, {sidstAnden, false}, {foersteAnden, false}, {a.left(15), false}, {a + 'x', false}, {{}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(SammeNoegle(a, c.b), c.samme) << c.b.toHex().toStdString();
    EXPECT_FALSE(SammeNoegle({}, {}));
}

} // namespace
