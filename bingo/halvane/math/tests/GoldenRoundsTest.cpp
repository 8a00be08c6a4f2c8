// Pins every number the Halvane math deals and scores over many seeded rounds, battle bonuses
// included, so that work on its speed cannot change a single result.
#include "bingo/common/tests/GoldenRounds.h"
#include "bingo/halvane/math/BzRng.h"
#include "bingo/halvane/math/DynamicDistributionWeighting.h"
#include "bingo/halvane/math/HalvaneBonusGameObject.h"
#include "bingo/halvane/math/MathObjectFactory.h"

#include <gtest/gtest.h>

using namespace MathDLL_QLV005;

TEST(HalvaneGoldenRounds, SeededRoundsDealAndScoreExactlyAsPinned) {
    struct Case {
        int32_t setting;
        uint64_t seed;
        uint64_t digest;
    };
    const Case cases[] = {
        {88, 21, 352916235328354688ull}, {90, 22, 7430758145543569757ull}, {94, 23, 14892089433986037429ull}};
    for (const Case& c : cases) {
        Rng::SeededRng rng(c.seed);
        RandomAlgorithm::DynamicDistributionWeighting rtp(c.setting);
        auto math = Core::MathObjectFactory::Create(1, rng, rtp);
        Core::HalvaneBonusGameObject bonus(rng);
        int battles = 0;
        const bingotest::Played played = bingotest::PlayRounds(*math, 3000, 4, 10, [&](bingotest::Digest& d, int) {
            const auto& r = math->SpinResult();
            for (int32_t id : r.m_vec_TriggerBonusCardIDs) {
                d.Add(id);
                ++battles;
                for (const auto& level : bonus.GetBonusResult(r.Bet)) {
                    d.Add(level.DrawLotSettingID());
                    d.AddAll(level.ScoreSequence());
                    d.Add(level.TotalScore());
                }
            }
        });
        EXPECT_EQ(played.digest, c.digest) << c.setting;
        // The pinned rounds reach every kind of ball and the battle bonus.
        EXPECT_GT(played.wilds, 0) << c.setting;
        EXPECT_GT(played.freeBalls, 0) << c.setting;
        EXPECT_GT(battles, 0) << c.setting;
    }
}
