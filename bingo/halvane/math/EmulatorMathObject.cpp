#include "bingo/halvane/math/EmulatorMathObject.h"

#include <algorithm>

namespace MathDLL_QLV005::Core {

using EmulatorProvider::JsonEmulatorData;

EmulatorMathObject::EmulatorMathObject(std::unique_ptr<EmulatorProvider::JsonDataProvider> provider,
                                       BingoMath::IRngGenerator& rng,
                                       const BingoMath::DynamicDistributionWeighting& r_dynamicRTP)
    : EmulatorMathObjectT(std::move(provider), rng, r_dynamicRTP) {}

// A set is used whole: all 60 numbers given and none of them 0.
const std::vector<uint32_t>& EmulatorMathObject::GetChangeCardInfo() {
    if (!IsUsingEmulatorData()) return MathBaseObject::GetChangeCardInfo();
    CopyReplayedCards([](const std::vector<uint32_t>& numbers) {
        return std::none_of(numbers.begin(), numbers.begin() + 60, [](uint32_t n) { return n == 0; });
    });
    HandNumbersToCards(m_ary_uiCardNumbers);
    return m_ary_uiCardNumbers;
}

// No quest event: a replayed play is no player's spin.
void EmulatorMathObject::GetSpinResult() {
    BeginSpin();
    poolHere_ = false;
    const JsonEmulatorData* play = IsUsingEmulatorData() ? Current() : nullptr;
    const auto* balls = play ? m_DataProvider->QueryNormalBallSetByID(play->NormalBallSetID) : nullptr;
    // A dealt-ball set is used whole: thirty balls, each 1 to 60.
    const bool usable = balls && balls->NormalBalls.size() >= static_cast<size_t>(kDealt) &&
                        std::all_of(balls->NormalBalls.begin(), balls->NormalBalls.begin() + kDealt,
                                    [](int32_t b) { return b >= 1 && b <= 60; });
    if (usable) {
        m_vec_iNormalBalls.assign(balls->NormalBalls.begin(), balls->NormalBalls.begin() + kDealt);
        m_clsGetSpinResult.AddDealingBalls(m_vec_iNormalBalls);
        const auto* extra = ExtraSet();
        m_vec_iExtraBalls = extra ? extra->ExtraBalls : std::vector<int32_t>{};
        // The price groups are sorted from the balls left to draw.
        m_clsRandAlgorithm.RecoverExtraBall(m_vec_iExtraBalls);
    } else {
        DealShuffledBalls();
    }
    MarkAndScan();
    FindBestNumber(true);
    m_clsRandAlgorithm.SetGroupRatio(m_DataProvider->GroupRatio());
    SetCardResult();
    m_clsGetSpinResult.WildBallNumber = 0;
    GetFreeBall();
}

// A battle card the play names twice takes its last record.
void EmulatorMathObject::SetCardResult() {
    MathBaseObject::SetCardResult();
    AddReplayedBonus(true);
}

void EmulatorMathObject::GetFreeBall() {
    if (IsUsingEmulatorData())
        MarkReplayedFreeBall();
    else if (m_clsGetSpinResult.HasExtraBall)
        MathBaseObject::GetFreeBall();
}

// The price groups are kept to the balls still to draw.
void EmulatorMathObject::ExtraBallDrawn(int32_t ball) { m_clsRandAlgorithm.RemoveExtraBallByNumber(ball); }

}  // namespace MathDLL_QLV005::Core
