// Pins every number Fennick's math deals and scores over many seeded rounds, so that work on its
// speed cannot change a single result.
#include "bingo/common/tests/GoldenRounds.h"
#include "bingo/fennick/math/BzRng.h"
#include "bingo/fennick/math/MathBaseObject.h"

#include <gtest/gtest.h>

using namespace MathDLL_QLV007;

TEST(FennickGoldenRounds, SeededRoundsDealAndScoreExactlyAsPinned) {
    struct Case {
        double appRtp;
        uint64_t seed;
        uint64_t digest;
    };
    const Case cases[] = {
        {80, 31, 4913507786290113954ull}, {90, 32, 13561962698961391699ull}, {95, 33, 9314330807863283821ull}};
    for (const Case& c : cases) {
        Rng::SeededRng rng(c.seed);
        MathBaseObject math(rng, c.appRtp, 1, 20, 30);
        const bingotest::Played played =
            bingotest::PlayRounds(math, 3000, 4, MathBaseObject::kExtraBalls, [&](bingotest::Digest& d, int) {
                d.AddAll(math.ary_uiMultiplier());
                d.Add(math.HowManyBallsNotWild());
                d.Add(math.HowManyBallGetWild());
            });
        EXPECT_EQ(played.digest, c.digest) << c.appRtp;
        EXPECT_GT(played.wilds, 0) << c.appRtp;
        EXPECT_GT(played.freeBalls, 0) << c.appRtp;
    }
}
