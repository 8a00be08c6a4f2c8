#include "bingo/common/math/SeededRng.h"
#include "bingo/tovenar/math/MathBaseObject.h"
#include "bingo/tovenar/math/tests/TovenarMathTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace MathDLL_QLV002;
using Core::MathBaseObject;

namespace {

// What a game server keeps of a round in play, and gives back to a new math object.
struct Kept {
    Data::udcGameInfo info{15};
    std::vector<bool> picks;
    uint32_t bet = 0;
    std::array<Data::udcCardResult, 20> results{};
    int32_t candidate = 0;
    uint32_t multiPay = 0;
    BingoMath::NextExtralType state{};

    Kept(MathBaseObject& m, const std::vector<uint32_t>& cards, int32_t extraBalls) {
        auto& r = m.SpinResult();
        info.ary_iCardNumbers = cards;
        info.ary_uiSelectedBalls = m.uiSelectBall();
        info.ary_uiNoneSelectedBalls = m.uiNonSelectBall();
        info.SetDealingBalls(r.vec_iDealingBall);
        info.iExtraBallCount = extraBalls;
        info.m_ary_uiMultiplier.assign(m.ary_uiMultiplier().begin(), m.ary_uiMultiplier().end());
        info.GameState = BingoMath::GameNowState::GamePlaying;
        picks.assign(r.ary_PickCards.begin(), r.ary_PickCards.end());
        bet = r.Bet;
        results = r.ary_clsCardResult;
        candidate = r.PossibleCandidate;
        multiPay = r.uiMultiPay;
        state = r.ExtraBallState;
    }
    bool RestoreInto(MathBaseObject& m) const {
        auto& r = m.SpinResult();
        r.SetPickCard(picks);
        r.Bet = bet;
        r.ary_clsCardResult = results;
        r.PossibleCandidate = candidate;
        r.uiMultiPay = multiPay;
        r.ExtraBallState = state;
        r.vec_iDealingBall = info.ary_iDealingBalls();
        return m.RecoverData(info);
    }
};

// Plays a seeded round on four cards at bet 3 up to `extraBalls` extra balls, a wild ball taking
// the best number.
std::vector<uint32_t> PlayTo(MathBaseObject& m, int32_t extraBalls) {
    const std::vector<uint32_t> cards = m.GetChangeCardInfo();
    auto& r = m.SpinResult();
    r.Bet = 3;
    std::vector<bool> picks(20, false);
    for (size_t k : {1u, 4u, 9u, 19u}) picks[k] = true;
    r.SetPickCard(picks);
    m.GetSpinResult();
    for (int32_t i = 0; i < extraBalls; ++i) {
        tovenartest::TakeExtraBall(m);
    }
    return cards;
}

}  // namespace

// A new math object given the round's record scores the same cards, holds the same pool (the
// interrupted play's additional numbers among it) and finds the same best ball and price.
TEST(TovenarRecovery, ARestoredRoundScoresAndDrawsAsTheLiveOneWould) {
    for (int32_t extraBalls : {0, 3, 12}) {
        BingoMath::SeededRng liveRng(40 + static_cast<uint64_t>(extraBalls));
        MathBaseObject live(liveRng, 95, 1, 5, 9);
        const std::vector<uint32_t> cards = PlayTo(live, extraBalls);
        const Kept kept(live, cards, extraBalls);

        BingoMath::SeededRng otherRng(999);
        MathBaseObject restored(otherRng, 95, 1, 5, 9);
        restored.GetChangeCardInfo();
        ASSERT_TRUE(kept.RestoreInto(restored)) << extraBalls;
        const auto& a = live.SpinResult();
        const auto& b = restored.SpinResult();
        for (size_t k = 0; k < 20; ++k) {
            if (!a.ary_PickCards[k]) continue;
            EXPECT_EQ(restored.vec_cCards()[k].iTotalWon(), live.vec_cCards()[k].iTotalWon()) << k;
            EXPECT_EQ(restored.vec_cCards()[k].iTotalPossible(), live.vec_cCards()[k].iTotalPossible()) << k;
            EXPECT_EQ(b.ary_clsCardResult[k].ary_uiExtraWon, a.ary_clsCardResult[k].ary_uiExtraWon) << k;
        }
        EXPECT_EQ(restored.GetRemainBall(), live.GetRemainBall()) << extraBalls;
        EXPECT_EQ(b.PossibleCandidate, a.PossibleCandidate);
        EXPECT_EQ(b.PossibleCardID, a.PossibleCardID);
        EXPECT_EQ(b.uiExtraballCredit, a.uiExtraballCredit);
        EXPECT_EQ(b.uiMultiPay, a.uiMultiPay);
        EXPECT_EQ(restored.iExtraBallCount(), extraBalls);
    }
}

TEST(TovenarRecovery, ARecordThatDisagreesWithItsBallsOrLacksNumbersIsRefused) {
    BingoMath::SeededRng liveRng(7);
    MathBaseObject live(liveRng, 90, 1, 100, 200);
    const std::vector<uint32_t> cards = PlayTo(live, 2);
    struct Case {
        const char* what;
        void (*spoil)(Kept&);
    };
    const Case cases[] = {
        {"a card's win that its balls do not make",
         [](Kept& k) {
             for (auto& result : k.results) result.uiWon += 100;
         }},
        {"an extra-ball count the balls do not hold", [](Kept& k) { k.info.iExtraBallCount = 5; }},
        {"a card number out of range", [](Kept& k) { k.info.ary_iCardNumbers[7] = 91; }},
        {"selected balls cut short", [](Kept& k) { k.info.ary_uiSelectedBalls.resize(59); }},
        {"a game state out of range", [](Kept& k) { k.info.GameState = static_cast<BingoMath::GameNowState>(7); }},
    };
    for (const Case& c : cases) {
        Kept kept(live, cards, 2);
        c.spoil(kept);
        BingoMath::SeededRng otherRng(3);
        MathBaseObject restored(otherRng, 90, 1, 100, 200);
        restored.GetChangeCardInfo();
        EXPECT_FALSE(kept.RestoreInto(restored)) << c.what;
    }
}
