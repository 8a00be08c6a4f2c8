// Pins every number the Mirazel math deals and scores over many seeded rounds, so that work on
// its speed cannot change a single result.
#include "bingo/common/tests/GoldenRounds.h"
#include "bingo/mirazel/math/BzRng.h"
#include "bingo/mirazel/math/MathBaseObject.h"

#include <gtest/gtest.h>

using namespace MathDLL_QLV009;

TEST(MirazelGoldenRounds, SeededRoundsDealAndScoreExactlyAsPinned) {
    struct Case {
        int32_t set;
        double extraRtp;
        uint64_t seed;
        uint64_t digest;
    };
    const Case cases[] = {{0, 90, 51, 3825064516025425510ull},
                          {1, 90, 52, 11548282650240765337ull},
                          {3, 95, 53, 14168525874443060357ull}};
    for (const Case& c : cases) {
        Rng::SeededRng rng(c.seed);
        const auto rtp = RandomAlgorithm::DynamicDistributionWeighting::OfSet(c.set);
        MathBaseObject math(rng, rtp, c.extraRtp, 0, 20, 30);
        const bingotest::Played played =
            bingotest::PlayRounds(math, 3000, 4, MathBaseObject::kExtraBalls, [&](bingotest::Digest& d, int) {
                d.AddAll(math.ary_uiMultiplier());
                d.Add(math.iCurrentAddDeadBallToListCount());
            });
        EXPECT_EQ(played.digest, c.digest) << c.set;
        EXPECT_GT(played.wilds, 0) << c.set;
        EXPECT_GT(played.freeBalls, 0) << c.set;
    }
}
