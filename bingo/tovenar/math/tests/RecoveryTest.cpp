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
    int32_t candidate = 0, candidateCard = 0;
    uint32_t multiPay = 0, price = 0;
    bool offered = false;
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
        candidateCard = r.PossibleCardID;
        multiPay = r.uiMultiPay;
        price = r.uiExtraballCredit;
        offered = r.HasExtraBall;
        state = r.ExtraBallState;
    }
    bool RestoreInto(MathBaseObject& m) const {
        auto& r = m.SpinResult();
        r.SetPickCard(picks);
        r.Bet = bet;
        r.ary_clsCardResult = results;
        r.PossibleCandidate = candidate;
        r.PossibleCardID = candidateCard;
        r.uiMultiPay = multiPay;
        r.uiExtraballCredit = price;
        r.HasExtraBall = offered;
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

namespace {

// The pool a restored round draws from: the used numbers not drawn, in pool order, then fresh
// additional numbers from the others not drawn, as many as the play had not drawn of its own.
void ExpectRestoredPool(const std::vector<int32_t>& restored, const std::vector<int32_t>& live, const Kept& kept,
                        int32_t extraBalls) {
    std::vector<int32_t> drawn = kept.info.ary_iDealingBalls();
    drawn.erase(std::find(drawn.begin(), drawn.end(), 0), drawn.end());
    const auto isDrawn = [&](int32_t n) { return std::find(drawn.begin(), drawn.end(), n) != drawn.end(); };
    std::vector<int32_t> used;
    for (size_t i = 0; i < 60; ++i)
        if (!isDrawn(static_cast<int32_t>(kept.info.ary_uiSelectedBalls[i])))
            used.push_back(static_cast<int32_t>(kept.info.ary_uiSelectedBalls[i]));
    const size_t additionalDrawn = drawn.size() - (60 - used.size());
    ASSERT_EQ(restored.size(), used.size() + 2 - additionalDrawn) << extraBalls;
    EXPECT_EQ(restored.size(), live.size()) << extraBalls;
    EXPECT_TRUE(std::equal(used.begin(), used.end(), restored.begin())) << extraBalls;
    for (size_t i = used.size(); i < restored.size(); ++i) {
        const int32_t n = restored[i];
        EXPECT_NE(std::find(kept.info.ary_uiNoneSelectedBalls.begin(), kept.info.ary_uiNoneSelectedBalls.end(),
                            static_cast<uint32_t>(n)),
                  kept.info.ary_uiNoneSelectedBalls.end())
            << n;
        EXPECT_FALSE(isDrawn(n)) << n;
    }
}

}  // namespace

// A new math object given the round's record scores the same cards and holds the undrawn used
// numbers with fresh additional ones; the best ball, its card, the price and the multiplier sum
// are the ones the record gives.
TEST(TovenarRecovery, ARestoredRoundScoresAsTheLiveOneAndDrawsFreshAdditionalNumbers) {
    for (int32_t extraBalls : {0, 3, 11}) {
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
        ExpectRestoredPool(restored.GetRemainBall(), live.GetRemainBall(), kept, extraBalls);
        EXPECT_EQ(b.PossibleCandidate, a.PossibleCandidate);
        EXPECT_EQ(b.PossibleCardID, a.PossibleCardID);
        EXPECT_EQ(b.uiExtraballCredit, a.uiExtraballCredit);
        EXPECT_EQ(b.uiMultiPay, a.uiMultiPay);
        EXPECT_EQ(restored.iExtraBallCount(), extraBalls);
    }
}

// The replay rebuilds the cards' marks but, the stored results carrying no extra-ball price share,
// matches no step on cards of four marks: the best ball and the multiplier sum the record holds
// stay, and the next extra ball is drawn with that best ball.
TEST(TovenarRecovery, TheReplayKeepsTheRecordsBestBallAndMultiplierSum) {
    BingoMath::SeededRng liveRng(43);
    MathBaseObject live(liveRng, 95, 1, 5, 9);
    const std::vector<uint32_t> cards = PlayTo(live, 3);
    Kept kept(live, cards, 3);
    const std::vector<int32_t> pool = live.GetRemainBall();
    ASSERT_FALSE(pool.empty());
    kept.candidate = pool.back() == kept.candidate ? pool.front() : pool.back();
    kept.multiPay += 25;
    BingoMath::SeededRng otherRng(5);
    MathBaseObject restored(otherRng, 95, 1, 5, 9);
    restored.GetChangeCardInfo();
    ASSERT_TRUE(kept.RestoreInto(restored));
    EXPECT_EQ(restored.SpinResult().PossibleCandidate, kept.candidate);
    EXPECT_EQ(restored.SpinResult().uiMultiPay, kept.multiPay);
    EXPECT_TRUE(restored.IsWildBall(kept.candidate));
}

// A round that ended (or took all twelve extra balls) comes back as a game-end record: the cards
// and the multipliers are restored, each multiplier of 200 or more raising one Rariz_200 event.
TEST(TovenarRecovery, AGameEndRecordRestoresTheCardsAndMultipliersAndRaisesRariz200PerSlot) {
    BingoMath::SeededRng liveRng(52);
    MathBaseObject live(liveRng, 95, 1, 5, 9);
    const std::vector<uint32_t> cards = PlayTo(live, 12);
    Kept kept(live, cards, 12);
    kept.info.GameState = BingoMath::GameNowState::GameEnd;
    kept.info.m_ary_uiMultiplier.assign(12, 0);
    kept.info.m_ary_uiMultiplier[2] = 200;
    kept.info.m_ary_uiMultiplier[7] = 250;
    kept.info.m_ary_uiMultiplier[9] = 150;
    int raised = 0;
    const Tormelis::MissionSystem::Event::Handler count = [&raised](BingoProtocol::GameType type) {
        EXPECT_EQ(type, BingoProtocol::GameType::Tovenar);
        ++raised;
    };
    Tormelis::MissionSystem::_rariz200().Add(count);
    BingoMath::SeededRng otherRng(8);
    MathBaseObject restored(otherRng, 95, 1, 5, 9);
    restored.GetChangeCardInfo();
    const bool accepted = kept.RestoreInto(restored);
    Tormelis::MissionSystem::_rariz200().Remove(count);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(raised, 2);
    for (size_t k = 0; k < 20; ++k)
        for (size_t cell = 0; cell < 15; ++cell)
            EXPECT_EQ(static_cast<uint32_t>(restored.vec_cCards()[k].ary_iCardNumber()[cell]), cards[k * 15 + cell]);
    EXPECT_EQ(restored.ary_uiMultiplier()[7], 250u);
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
