#pragma once

#include "bingo/quenmoor/math/DynamicDistributionWeighting.h"
#include "bingo/quenmoor/math/IRngGenerator.h"
#include "bingo/quenmoor/math/udcGameInfo.h"
#include "engine/runtime/Decimal.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace MathDLL_QLV003 {

// The extra-ball pool of the maintain-rate math: the undrawn balls, sorted after every deal and
// extra ball into C (near the best ball's value), B (small positive value) and A (nothing), with
// the weight W of B against A and the maintain-rate price, in decimal arithmetic.
class MaintainRateExtraBallCredit {
public:
    MaintainRateExtraBallCredit(Rng::IRngGenerator& r_RngGenerator, const DynamicDistributionWeighting& r_dynamicRTP);

    std::vector<int32_t> ary_iGetVecExtraBallArray() const { return m_vec_iExtraBalls; }
    const std::vector<int32_t>& Pool() const { return m_vec_iExtraBalls; }
    void RemoveBallNumber(int32_t BallNumber);
    bool CheckBallNumberInExtraBalls(int32_t Ballnumber) const {
        return Ballnumber >= 1 && Ballnumber <= 60 && (PoolSet() >> (Ballnumber - 1) & 1) != 0;
    }
    void AddExtraBallToList(const std::vector<int32_t>& r_vecExtraBallPool) {
        AddExtraBallToList(std::span<const int32_t>(r_vecExtraBallPool));
    }
    void AddExtraBallToList(std::span<const int32_t> r_vecExtraBallPool) {
        KeepPoolForSort();
        m_vec_iExtraBalls.assign(r_vecExtraBallPool.begin(), r_vecExtraBallPool.end());
        PoolChanged();
    }
    void Init() {
        KeepPoolForSort();
        m_vec_iExtraBalls.clear();
        PoolChanged();
    }
    // Sorts the pool by the last CalculateExtraBall's values now if that was put off.
    void Classify() const;
    int32_t CalculateExtraBall(int32_t r_iTopPossibleBallNumber, const std::array<int32_t, 60>& r_iAllPossible,
                               int32_t r_iExtraBallCount, int32_t r_iTotalPossible) {
        return CalculateExtraBall(r_iTopPossibleBallNumber, r_iAllPossible, ~uint64_t{0}, r_iExtraBallCount,
                                  r_iTotalPossible);
    }
    // The same, where `summed` holds bit b - 1 for each ball b whose value may not be 0 (the
    // others count as 0, whatever `all` holds there).
    int32_t CalculateExtraBall(int32_t r_iTopPossibleBallNumber, const std::array<int32_t, 60>& r_iAllPossible,
                               uint64_t summed, int32_t r_iExtraBallCount, int32_t r_iTotalPossible);
    // At the last CalculateExtraBall that sorted: the balls of a value of 1 or more and of any
    // value (bit b - 1 for ball b); false when it had no best ball to sort by.
    bool GainSets(uint64_t& positive, uint64_t& valued) const {
        positive = positive_;
        valued = valued_;
        return gainSetsKnown_;
    }
    // The pool index the offer rules draw (-1 when the set drawn from is empty).
    int32_t ExtraBallIdx() { return IndexInPool(DrawExtraBall()); }
    // The same draws, the index not looked up: the ball drawn, or for a plain index draw -1
    // less the index.
    int32_t DrawExtraBall();
    void RandomCutRateForVectorC();
    void RecoverExtraBall(const Data::udcGameInfo& data);

