/*
 * Keeps the round's extra-ball pool and prices the next ball from what each pool ball would gain.
 * CalculateExtraBall only stores its inputs; the first read of a result sorts the balls into the
 * A, B and C lists and works out the weight and credit. A pool change in between must first put
 * aside the pool as the computation saw it, or the late result would differ from an immediate one.
 */
#include "bingo/fennick/math/MaintainRateExtraBallCredit.h"

#include "bingo/fennick/math/DecimalQuotient.h"

#include <algorithm>
#include <bit>

namespace MathDLL_QLV007 {

using engine::Decimal;

namespace {
// 0.9 as the decimal 9 with scale 1.
const Decimal kRate(9u, 0u, 0u, false, 1);

// An average of integers, taken in double precision and then made a decimal.
Decimal Average(const std::vector<int32_t>& values) {
    double sum = 0;
    for (int32_t v : values) sum += v;
    return Decimal::FromDouble(sum / static_cast<double>(values.size()));
}
}  // namespace

void MaintainRateExtraBallCredit::RemoveBallNumber(int32_t BallNumber) {
    const auto it = std::find(m_vec_iExtraBalls.begin(), m_vec_iExtraBalls.end(), BallNumber);
    if (it == m_vec_iExtraBalls.end()) return;
    // The waiting computation still counts this ball. The pool is copied, not swapped out, because
    // it lives on less one ball; later removals find the copy already made.
    if (pending_ && !poolKept_) {
        pendingPool_ = m_vec_iExtraBalls;
        poolKept_ = true;
    }
    m_vec_iExtraBalls.erase(m_vec_iExtraBalls.begin() + (it - m_vec_iExtraBalls.begin()));
}

void MaintainRateExtraBallCredit::RecoverExtraBall(const BingoMath::udcGameInfo& data) {
    const std::vector<int32_t> dealt = data.ary_iDealingBalls();
    KeepPendingPool();
    m_vec_iExtraBalls.clear();
    // The record's order is kept, since a replay takes the pool from its front: selected 5, 9, 12
    // with 9 dealt leaves 5, 12.
    for (uint32_t ball : data.ary_uiSelectedBalls) {
        const auto b = static_cast<int32_t>(ball);
        if (std::find(dealt.begin(), dealt.end(), b) == dealt.end()) m_vec_iExtraBalls.push_back(b);
    }
}

int32_t MaintainRateExtraBallCredit::CalculateExtraBall(int32_t r_iTopPossibleBallNumber,
                                                        const std::array<int32_t, 90>& r_iAllPossible,
                                                        int32_t r_iExtraBallCount, int32_t r_iTotalPossible) {
    // Ball 70 is entry 69, so its flag is bit 5 of the second word.
    std::array<uint64_t, 2> nonzero{};
    for (size_t j = 0; j < r_iAllPossible.size(); ++j)
        if (r_iAllPossible[j] != 0) nonzero[j / 64] |= uint64_t{1} << (j % 64);
    return CalculateExtraBall(r_iTopPossibleBallNumber, r_iAllPossible, nonzero, r_iExtraBallCount, r_iTotalPossible);
}

int32_t MaintainRateExtraBallCredit::CalculateExtraBall(int32_t r_iTopPossibleBallNumber,
                                                        const std::array<int32_t, 90>& r_iAllPossible,
                                                        const std::array<uint64_t, 2>& nonzero,
                                                        int32_t r_iExtraBallCount, int32_t r_iTotalPossible) {
    // An earlier computation, waiting or worked out, stays as it was.
    if (r_iTopPossibleBallNumber < 1 || r_iTopPossibleBallNumber > 90) return 0;
    m_iTopPossibleBallNumber = r_iTopPossibleBallNumber;
    // Whole division: a replayed total of 250 becomes 2, and one below 100 counts as nothing
    // possible.
    m_iTotalPossible = replay_ ? r_iTotalPossible / 100 : r_iTotalPossible;
    m_iTopPossible = r_iAllPossible[static_cast<size_t>(r_iTopPossibleBallNumber - 1)];
    // The ball being priced, counted from 1: with none taken yet it is 1, which leaves 30 balls in
    // the divisors below.
    m_iExtraBallIdx = r_iExtraBallCount + 1;
    // A few gains are kept rather than all ninety: most computations are never worked out.
    gainCount_ = 0;
    for (size_t word = 0; word < nonzero.size(); ++word)
        for (uint64_t bits = nonzero[word]; bits != 0; bits &= bits - 1) {
            const size_t j = 64 * word + static_cast<size_t>(std::countr_zero(bits));
            // The second word has room for entries up to 127; bits come lowest first, so the rest
            // of the word is out of range too.
            if (j >= r_iAllPossible.size()) break;
            gainsKept_[gainCount_++] = {static_cast<int32_t>(j), r_iAllPossible[j]};
        }
    // The cut is copied because it may be drawn anew before the result is read. A computation
    // still waiting is replaced, along with its kept pool.
    pendingCut_ = m_iCutRateForVectorC;
    poolKept_ = false;
    pending_ = true;
    return 0;
}

void MaintainRateExtraBallCredit::Settle() const {
    if (!pending_) return;
    pending_ = false;
    m_dExtraBallCredit = Decimal();
    m_bIsBothNull_VectorB_and_VectorA = false;
    m_iVertor_B_TotalPossible = 0;
    for (auto* v : {&m_vec_i_C_Vector, &m_vec_i_C_Possible_Vector, &m_vec_i_B_Vector, &m_vec_i_B_Possible_Vector,
                    &m_vec_i_A_Vector})
        v->clear();
    const int32_t t = m_iTopPossible;
    // Divided as doubles so that an odd top gain keeps its half: 9 over a cut of 2 is 4.5, which
    // puts a gain of 4 in B and 5 in C.
    const double h = static_cast<double>(t) / pendingCut_;
    gains_ = {};
    for (size_t i = 0; i < gainCount_; ++i) gains_[static_cast<size_t>(gainsKept_[i][0])] = gainsKept_[i][1];
    inPool_.fill(false);
    for (int32_t b : poolKept_ ? pendingPool_ : m_vec_iExtraBalls)
        if (b >= 1 && b <= 90) inPool_[static_cast<size_t>(b)] = true;
    // Walking the numbers upwards leaves each list in ascending order, whatever the pool's order.
    for (int32_t j = 0; j < 90; ++j) CheckWhichVector(gains_[static_cast<size_t>(j)], h, j, t);
    Calculate_W_Value();
}

// The short way leaves the computation pending, so a later read of the weight or a list still runs
// Settle in full.
void MaintainRateExtraBallCredit::SettleCredit() const {
    if (!pending_) return;
    // With nothing possible the credit is the total-only one; the vectors wait for their reader.
    if (m_iTotalPossible == 0)
        TotalOnlyCredit(0);
    else
        Settle();
}

void MaintainRateExtraBallCredit::CheckWhichVector(int32_t g, double h, int32_t j, int32_t t) const {
    const int32_t b = j + 1;
    if (!inPool_[static_cast<size_t>(b)]) return;
    // The top ball goes to C whatever its gain; another ball that gains exactly as much as the top
    // one joins no list.
    if (b == m_iTopPossibleBallNumber || (g >= h && g < t)) {
        m_vec_i_C_Vector.push_back(b);
        m_vec_i_C_Possible_Vector.push_back(g);
    } else if (g >= 1 && g < h) {
        m_vec_i_B_Vector.push_back(b);
        m_vec_i_B_Possible_Vector.push_back(g);
        m_iVertor_B_TotalPossible += g;
    } else if (g == 0) {
        m_vec_i_A_Vector.push_back(b);
    }
}

void MaintainRateExtraBallCredit::TotalOnlyCredit(int32_t total) const {
    m_bIsBothNull_VectorB_and_VectorA = true;
    // A total of 54 with 30 balls left gives 54 / 30 / 0.9 = 2.
    m_dExtraBallCredit = Quotient(Quotient(Decimal(total), Decimal(m_dPValue - m_iExtraBallIdx + 1)), kRate);
}

void MaintainRateExtraBallCredit::Calculate_W_Value() const {
    m_d_W_Value = Decimal();
    if (m_iTotalPossible == 0) {
        TotalOnlyCredit(0);
        return;
    }
    const bool noA = m_vec_i_A_Vector.empty(), noB = m_vec_i_B_Vector.empty();
    if (noA && noB) {
        TotalOnlyCredit(m_iTotalPossible);
        return;
    }
    if (!noA && !noB) {
        // The weight is the smaller of two ratios. For the first ball, averages of 58 in C and 2
        // in B give 58 / (2 * 2 * 29) = 0.5; 3 balls in B and 7 in A give 0.3, so the weight is
        // 0.3.
        const Decimal step1 =
            Quotient(Average(m_vec_i_C_Possible_Vector),
                     Average(m_vec_i_B_Possible_Vector) * Decimal(m_dC) * Decimal(m_dPValue - m_iExtraBallIdx));
        const auto bs = static_cast<int32_t>(m_vec_i_B_Vector.size());
        const Decimal step2 = Quotient(Decimal(bs), Decimal(bs + static_cast<int32_t>(m_vec_i_A_Vector.size())));
        m_d_W_Value = std::min(step1, step2);
    } else if (noA) {
        // With B alone its weight is full; with A alone it stays 0, as there is no B gain to
        // weigh.
        m_d_W_Value = Decimal(1);
    }
    CalculateExtraBallCredit();
}

void MaintainRateExtraBallCredit::CalculateExtraBallCredit() const {
    const Decimal left(m_dPValue - m_iExtraBallIdx + 1);
    const Decimal two(2);
    // Half the average C gain and half the top gain are each spread over the balls left, and B
    // adds its weighted average. With 30 left, a C average and top gain of 54 and B empty, that is
    // (0.9 + 0 + 0.9) / 0.9 = 2.
    const Decimal cPart = m_vec_i_C_Possible_Vector.empty()
                              ? Decimal()
                              : Quotient(Quotient(Average(m_vec_i_C_Possible_Vector), left), two);
    const Decimal bPart = m_vec_i_B_Possible_Vector.empty() ? Decimal()
                                                            : (Decimal(1) - Quotient(Decimal(1), left)) * m_d_W_Value *
                                                                  Average(m_vec_i_B_Possible_Vector);
    const Decimal tPart = Quotient(Quotient(Decimal(m_iTopPossible), left), two);
    m_dExtraBallCredit = Quotient((cPart + bPart) + tPart, kRate);
}

}  // namespace MathDLL_QLV007
