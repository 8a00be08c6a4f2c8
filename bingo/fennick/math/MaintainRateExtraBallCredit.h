#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/udcGameInfo.h"
#include "engine/runtime/Decimal.h"

#include <array>
#include <cstdint>
#include <vector>

namespace MathDLL_QLV007 {

// The round's extra-ball pool and its maintain-rate credit, worked in 128-bit decimals from what
// each pool ball would add: A the balls adding nothing, B those adding less than the top gain over
// the cut, C the top ball and those close to it.
class MaintainRateExtraBallCredit {
public:
    explicit MaintainRateExtraBallCredit(BingoMath::IRngGenerator& rng) : m_Rng(&rng) { m_vec_iExtraBalls.reserve(30); }

    std::vector<int32_t> ary_iGetVecExtraBallArray() const { return m_vec_iExtraBalls; }
    const std::vector<int32_t>& Pool() const { return m_vec_iExtraBalls; }
    bool bIsChoose_C_Vector() const { return false; }
    // Worked out when first read after a computation: most plays never read it.
    const engine::Decimal& dGetExtraBallCredit() const {
        SettleCredit();
        return m_dExtraBallCredit;
    }
    // A replaying manager answers its pool's front whatever the position.
    int32_t PickExtraBall(int32_t r_iIdx) const {
        return m_vec_iExtraBalls[replay_ ? size_t{0} : static_cast<size_t>(r_iIdx)];
    }
    // The first occurrence; a number not in the pool changes nothing.
    void RemoveBallNumber(int32_t BallNumber);
    void AddExtraBallToList(const std::vector<int32_t>& pool) {
        KeepPendingPool();
        m_vec_iExtraBalls = pool;
    }
    // The same, taking the list's buffer and handing back the pool's.
    void TakeExtraBalls(std::vector<int32_t>& pool) {
        KeepPendingPool();
        m_vec_iExtraBalls.clear();
        m_vec_iExtraBalls.swap(pool);
    }
    void Init() {
        KeepPendingPool();
        m_vec_iExtraBalls.clear();
    }
    // The credit from the top ball, every number's gain (entry n - 1 for ball n), the extra balls
    // taken (n) and the total possible; a top ball below 1 changes nothing. Answers 0.
    int32_t CalculateExtraBall(int32_t r_iTopPossibleBallNumber, const std::array<int32_t, 90>& r_iAllPossible,
                               int32_t r_iExtraBallCount, int32_t r_iTotalPossible);
    // The same, where the gains outside `nonzero` (bit n - 1 for ball n) are 0: only the others
    // are kept for the computation.
    int32_t CalculateExtraBall(int32_t r_iTopPossibleBallNumber, const std::array<int32_t, 90>& r_iAllPossible,
                               const std::array<uint64_t, 2>& nonzero, int32_t r_iExtraBallCount,
                               int32_t r_iTotalPossible);
    // Whether the last computation's credit is 0 (nothing possible): it needs no working out.
    bool CreditIsNothing() const { return m_iTotalPossible == 0; }
    // A random pool position; the front, without a draw, when replaying.
    int32_t ExtraBallIdx() {
        if (replay_) return 0;
        return static_cast<int32_t>(m_Rng->GenRanNumRange(static_cast<int32_t>(m_vec_iExtraBalls.size())));
    }
    // 2 or 3; 2, without a draw, when replaying.
    void RandomCutRateForVectorC() {
        m_iCutRateForVectorC = replay_ ? 2 : static_cast<int32_t>(m_Rng->GenRanNumRange2(2, 4));
    }
    // From now on the pool is taken in its order and the cut is not drawn, as a replay fills the
    // pool in the recorded order; the total possible is then given in hundredths of a credit.
    void ReplayRecordedOrder() { replay_ = true; }
    // The pool of a recorded game: its selected balls not dealt, in the record's order.
    void RecoverExtraBall(const BingoMath::udcGameInfo& data);

    int32_t CutRate() const { return m_iCutRateForVectorC; }
    void SetCutRate(int32_t cut) { m_iCutRateForVectorC = cut; }
    const engine::Decimal& W() const {
        Settle();
        return m_d_W_Value;
    }
    bool BothNull() const {
        Settle();
        return m_bIsBothNull_VectorB_and_VectorA;
    }
    const std::vector<int32_t>& A() const {
        Settle();
        return m_vec_i_A_Vector;
    }
    const std::vector<int32_t>& B() const {
        Settle();
        return m_vec_i_B_Vector;
    }
    const std::vector<int32_t>& C() const {
        Settle();
        return m_vec_i_C_Vector;
    }

private:
    // Before the pool changes: a computation not yet worked out keeps the pool it was given.
    // The pool's buffer is handed over where the pool is replaced whole.
    void KeepPendingPool() {
        if (!pending_ || poolKept_) return;
        pendingPool_.swap(m_vec_iExtraBalls);
        m_vec_iExtraBalls.clear();
        poolKept_ = true;
    }
    // The computation's vectors, weight and credit from the inputs it kept.
    void Settle() const;
    // The credit alone where it needs no vector (nothing possible), else Settle().
    void SettleCredit() const;
    void CheckWhichVector(int32_t g, double h, int32_t j, int32_t t) const;
    void Calculate_W_Value() const;
    void TotalOnlyCredit(int32_t total) const;
    void CalculateExtraBallCredit() const;

    BingoMath::IRngGenerator* m_Rng;
    int32_t m_iCutRateForVectorC = 2;
    int32_t m_dC = 2;
    int32_t m_dPValue = 30;
    int32_t m_iTopPossibleBallNumber = 0;
    int32_t m_iTopPossible = 0;
    int32_t m_iExtraBallIdx = 0;
    mutable std::vector<int32_t> m_vec_i_C_Vector, m_vec_i_C_Possible_Vector;
    mutable std::vector<int32_t> m_vec_i_B_Vector, m_vec_i_B_Possible_Vector;
    mutable int32_t m_iVertor_B_TotalPossible = 0;
    mutable std::vector<int32_t> m_vec_i_A_Vector;
    mutable engine::Decimal m_d_W_Value;
    mutable engine::Decimal m_dExtraBallCredit;
    int32_t m_iTotalPossible = 0;
    mutable bool m_bIsBothNull_VectorB_and_VectorA = false;
    std::vector<int32_t> m_vec_iExtraBalls;
    // The inputs of the last computation not yet worked out: every number's gain and the pool
    // as they stood.
    mutable bool pending_ = false;
    int32_t pendingCut_ = 2;
    // The gains kept: gainCount_ entries of (entry n - 1, gain), every other gain 0.
    std::array<std::array<int32_t, 2>, 90> gainsKept_{};
    size_t gainCount_ = 0;
    mutable std::array<int32_t, 90> gains_{};
    // The pool of the pending computation when the pool changed since (poolKept_); else the pool
    // is still the one it was given.
    std::vector<int32_t> pendingPool_;
    bool poolKept_ = false;
    mutable std::array<bool, 91> inPool_{};
    bool replay_ = false;
};

}  // namespace MathDLL_QLV007