    // W and the price are worked out from the last classification when first read, as a play
    // that buys no extra ball never needs them.
    const engine::Decimal& W() const {
        Settle();
        return m_d_W_Value;
    }
    const engine::Decimal& ExtraBallCredit() const {
        Settle();
        return m_dExtraBallCredit;
    }
    bool BothNull() const {
        Classify();
        return m_bIsBothNull_VectorB_and_VectorA;
    }
    int32_t CutRate() const { return m_iCutRateForVectorC; }
    // W of b balls in B and a in A: b / (b + a), 1 when A is empty, 0 when B is.
    static engine::Decimal WOf(int32_t b, int32_t a);
    // Whether the decimal of a uniform draw u lies below WOf(b, a).
    static bool DrawBelowW(double u, int32_t b, int32_t a);
    const std::vector<int32_t>& C() const {
        WriteLists();
        return m_vec_i_C_Vector;
    }
    const std::vector<int32_t>& B() const {
        WriteLists();
        return m_vec_i_B_Vector;
    }
    const std::vector<int32_t>& A() const {
        WriteLists();
        return m_vec_i_A_Vector;
    }

private:
    int32_t IndexInPool(int32_t ball) const;
    int32_t RemainBalls() const { return m_dPValue - m_iExtraBallIdx + 1; }
    void CalculateWAndPrice() const;
    void Settle() const {
        WriteLists();
        if (!settled_) CalculateWAndPrice();
    }

    Rng::IRngGenerator* m_Rng;
    int32_t m_iCutRateForVectorC = 2;
    int32_t m_dPValue = 30;
    int32_t m_iTopPossibleBallNumber = 0;
    int32_t m_iTopPossible = 0;
    int32_t m_iExtraBallIdx = 0;
    // CalculateExtraBall sorts the balls that hold a value into sets (bit b - 1 for ball b); the
    // pool's part of them is put off to the first read (a draw or an accessor), from the pool as
    // it stood then: the pool's own set while it has not changed since, else the copy its first
    // change took. The lists, in ball order, are written out for the accessors and the price.
    void WriteLists() const;
    uint64_t PoolSet() const;
    // Before the pool changes: a copy of it while a sort from it is put off.
    void KeepPoolForSort() {
        if (classified_ || versionAtCalculation_ != poolVersion_) return;
        poolCount_ = std::min(m_vec_iExtraBalls.size(), poolAtCalculation_.size());
        std::copy_n(m_vec_iExtraBalls.begin(), poolCount_, poolAtCalculation_.begin());
    }
    void PoolChanged() {
        poolSetKnown_ = false;
        ++poolVersion_;
    }
    mutable uint64_t cBalls_ = 0, bBalls_ = 0, aBalls_ = 0;
    mutable std::vector<int32_t> m_vec_i_C_Vector, m_vec_i_C_Possible_Vector;
    mutable std::vector<int32_t> m_vec_i_B_Vector, m_vec_i_B_Possible_Vector;
    mutable std::vector<int32_t> m_vec_i_A_Vector;
    mutable bool classified_ = true;
    mutable bool listed_ = true;
    // At CalculateExtraBall: the balls of C (the best one aside), B and of any value, whichever
    // the pool holds, and the values of C's and B's (the other entries are not read).
    uint64_t cValued_ = 0, bValued_ = 0, valued_ = 0, positive_ = 0;
    bool gainSetsKnown_ = false;
    std::array<int32_t, 60> all_{};
    // The pool's version at CalculateExtraBall, and the pool then once it has changed.
    std::array<int32_t, 60> poolAtCalculation_{};
    size_t poolCount_ = 0;
    uint64_t versionAtCalculation_ = 0;
    // The pool's balls in 1..60 while known, whether it holds one twice, and a count of its changes.
    mutable uint64_t poolSet_ = 0;
    mutable bool poolSetKnown_ = true, poolRepeats_ = false;
    uint64_t poolVersion_ = 0;
    mutable engine::Decimal m_d_W_Value;
    mutable engine::Decimal m_dExtraBallCredit;
    mutable bool settled_ = true;
    int32_t m_iTotalPossible = 0;
    mutable bool m_bIsBothNull_VectorB_and_VectorA = false;
    const DynamicDistributionWeighting* m_dynamicRTP;
    std::vector<int32_t> m_vec_iExtraBalls;
};

}  // namespace MathDLL_QLV003
