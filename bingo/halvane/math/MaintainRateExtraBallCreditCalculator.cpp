#include "bingo/halvane/math/MaintainRateExtraBallCreditCalculator.h"

#include "bingo/common/math/SeededStream.h"
#include "bingo/common/math/Utility.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <string>

namespace MathDLL_QLV005::Core {

using engine::Decimal;

MaintainRateExtraBallCreditCalculator::MaintainRateExtraBallCreditCalculator(BingoMath::IRngGenerator& rng,
                                                                             int32_t GameRTP)
    : m_Rng(&rng), stream_(rng.InlineDraws()), GAME_RTP(GameRTP) {}

[[gnu::always_inline]] inline uint32_t MaintainRateExtraBallCreditCalculator::Draw(int32_t n) {
    return stream_ != nullptr ? stream_->Range(n) : m_Rng->GenRanNumRange(n);
}

[[gnu::always_inline]] inline double MaintainRateExtraBallCreditCalculator::Uniform() {
    return stream_ != nullptr ? stream_->Range(100) * 0.01 : m_Rng->GenRanNumUniform();
}

void MaintainRateExtraBallCreditCalculator::SetExtraBalls(std::span<const int32_t> balls) {
    // Gathered in locals without a branch: kept in the members, every ball would wait on the last
    // one's store. A number repeats when the mask holds fewer numbers than the balls counted.
    uint64_t pool = 0;
    size_t counted = 0;
    for (int32_t b : balls) {
        const auto at = static_cast<uint32_t>(b - 1);
        const bool ball = at < 60;
        pool |= uint64_t{ball} << (at & 63);
        counted += ball;
    }
    pool_ = pool;
    repeats_ = Count(pool) != static_cast<int32_t>(counted);
    groupsInPool_ = false;
    regroup_ = false;
}

bool MaintainRateExtraBallCreditCalculator::RemoveExtraBallByNumber(int32_t iBallNumber,
                                                                    std::span<const int32_t> left) {
    if (iBallNumber < 1 || iBallNumber > 60) return false;
    const uint64_t bit = uint64_t{1} << (iBallNumber - 1);
    if ((pool_ & bit) == 0) return false;
    if (!repeats_ || std::find(left.begin(), left.end(), iBallNumber) == left.end()) {
        pool_ &= ~bit;
        groupsInPool_ = false;
    }
    return true;
}

int32_t MaintainRateExtraBallCreditCalculator::RandomGroupRatio() {
    m_iGroupRatio = static_cast<int32_t>(m_Rng->GenRanNumRange2(MIN_GROUP_RATIO, MAX_GROUP_RATIO));
    return m_iGroupRatio;
}

void MaintainRateExtraBallCreditCalculator::SetGroupRatio(int32_t iGroupRatio) {
    if (iGroupRatio < MIN_GROUP_RATIO || iGroupRatio > MAX_GROUP_RATIO)
        throw std::out_of_range("Input group ratio:" + std::to_string(iGroupRatio) + " out of range.");
    m_iGroupRatio = iGroupRatio;
}

// Inlined in both pricings, as its value comparisons are most of a pricing's work.
[[gnu::always_inline]] inline void MaintainRateExtraBallCreditCalculator::DetermineGroup(
    int32_t top, const std::array<int32_t, 60>& possible, int32_t total, uint64_t mayGain) {
    m_iTopPossibleBallNumber = top;
    m_iTotalPossible = total;
    m_iTopPossible = possible[static_cast<size_t>(top - 1)];
    // Integer division, then compared as a value: H of 0 puts every ball worth 0 or more in C.
    const int32_t threshold = m_iTopPossible / m_iGroupRatio;
    // Summed in a local: kept in the member, every step would wait on the last one's store.
    Groups g;
    // The balls worth 0 go to one group together: C when H is 0 or less, else A.
    const uint64_t nothing = pool_ & ~mayGain;
    if (threshold <= 0) {
        g.c = nothing;
        g.countC = Count(nothing);
    } else {
        g.a = nothing;
        g.countA = Count(nothing);
    }
    for (uint64_t left = pool_ & mayGain; left != 0; left &= left - 1) {
        const int k = std::countr_zero(left);
        const int32_t p = possible[static_cast<size_t>(k)];
        groupedValue_[static_cast<size_t>(k)] = p;
        g.Join(uint64_t{1} << k, p, threshold);
    }
    groups_ = g;
    groupsInPool_ = true;
    groupedFrom_ = &possible;
    groupedPool_ = pool_;
    groupedValued_ = pool_ & mayGain;
    groupedThreshold_ = threshold;
    regroup_ = true;
}

void MaintainRateExtraBallCreditCalculator::RegroupMoved(const std::array<int32_t, 60>& possible, uint64_t mayGain,
                                                         uint64_t moved) {
    const int32_t threshold = groupedThreshold_;
    Groups g = groups_;
    // Each ball's group follows from its value alone (0 when it may not gain) and the threshold:
    // the balls that moved or left the pool leave their groups, those still in it join theirs.
    for (uint64_t left = (groupedPool_ & ~pool_) | (moved & groupedPool_); left != 0; left &= left - 1) {
        const int k = std::countr_zero(left);
        const uint64_t bit = uint64_t{1} << k;
        const int32_t p = (groupedValued_ & bit) != 0 ? groupedValue_[static_cast<size_t>(k)] : 0;
        if ((g.c & bit) != 0) {
            g.c &= ~bit;
            g.sumC -= p;
            --g.countC;
        } else if ((g.b & bit) != 0) {
            g.b &= ~bit;
            g.sumB -= p;
            --g.countB;
        } else if ((g.a & bit) != 0) {
            g.a &= ~bit;
            --g.countA;
        }
    }
    uint64_t valued = groupedValued_ & pool_ & ~moved;
    for (uint64_t join = moved & pool_; join != 0; join &= join - 1) {
        const int k = std::countr_zero(join);
        const uint64_t bit = uint64_t{1} << k;
        int32_t p = 0;
        if ((mayGain & bit) != 0) {
            p = possible[static_cast<size_t>(k)];
            groupedValue_[static_cast<size_t>(k)] = p;
            valued |= bit;
        }
        g.Join(bit, p, threshold);
    }
    groups_ = g;
    groupsInPool_ = true;
    groupedPool_ = pool_;
    groupedValued_ = valued;
}

int32_t MaintainRateExtraBallCreditCalculator::Count(uint64_t set) { return BingoMath::Utility::BallCount(set); }

int32_t MaintainRateExtraBallCreditCalculator::NthOf(uint64_t set, uint32_t n) {
    return BingoMath::Utility::NthBall(set, n);
}

std::vector<int32_t> MaintainRateExtraBallCreditCalculator::Balls(uint64_t set) {
    std::vector<int32_t> balls;
    for (; set != 0; set &= set - 1) balls.push_back(std::countr_zero(set) + 1);
    return balls;
}

Decimal MaintainRateExtraBallCreditCalculator::ValueW() const {
    const int32_t b = groups_.countB, a = groups_.countA;
    if (b > 0 && a > 0) return Decimal(b) / Decimal(a + b);
    return b > 0 ? Decimal(1) : Decimal();
}

// Inlined in the pricing: a call there costs about what the arithmetic does.
[[gnu::always_inline]] inline double MaintainRateExtraBallCreditCalculator::EstimatedCredit(int32_t k) const {
    const double r = 31 - k;
    const double rate = GAME_RTP / 100.0;
    const int32_t a = groups_.countA, b = groups_.countB, c = groups_.countC;
    if (a == 0 && b == 0) return m_iTotalPossible / r / rate;
    const double p = 1 / r;
    const double w = b > 0 && a > 0 ? static_cast<double>(b) / (a + b) : b > 0 ? 1.0 : 0.0;
    const double meanC = c > 0 ? static_cast<double>(groups_.sumC) / c : 0;
    const double meanB = b > 0 ? static_cast<double>(groups_.sumB) / b : 0;
    return (p / DENOMINATOR_OF_VALUE_C * meanC + p / DENOMINATOR_OF_VALUE_C * m_iTopPossible + (1 - p) * w * meanB) /
           rate;
}

Decimal MaintainRateExtraBallCreditCalculator::ExactCredit(int32_t k) const {
    const Decimal r(31 - k);
    const Decimal rate = Decimal(GAME_RTP) / Decimal(100);
    const int32_t a = groups_.countA, b = groups_.countB, c = groups_.countC;
    if (a == 0 && b == 0) return Decimal::Round(Decimal(m_iTotalPossible) / r / rate, CREDIT_DIGITS);
    const Decimal p = Decimal(1) / r;
    const Decimal half = p / Decimal(DENOMINATOR_OF_VALUE_C);
    // The means are worked in doubles and taken to decimal as the runtime converts a double.
    const Decimal meanC = c > 0 ? Decimal::FromDouble(static_cast<double>(groups_.sumC) / c) : Decimal();
    const Decimal meanB = b > 0 ? Decimal::FromDouble(static_cast<double>(groups_.sumB) / b) : Decimal();
    const Decimal x = half * meanC;
    const Decimal y = half * Decimal(m_iTopPossible);
    const Decimal z = ((Decimal(1) - p) * ValueW()) * meanB;
    return Decimal::Round(((x + y) + z) / rate, CREDIT_DIGITS);
}

Decimal MaintainRateExtraBallCreditCalculator::GetCreditAndDetermineGroup(int32_t top,
                                                                          const std::array<int32_t, 60>& possible,
                                                                          int32_t count, int32_t total) {
    if (top < 1 || top > 60) return Decimal();
    DetermineGroup(top, possible, total, ~uint64_t{0});
    return ExactCredit(count + 1);
}

int64_t MaintainRateExtraBallCreditCalculator::GetCreditThousandthsAndDetermineGroup(
    int32_t top, const std::array<int32_t, 60>& possible, int32_t count, int32_t total, uint64_t mayGain,
    uint64_t moved) {
    if (top < 1 || top > 60) {
        // The moves of this step are not sorted in: the next grouping starts afresh.
        regroup_ = false;
        return 0;
    }
    const int32_t topPossible = possible[static_cast<size_t>(top - 1)];
    if (regroup_ && moved != ~uint64_t{0} && groupedFrom_ == &possible &&
        topPossible / m_iGroupRatio == groupedThreshold_ && (pool_ & ~groupedPool_) == 0) {
        m_iTopPossibleBallNumber = top;
        m_iTotalPossible = total;
        m_iTopPossible = topPossible;
        RegroupMoved(possible, mayGain, moved);
    } else {
        DetermineGroup(top, possible, total, mayGain);
    }
    // The double is within 1e-9 of the decimal's value for any price the cards can reach; away
    // from a tie of the third place that decides the rounding.
    const double thousandths = EstimatedCredit(count + 1) * 1000;
    if (std::fabs(thousandths) < 1e12) {
        const double below = std::floor(thousandths);
        if (std::fabs(thousandths - below - 0.5) > 1e-6) return static_cast<int64_t>(std::nearbyint(thousandths));
    }
    const Decimal exact = ExactCredit(count + 1);
    return (exact * Decimal(1000)).ToInt64();
}

int32_t MaintainRateExtraBallCreditCalculator::PickExtraBallNumber(std::span<const int32_t> pool) {
    IsWildBall_ = false;
    // The groups' sizes in the pool: those of the pricing while no ball has left the pool since.
    const bool priced = groupsInPool_;
    const int32_t a = priced ? groups_.countA : Count(groups_.a & pool_),
                  b = priced ? groups_.countB : Count(groups_.b & pool_);
    const uint64_t c = groups_.c & pool_;
    const bool nothingPossible = (a == 0 && b == 0) || m_iTotalPossible == 0;
    // Nothing to steer by (or no ball worth the best one left): any ball of the pool.
    if (nothingPossible || c == 0) {
        if (pool.empty()) return 0;
        return pool[Draw(static_cast<int32_t>(pool.size()))];
    }
    // Lucky when a fraction in whole hundredths falls below one over the balls left.
    if (Uniform() < 1.0 / std::max(static_cast<int32_t>(pool.size()), 1)) {
        if (Draw(100) <= 49 && (pool_ >> (m_iTopPossibleBallNumber - 1) & 1) != 0) {
            IsWildBall_ = true;
            return m_iTopPossibleBallNumber;
        }
        return NthOf(c, Draw(priced ? groups_.countC : Count(c)));
    }
    if (BelowW(Uniform(), a, b)) return NthOf(groups_.b & pool_, Draw(b));
    return NthOf(groups_.a & pool_, Draw(a));
}

bool MaintainRateExtraBallCreditCalculator::BelowW(double u, int32_t a, int32_t b) {
    if (b == 0) return false;
    if (a == 0) return true;
    // A whole hundredth k / 100 is below b / (a + b) exactly when k (a + b) < 100 b; the decimal
    // quotient is never near enough to such a fraction to compare otherwise.
    const double k = std::nearbyint(u * 100);
    if (k >= 0 && k <= 99 && k * 0.01 == u) return static_cast<int32_t>(k) * (a + b) < 100 * b;
    return Decimal::FromDouble(u) < Decimal(b) / Decimal(a + b);
}

}  // namespace MathDLL_QLV005::Core
