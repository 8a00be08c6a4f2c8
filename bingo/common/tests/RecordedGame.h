#pragma once

#include "bingo/common/tests/ReplayFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace bingotest {

// One game on a title's live math: its cards and dealt balls, and after the deal and after each
// extra ball the card results (each card's won, then its extra won) and the extra ball's price,
// up to twelve extra balls or the first wild one.
struct RecordedGame {
    std::vector<uint32_t> cards;
    std::vector<int32_t> dealt, extras;
    std::vector<std::vector<uint32_t>> won;
    std::vector<uint32_t> prices;
};

template <class Math>
std::vector<uint32_t> CardResults(Math& math) {
    std::vector<uint32_t> won;
    for (const auto& result : math.SpinResult().ary_clsCardResult) {
        won.push_back(result.uiWon);
        won.push_back(result.ary_uiExtraWon[0]);
    }
    return won;
}

template <class Math>
RecordedGame RecordGame(Math& math) {
    RecordedGame r;
    r.cards = math.GetChangeCardInfo();
    math.GetSpinResult();
    r.dealt = math.SpinResult().vec_iDealingBall;
    r.won.push_back(CardResults(math));
    r.prices.push_back(math.SpinResult().uiExtraballCredit);
    while (r.extras.size() < 12 && !math.PickExtraBall()) {
        r.extras.push_back(math.NextExtraBallNumber());
        math.CalculateExtraBallResult();
        r.won.push_back(CardResults(math));
        r.prices.push_back(math.SpinResult().uiExtraballCredit);
    }
    return r;
}

// The recorded extra balls filled to twelve with the lowest balls neither dealt nor recorded.
inline std::vector<int32_t> TwelveExtras(const RecordedGame& r) {
    std::vector<int32_t> extras = r.extras;
    for (int32_t n = 1; extras.size() < 12; ++n)
        if (std::find(r.dealt.begin(), r.dealt.end(), n) == r.dealt.end() &&
            std::find(extras.begin(), extras.end(), n) == extras.end())
            extras.push_back(n);
    return extras;
}

// The recorded game as a replay's play on card set `cardSet`, its extra balls filled to twelve.
inline RecordedPlay PlayOf(const RecordedGame& r, int32_t cardSet = 0,
                           std::vector<bool> wild = std::vector<bool>(12, false)) {
    RecordedPlay play;
    play.cardSet = cardSet;
    play.cards = r.cards;
    play.dealt = r.dealt;
    play.extra = TwelveExtras(r);
    play.wild = std::move(wild);
    play.free = std::vector<bool>(12, false);
    return play;
}

// A replaying math gives the recorded game back: its cards, its first `dealt` balls, and with the
// live scoring and pricing the recorded results and prices after the deal and each extra ball.
template <class Math>
void ExpectReplaysBallForBall(Math& math, const RecordedGame& r, size_t dealt) {
    EXPECT_EQ(math.GetChangeCardInfo(), r.cards);
    math.GetSpinResult();
    EXPECT_EQ(std::vector<int32_t>(math.SpinResult().vec_iDealingBall),
              std::vector<int32_t>(r.dealt.begin(), r.dealt.begin() + static_cast<std::ptrdiff_t>(dealt)));
    EXPECT_EQ(CardResults(math), r.won[0]);
    EXPECT_EQ(math.SpinResult().uiExtraballCredit, r.prices[0]);
    for (size_t k = 0; k < r.extras.size(); ++k) {
        ASSERT_FALSE(math.PickExtraBall());
        EXPECT_EQ(math.NextExtraBallNumber(), r.extras[k]);
        math.CalculateExtraBallResult();
        EXPECT_EQ(CardResults(math), r.won[k + 1]) << "extra ball " << k;
        EXPECT_EQ(math.SpinResult().uiExtraballCredit, r.prices[k + 1]) << "extra ball " << k;
    }
}

}  // namespace bingotest
