#pragma once

#include "bingo/quenmoor/math/DynamicDistributionWeighting.h"
#include "bingo/quenmoor/math/IRngGenerator.h"
#include "bingo/quenmoor/math/udcGameInfo.h"
#include "engine/runtime/Decimal.h"

#include <array>
#include <cstddef>
#include <cstdint>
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
    // Sorts the pool by the last CalculateExtraBall's values now if that was put off.
    void Classify() const;
    bool CheckBallNumberInExtraBalls(int32_t Ballnumber) const;
    void AddExtraBallToList(const std::vector<int32_t>& r_vecExtraBallPool) { m_vec_iExtraBalls = r_vecExtraBallPool; }
    void Init() { m_vec_iExtraBalls.clear(); }
    int32_t CalculateExtraBall(int32_t r_iTopPossibleBallNumber, const std::array<int32_t, 60>& r_iAllPossible,
                               int32_t r_iExtraBallCount, int32_t r_iTotalPossible);
    int32_t ExtraBallIdx();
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
    // The sort is put off to the first read (an extra-ball draw or an accessor), from the pool,
    // values and cut rate as they stood at CalculateExtraBall. A draw reads only the sets (bit
    // b - 1 for ball b); the lists, in ball order, are written out for the accessors and the price.
    void WriteLists() const;
    mutable uint64_t cBalls_ = 0, bBalls_ = 0, aBalls_ = 0;
    mutable std::vector<int32_t> m_vec_i_C_Vector, m_vec_i_C_Possible_Vector;
    mutable std::vector<int32_t> m_vec_i_B_Vector, m_vec_i_B_Possible_Vector;
    mutable std::vector<int32_t> m_vec_i_A_Vector;
    mutable bool classified_ = true;
    mutable bool listed_ = true;
    std::array<int32_t, 60> all_{};
    // The pool at CalculateExtraBall: the pool holds the balls the deal did not deal.
    std::array<int32_t, 60> poolAtCalculation_{};
    size_t poolCount_ = 0;
    int32_t cutRateAtCalculation_ = 2;
    mutable engine::Decimal m_d_W_Value;
    mutable engine::Decimal m_dExtraBallCredit;
    mutable bool settled_ = true;
    int32_t m_iTotalPossible = 0;
    mutable bool m_bIsBothNull_VectorB_and_VectorA = false;
    const DynamicDistributionWeighting* m_dynamicRTP;
    std::vector<int32_t> m_vec_iExtraBalls;
};

}  // namespace MathDLL_QLV003
