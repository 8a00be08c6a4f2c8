#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "engine/runtime/Decimal.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace MathDLL_QLV005::Core {

// Prices the next extra ball as the expected win of its draw over the game's RTP, and draws it
// the way the price assumes. The undrawn pool balls are sorted by what each would pay over the
// picked cards: C (at least the best ball's value over the group ratio), B (less, but above 0)
// and A (nothing). A draw is lucky when a fraction u in whole hundredths (0.00 .. 0.99) is below
// 1 / (balls left): then half the time the best ball, else a ball of C. Otherwise a second such
// fraction below W = |B| / (|A| + |B|) takes a ball of B, else one of A.
//
// The price is worked from the exact fractions 1 / (balls left) and W; the draw's hundredths take
// them up to the next whole hundredth (1 / 30 is drawn as 4 / 100), so what the draws return
// differs a little from what the price assumes.
class MaintainRateExtraBallCreditCalculator {
public:
    static constexpr int32_t CREDIT_DIGITS = 3;
    static constexpr int32_t MIN_GROUP_RATIO = 2;
    static constexpr int32_t MAX_GROUP_RATIO = 4;
    static constexpr int32_t DENOMINATOR_OF_VALUE_C = 2;

    // GameRTP: the rate in percent (88, 90, 92 or 94).
    MaintainRateExtraBallCreditCalculator(BingoMath::IRngGenerator& rng, int32_t GameRTP);

    // The pool becomes the balls' numbers. The balls themselves stay the caller's (the dealer's
    // pool, read in place): each draw and each removal is handed them.
    void SetExtraBalls(std::span<const int32_t> balls);
    // The same from the balls' numbers as a set (bit b - 1 for ball b) and how many balls of
    // 1..60 there are: more balls than numbers means a number repeats.
    void SetExtraBalls(uint64_t numbers, size_t balls) {
        pool_ = numbers;
        repeats_ = Count(numbers) != static_cast<int32_t>(balls);
        groupsInPool_ = false;
        regroup_ = false;
    }

    // The price of the next extra ball in credits per bet unit, rounded to three places (ties to
    // even), from the best ball (below 1: price 0, the groups stay), each ball's value (per bet
    // unit, index number - 1), the extra balls bought so far and the cards' total possible.
    engine::Decimal GetCreditAndDetermineGroup(int32_t r_iTopPossibleBallNumber,
                                               const std::array<int32_t, 60>& r_ary_iEachBallPossible,
                                               int32_t r_iCurrentExtraBallCount, int32_t r_iTotalPossible);
    // The same price as a count of thousandths. Worked in doubles, and in decimal only when the
    // double lies too near a rounding tie to decide it. mayGain: bit b - 1 for each ball whose
    // value may not be 0 (the others are, and are grouped without being looked at).
    // moved: bit b - 1 for each ball whose value or mayGain bit may differ from the last pricing's
    // (the same values array); the others keep their groups when the threshold is the same.
    int64_t GetCreditThousandthsAndDetermineGroup(int32_t r_iTopPossibleBallNumber,
                                                  const std::array<int32_t, 60>& r_ary_iEachBallPossible,
                                                  int32_t r_iCurrentExtraBallCount, int32_t r_iTotalPossible,
                                                  uint64_t mayGain = ~uint64_t{0}, uint64_t moved = ~uint64_t{0});
    // The ball of the next extra-ball draw from the pool's balls (not taken from them), by the
    // last pricing's groups.
    int32_t PickExtraBallNumber(std::span<const int32_t> pool);
    // Draws the group ratio for the next play: 2 or 3.
    int32_t RandomGroupRatio();
    // Throws std::out_of_range for a ratio outside 2 to 4; the ratio stays.
    void SetGroupRatio(int32_t iGroupRatio);
    // The caller took one of the ball from the pool's balls, `left` being what remains of them;
    // false when the ball is not in the pool.
    bool RemoveExtraBallByNumber(int32_t iBallNumber, std::span<const int32_t> left);

