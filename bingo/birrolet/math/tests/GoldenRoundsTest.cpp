// Pins every number the Birrolet math deals and scores over many seeded rounds, bonus games
// included, so that work on the shared cards' speed cannot change a single result.
#include "bingo/birrolet/math/BonusGameObject.h"
#include "bingo/birrolet/math/BzRng.h"
#include "bingo/birrolet/math/DynamicDistributionWeighting.h"
#include "bingo/birrolet/math/MathGameFeature_QLV004.h"
#include "bingo/birrolet/math/MathObjectFactory.h"
#include "bingo/common/tests/GoldenRounds.h"

#include <gtest/gtest.h>

using namespace MathDLL_QLV004;

TEST(BirroletGoldenRounds, SeededRoundsDealAndScoreExactlyAsPinned) {
    struct Case {
        int32_t setting;
        double appRtp;
        uint64_t seed;
        uint64_t digest;
    };
    // Each digest belongs to its setting, app RTP and seed together. One draw more or less, or in
    // another order, shifts the numbers that follow it and so changes the digest.
    const Case cases[] = {{88, 90, 61, 12743334005010003696ull}, {94, 96, 62, 4419180786256484933ull}};
    for (const Case& c : cases) {
        Rng::SeededRng rng(c.seed);
        DynamicDistributionWeighting rtp(c.setting);
        auto math = Core::MathObjectFactory::Create(1, rng, rtp, c.appRtp, 3, 1, 2, 6);
        // The bonus game draws from the same source as the math, so its draws are part of the
        // pinned sequence, and it has to be played inside the round that triggered it.
        BonusGameObject bonus(math->SpinResult(), rng, rtp, MathGameFeature_QLV004::Table());
        int bonusGames = 0;
        const bingotest::Played played = bingotest::PlayRounds(*math, 3000, 4, 12, [&](bingotest::Digest& d, int) {
            for (int32_t id : math->SpinResult().m_vec_TriggerBonusCardIDs) {
                ++bonusGames;
                d.Add(bonus.GetBonusResult(math->vec_cCards()[static_cast<size_t>(id)]));
            }
        });
        EXPECT_EQ(played.digest, c.digest) << c.setting;
        // A digest says nothing about wild balls, free balls or bonus games that never came up, so
        // each must occur at least once.
        EXPECT_GT(played.wilds, 0) << c.setting;
        EXPECT_GT(played.freeBalls, 0) << c.setting;
        EXPECT_GT(bonusGames, 0) << c.setting;
    }
}
