#include "bingo/quenmoor/math/MaintainRateExtraBallCredit.h"

#include "bingo/quenmoor/math/MathGameFeature_QLV003.h"
#include "bingo/quenmoor/math/Utility.h"
#include "engine/runtime/Log.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace MathDLL_QLV003 {

using engine::Decimal;

MaintainRateExtraBallCredit::MaintainRateExtraBallCredit(Rng::IRngGenerator& r_RngGenerator,
                                                         const DynamicDistributionWeighting& r_dynamicRTP)
    : m_Rng(&r_RngGenerator), m_dynamicRTP(&r_dynamicRTP) {
    m_vec_iExtraBalls.reserve(30);
}

void MaintainRateExtraBallCredit::RemoveBallNumber(int32_t BallNumber) {
    auto it = std::find(m_vec_iExtraBalls.begin(), m_vec_iExtraBalls.end(), BallNumber);
    if (it == m_vec_iExtraBalls.end()) {
        engine::Log::Error("MaintainRateExtraBallCredit", "ball not exit");
        return;
    }
    KeepPoolForSort();
    it = m_vec_iExtraBalls.erase(it);
    ++poolVersion_;
    // A pool restored from a broken record may hold a ball twice: it stays in the set then.
    if (poolSetKnown_ && BallNumber >= 1 && BallNumber <= 60 &&
        (!poolRepeats_ || std::find(it, m_vec_iExtraBalls.end(), BallNumber) == m_vec_iExtraBalls.end()))
        poolSet_ &= ~(uint64_t{1} << (BallNumber - 1));
}

namespace {
// Bit b - 1 for each ball b of the list in 1..60, and how many such entries it has. Each bit is
// looked up: a shift by a variable count is slow on the target.
uint64_t QuenmoorSetOfBalls(const int32_t* balls, size_t n, int32_t& count) {
    static constexpr auto kBits = [] {
        std::array<uint64_t, 61> bits{};
        for (size_t b = 1; b <= 60; ++b) bits[b] = uint64_t{1} << (b - 1);
        return bits;
    }();
    uint64_t set = 0;
    count = 0;
    for (size_t i = 0; i < n; ++i) {
        const bool inRange = balls[i] >= 1 && balls[i] <= 60;
        set |= kBits[inRange ? static_cast<size_t>(balls[i]) : 0];
        count += inRange;
    }
    return set;
}
}  // namespace

uint64_t MaintainRateExtraBallCredit::PoolSet() const {
    if (!poolSetKnown_) {
        int32_t count = 0;
        poolSet_ = QuenmoorSetOfBalls(m_vec_iExtraBalls.data(), m_vec_iExtraBalls.size(), count);
        poolRepeats_ = Utility::BallCount(poolSet_) != count;
        poolSetKnown_ = true;
    }
    return poolSet_;
}

int32_t MaintainRateExtraBallCredit::IndexInPool(int32_t ball) const {
    if (ball < 0) return -1 - ball;
    auto it = std::find(m_vec_iExtraBalls.begin(), m_vec_iExtraBalls.end(), ball);
    return it == m_vec_iExtraBalls.end() ? -1 : static_cast<int32_t>(it - m_vec_iExtraBalls.begin());
}

void MaintainRateExtraBallCredit::RandomCutRateForVectorC() {
    m_iCutRateForVectorC = static_cast<int32_t>(m_Rng->GenRanNumRange2(2, 4));
}