    int32_t GroupRatio() const { return m_iGroupRatio; }
    // The best ball and the cards' total possible of the last pricing.
    int32_t TopPossibleBallNumber() const { return m_iTopPossibleBallNumber; }
    int32_t TotalPossible() const { return m_iTotalPossible; }
    // W of the last pricing: the chance that a draw that is not lucky takes a ball of B.
    engine::Decimal ValueW() const;
    std::vector<int32_t> GroupA() const { return Balls(groups_.a); }
    std::vector<int32_t> GroupB() const { return Balls(groups_.b); }
    std::vector<int32_t> GroupC() const { return Balls(groups_.c); }
    // The pool's numbers (bit b - 1 for ball b), and whether a number stands in it twice.
    uint64_t PoolNumbers() const { return pool_; }
    bool Repeats() const { return repeats_; }
    // The last draw returned the best ball from the lucky branch.
    bool IsWildBall() const { return IsWildBall_; }

private:
    void DetermineGroup(int32_t top, const std::array<int32_t, 60>& possible, int32_t total, uint64_t mayGain);
    // DetermineGroup from the last grouping, moving only the balls that moved or left the pool.
    void RegroupMoved(const std::array<int32_t, 60>& possible, uint64_t mayGain, uint64_t moved);
    // The price before rounding, in doubles, for k = the ball to be bought.
    double EstimatedCredit(int32_t k) const;
    engine::Decimal ExactCredit(int32_t k) const;
    static std::vector<int32_t> Balls(uint64_t set);
    static int32_t Count(uint64_t set);
    // The n-th ball (from 0, ascending) of a set.
    static int32_t NthOf(uint64_t set, uint32_t n);

    // A draw of 0 .. n - 1 from the source, inline from its stream when it has one.
    uint32_t Draw(int32_t n);
    // One of 0.00, 0.01, .. 0.99 from the source, the same way.
    double Uniform();
    // The fraction u falls below W = b / (a + b) (1 with no ball of A, 0 with none of B).
    static bool BelowW(double u, int32_t a, int32_t b);

    BingoMath::IRngGenerator* m_Rng;
    BingoMath::SeededStream* stream_;  // the source's stream, or null
    int32_t GAME_RTP;                  // percent; the price divides by GAME_RTP / 100
    uint64_t pool_ = 0;                // bit b - 1 for each ball b of the pool
    // A number stands in the pool's balls more than once (only a restored record can say so):
    // taking one leaves it in the pool while another remains.
    bool repeats_ = false;
    int32_t m_iGroupRatio = MIN_GROUP_RATIO;
    int32_t m_iTopPossibleBallNumber = 0;
    int32_t m_iTotalPossible = 0;
    int32_t m_iTopPossible = 0;
    // Groups A, B and C (bit b - 1 for ball b), the summed values of B and C, and their sizes.
    struct Groups {
        uint64_t a = 0, b = 0, c = 0;
        int64_t sumB = 0, sumC = 0;
        int32_t countA = 0, countB = 0, countC = 0;
        // A ball worth p joins C from the threshold up, else B when worth more than 0, else A at 0.
        [[gnu::always_inline]] void Join(uint64_t bit, int32_t p, int32_t threshold) {
            if (p >= threshold) {
                c |= bit;
                sumC += p;
                ++countC;
            } else if (p > 0) {
                b |= bit;
                sumB += p;
                ++countB;
            } else if (p == 0) {
                a |= bit;
                ++countA;
            }
        }
    };
    // The last pricing's groups.
    Groups groups_;
    // No ball left the pool since that pricing, so its groups lie in the pool whole.
    bool groupsInPool_ = false;
    // What the last grouping sorted: the values array, the pool, the threshold, the balls it took
    // a value of (the others were worth 0) and those values; regroup: it may be moved from.
    const std::array<int32_t, 60>* groupedFrom_ = nullptr;
    uint64_t groupedPool_ = 0, groupedValued_ = 0;
    int32_t groupedThreshold_ = 0;
    bool regroup_ = false;
    std::array<int32_t, 60> groupedValue_{};
    bool IsWildBall_ = false;
};

}  // namespace MathDLL_QLV005::Core
