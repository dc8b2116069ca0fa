/*
 * Checks random numbers and user messages, two services that code reaches through free functions.
 * A script or a recorder is a local object that takes over while it lives, so its scope decides
 * which calls it affects. The random tests cover both the seeded generator and a script.
 */
#include "platform/core/errors.h"
#include "platform/core/messages.h"
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <set>

using namespace platform;

TEST(Random, StaysInRangeAndReachesEveryValue)
{
    RandSeed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random(12);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 12);
        seen.insert(v);
    }
    // With 2000 draws from 12 values, a value that can occur is practically certain to turn up, so
    // a size below 12 means part of the range is out of reach.
    EXPECT_EQ(seen.size(), 12u);
    EXPECT_EQ(Random(1), 0);
}

TEST(Random, AScriptGivesItsValuesInOrderAndFailsLoudlyWhenItDoesNotFit)
{
    {
        TScriptedRandom script({1, 0, 11});
        EXPECT_EQ(Random(2), 1);
        EXPECT_EQ(Random(3), 0);
        EXPECT_EQ(Random(12), 11);
        EXPECT_THROW(Random(2), std::logic_error) << "script ran empty";
        script.Push(5);
        // The pushed 5 lies outside 0 to 2, so the call throws instead of folding it into the
        // range.
        EXPECT_THROW(Random(3), std::logic_error) << "value outside the range";
    }
    // The clock-seeded generator is back once the script is gone.
    for (int i = 0; i < 50; ++i)
        EXPECT_LT(Random(3), 3);
}

TEST(Messages, TheRecorderSeesInformationAndErrorsInsteadOfBoxes)
{
    TMessageRecorder rec;
    info(QStringLiteral("Quizen er ikke lavet færdig.\rLav den færdig og prøv igen."));
    HandleException(EInOutError(QStringLiteral("Filen \"x.opt\" kan ikke åbnes: Permission denied.")));
    const std::vector<TShownMessage> expected = {
        {TMsgKind::Info, QStringLiteral("Quizen er ikke lavet færdig.\rLav den færdig og prøv igen.")},
        {TMsgKind::Error, QStringLiteral("Filen \"x.opt\" kan ikke åbnes: Permission denied.")},
    };
    EXPECT_EQ(rec.Shown, expected);
}