int32_t MaintainRateExtraBallCredit::CalculateExtraBall(int32_t top, const std::array<int32_t, 60>& all,
                                                        uint64_t summed, int32_t count, int32_t total) {
    gainSetsKnown_ = false;
    if (top <= 0 || top > 60) return 0;
    m_iTopPossibleBallNumber = top;
    m_iTotalPossible = total;
    // An entry outside `summed` is 0, whatever the array holds there.
    m_iTopPossible = (summed >> (top - 1) & 1) != 0 ? all[static_cast<size_t>(top - 1)] : 0;
    m_iExtraBallIdx = count + 1;
    classified_ = false;
    settled_ = false;
    // C: the best ball, or from half the best value up to below it; B: above 0 and below half;
    // A: 0. The quotient of whole numbers is whole or at least 1 / cut from a whole number, so
    // the ceiling of its double is the integer one, and for a whole value v, half <= v exactly
    // when ceil(half) <= v. Only the balls that may hold a value are looked at.
    const int32_t cut = m_iCutRateForVectorC;
    // In 32 bits, where the division is cheaper: the quotient of two ints by a positive cut fits.
    const int64_t low = cut > 0 ? int64_t{m_iTopPossible / cut + (m_iTopPossible % cut > 0 ? 1 : 0)}
                                : static_cast<int64_t>(std::ceil(static_cast<double>(m_iTopPossible) / cut));
    uint64_t c = 0, b = 0, valued = 0, positive = 0;
    for (uint64_t left = summed & ((uint64_t{1} << 60) - 1); left != 0; left &= left - 1) {
        const int k = std::countr_zero(left);
        const int32_t value = all[static_cast<size_t>(k)];
        const int64_t v = value;
        all_[static_cast<size_t>(k)] = value;
        c |= static_cast<uint64_t>(v >= low && v < m_iTopPossible) << k;
        b |= static_cast<uint64_t>(v > 0 && v < low) << k;
        valued |= static_cast<uint64_t>(v != 0) << k;
        positive |= static_cast<uint64_t>(v >= 1) << k;
    }
    all_[static_cast<size_t>(top - 1)] = m_iTopPossible;
    cValued_ = c;
    bValued_ = b;
    valued_ = valued;
    positive_ = positive;
    gainSetsKnown_ = true;
    versionAtCalculation_ = poolVersion_;
    return 0;
}

void MaintainRateExtraBallCredit::Classify() const {
    if (classified_) return;
    classified_ = true;
    listed_ = false;
    int32_t count = 0;
    const uint64_t pool = versionAtCalculation_ == poolVersion_
                              ? PoolSet()
                              : QuenmoorSetOfBalls(poolAtCalculation_.data(), poolCount_, count);
    cBalls_ = (cValued_ | uint64_t{1} << (m_iTopPossibleBallNumber - 1)) & pool;
    bBalls_ = bValued_ & pool & ~cBalls_;
    aBalls_ = pool & ~valued_ & ~cBalls_;
    // Whether B and A are both empty is known now; the draw reads it.
    m_bIsBothNull_VectorB_and_VectorA = m_iTotalPossible == 0 || (bBalls_ == 0 && aBalls_ == 0);
}

void MaintainRateExtraBallCredit::WriteLists() const {
    Classify();
    if (listed_) return;
    listed_ = true;
    auto write = [this](uint64_t balls, std::vector<int32_t>& list, std::vector<int32_t>* values) {
        list.clear();
        if (values) values->clear();
        for (; balls != 0; balls &= balls - 1) {
            const int32_t b = std::countr_zero(balls) + 1;
            list.push_back(b);
            if (values) values->push_back(all_[static_cast<size_t>(b - 1)]);
        }
    };
    write(cBalls_, m_vec_i_C_Vector, &m_vec_i_C_Possible_Vector);
    write(bBalls_, m_vec_i_B_Vector, &m_vec_i_B_Possible_Vector);
    write(aBalls_, m_vec_i_A_Vector, nullptr);
}

namespace {
Decimal Average(const std::vector<int32_t>& values) {
    double sum = 0;
    for (int32_t v : values) sum += v;
    return Decimal::FromDouble(sum / static_cast<double>(values.size()));
}
}  // namespace

