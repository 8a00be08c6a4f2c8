// Pins every number the Tovenar math deals and scores over many seeded rounds, multipliers
// included, so that work on its speed cannot change a single result.
#include "bingo/common/math/SeededRng.h"
#include "bingo/common/tests/GoldenRounds.h"
#include "bingo/tovenar/math/MathBaseObject.h"

#include <gtest/gtest.h>

using namespace MathDLL_QLV002;

TEST(TovenarGoldenRounds, SeededRoundsDealAndScoreExactlyAsPinned) {
    struct Case {
        double appRtp;
        uint64_t seed;
        uint64_t digest;
    };
    const Case cases[] = {
        {90, 41, 11644457337518875220ull}, {95, 42, 2896328533710351962ull}, {100, 43, 2529662533462098758ull}};
    for (const Case& c : cases) {
        BingoMath::SeededRng rng(c.seed);
        Core::MathBaseObject math(rng, c.appRtp, 1, 100, 200);
        const bingotest::Played played =
            bingotest::PlayRounds(math, 3000, 4, Core::MathBaseObject::kExtraBalls, [&](bingotest::Digest& d, int) {
                d.AddAll(math.ary_uiMultiplier());
                d.Add(math.iHowManyBallsNotWild());
                d.Add(math.iHowManyBallGetWild());
            });
        EXPECT_EQ(played.digest, c.digest) << c.appRtp;
        EXPECT_GT(played.wilds, 0) << c.appRtp;
        EXPECT_GT(played.freeBalls, 0) << c.appRtp;
    }
}
