#include "bingo/quenmoor/math/MathBaseObjectHasMaintainRate.h"
#include "bingo/quenmoor/math/MathObjectFactory.h"
#include "bingo/quenmoor/math/SeededRng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace MathDLL_QLV003;

namespace {
struct MathFixture {
    Rng::SeededRng rng{5};
    DynamicDistributionWeighting rtp{90};
    std::unique_ptr<Core::IMathBase> math = Core::MathObjectFactory::Create(1, rng, rtp, 90.0, -1, 1, 100, 200);

    void Play(std::vector<bool> picks, uint32_t bet) {
        auto& r = math->SpinResult();
        r.Bet = bet;
        r.CardAmount = static_cast<int32_t>(std::count(picks.begin(), picks.end(), true));
        r.SetPickCard(picks);
        math->ResetSeed();
        math->GetSpinResult();
    }
};
}  // namespace

TEST(QuenmoorMathRound, CardsNotInPlayAreLeftAloneAndTotalsComeFromCardsInPlay) {
    MathFixture f;
    f.math->GetChangeCardInfo();
    f.Play({true, true, true, true}, 1);
    const int32_t won0 = f.math->vec_cCards()[0].iTotalWon();
    const int32_t code0 = f.math->vec_cCards()[0].iCode();
    for (int round = 0; round < 30; ++round) {
        f.Play({false, false, true, false}, 2);
        const auto& r = f.math->SpinResult();
        EXPECT_EQ(f.math->vec_cCards()[0].iTotalWon(), won0);
        EXPECT_EQ(f.math->vec_cCards()[0].iCode(), code0);
        EXPECT_EQ(r.ary_clsCardResult[2].uiWon, static_cast<uint32_t>(f.math->vec_cCards()[2].iTotalWon()));
        EXPECT_EQ(r.uiExtraballCredit % 100, 0u);
        EXPECT_EQ(r.HasExtraBall, r.ary_clsCardResult[2].m_uiPossible >= 2u * 8 * 100);
        for (int32_t id : r.ary_TriggerBonusCardIDs()) EXPECT_EQ(id, 2);
    }
}

TEST(QuenmoorMathRound, TwelveExtraBallsThenNothingMore) {
    MathFixture f;
    f.math->GetChangeCardInfo();
    for (int round = 0; round < 40; ++round) {
        f.Play({true, true, true, true}, 1);
        auto& r = f.math->SpinResult();
        ASSERT_EQ(r.vec_iDealingBall.size(), 30u);
        std::set<int32_t> drawn(r.vec_iDealingBall.begin(), r.vec_iDealingBall.end());
        for (int ball = 0; ball < 12; ++ball) {
            const bool wild = f.math->PickExtraBall();
            if (wild) {
                // The player picks the lowest ball still undrawn.
                auto remain = f.math->GetRemainBall();
                ASSERT_FALSE(remain.empty());
                r.HasWild = true;
                r.WildBallNumber = *std::min_element(remain.begin(), remain.end());
            } else {
                r.HasWild = false;
                ASSERT_EQ(drawn.count(f.math->NextExtraBallNumber()), 0u) << "an extra ball came twice";
            }
            f.math->CalculateExtraBallResult();
            ASSERT_EQ(r.vec_iDealingBall.size(), 31u + static_cast<size_t>(ball));
            drawn.insert(r.vec_iDealingBall.back());
            ASSERT_EQ(drawn.size(), 31u + static_cast<size_t>(ball));
        }
        // After the twelfth ball nothing is possible, so nothing is priced.
        EXPECT_EQ(r.uiExtraballCredit, 0u);
        EXPECT_EQ(f.math->GetRemainBall().size(), 18u);
        f.math->GameEnd();
    }
}