void MaintainRateExtraBallCredit::CalculateWAndPrice() const {
    settled_ = true;
    const Decimal R(RemainBalls());
    const Decimal F = Decimal(m_dynamicRTP->iGameRTP()) / Decimal(100);
    m_d_W_Value = Decimal();
    m_dExtraBallCredit = Decimal();
    if (m_iTotalPossible == 0) return;
    const bool hasB = !m_vec_i_B_Vector.empty(), hasA = !m_vec_i_A_Vector.empty();
    if (!hasB && !hasA) {
        m_dExtraBallCredit = Decimal(m_iTotalPossible) / R / F;
        return;
    }
    m_d_W_Value = WOf(static_cast<int32_t>(m_vec_i_B_Vector.size()), static_cast<int32_t>(m_vec_i_A_Vector.size()));
    const Decimal two(2);
    const Decimal cPart = m_vec_i_C_Possible_Vector.empty() ? Decimal() : Average(m_vec_i_C_Possible_Vector) / R / two;
    const Decimal bPart =
        hasB ? (Decimal(1) - Decimal(1) / R) * m_d_W_Value * Average(m_vec_i_B_Possible_Vector) : Decimal();
    const Decimal tPart = Decimal(m_iTopPossible) / R / two;
    m_dExtraBallCredit = (cPart + bPart + tPart) / F;
}

Decimal MaintainRateExtraBallCredit::WOf(int32_t b, int32_t a) {
    if (b > 0 && a > 0) return Decimal(b) / Decimal(b + a);
    return b > 0 ? Decimal(1) : Decimal();
}

bool MaintainRateExtraBallCredit::DrawBelowW(double u, int32_t b, int32_t a) {
    // A draw of whole hundredths converts to exactly k / 100, and b / (b + a) is either that
    // decimal too or at least 1 / 6000 from it, far beyond the quotient's last digit: the
    // comparison is the integers'.
    const double k = std::nearbyint(u * 100);
    if (k >= 0 && k <= 99 && k * 0.01 == u && b >= 0 && a >= 0 && b + a <= 60) {
        if (b == 0) return false;
        if (a == 0) return true;
        return static_cast<int32_t>(k) * (b + a) < 100 * b;
    }
    return Decimal::FromDouble(u) < WOf(b, a);
}

int32_t MaintainRateExtraBallCredit::DrawExtraBall() {
    Classify();
    if (m_bIsBothNull_VectorB_and_VectorA || cBalls_ == 0)
        return -1 - static_cast<int32_t>(
                        m_Rng->GenRanNumRange(static_cast<int32_t>(std::max<size_t>(m_vec_iExtraBalls.size(), 1))));
    const double u = m_Rng->GenRanNumUniform();
    const int32_t remain = std::max(RemainBalls(), 1);
    if (!(u < 1.0 / remain)) {
        const double u2 = m_Rng->GenRanNumUniform();
        const int32_t inB = Utility::BallCount(bBalls_), inA = Utility::BallCount(aBalls_);
        const uint64_t chosen = (DrawBelowW(u2, inB, inA) && inB != 0) || inA == 0 ? bBalls_ : aBalls_;
        if (chosen == 0) return 0;
        return Utility::NthBall(chosen, m_Rng->GenRanNumRange(Utility::BallCount(chosen)));
    }
    const uint32_t h = m_Rng->GenRanNumRange(100);
    const int32_t prob = MathGameFeature_QLV003::iShowWildBallProb();
    if (prob < 0 || static_cast<int32_t>(h) >= prob)
        return Utility::NthBall(cBalls_, m_Rng->GenRanNumRange2(0, Utility::BallCount(cBalls_) - 1));
    return m_iTopPossibleBallNumber;
}

void MaintainRateExtraBallCredit::RecoverExtraBall(const Data::udcGameInfo& data) {
    const std::vector<int32_t> dealt = data.ary_iDealingBalls();
    KeepPoolForSort();
    m_vec_iExtraBalls.clear();
    const size_t n = std::min<size_t>(data.ary_uiSelectedBalls.size(), 60);
    for (size_t i = 0; i < n; ++i) {
        const auto ball = static_cast<int32_t>(data.ary_uiSelectedBalls[i]);
        if (std::find(dealt.begin(), dealt.end(), ball) == dealt.end()) m_vec_iExtraBalls.push_back(ball);
    }
    PoolChanged();
}

}  // namespace MathDLL_QLV003
