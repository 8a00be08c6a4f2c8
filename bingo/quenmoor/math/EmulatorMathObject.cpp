/*
 * Replays recorded card numbers and balls through the game's math, and falls back to the ordinary
 * random play when there is no usable record. The fallback is decided separately for the cards and
 * for each spin, and a replayed spin is settled by the same step as a random one.
 */
#include "bingo/quenmoor/math/EmulatorMathObject.h"

#include <algorithm>

namespace MathDLL_QLV003::Core {

using EmulatorProvider::JsonEmulatorData;

namespace {
constexpr double kReplayAppRtp = 2.5;  // the plain math's factor the replay is built on
}  // namespace

EmulatorMathObject::EmulatorMathObject(std::unique_ptr<EmulatorProvider::JsonDataProvider> provider,
                                       Rng::IRngGenerator& rng, const DynamicDistributionWeighting& r_dynamicRTP,
                                       const PayTable& payTable)
    : EmulatorMathObjectT(std::move(provider), rng, r_dynamicRTP, kReplayAppRtp, payTable) {}

const std::vector<uint32_t>& EmulatorMathObject::GetChangeCardInfo() {
    if (!IsUsingEmulatorData()) return MathBaseObject::GetChangeCardInfo();
    // Only the last number is checked.
    CopyReplayedCards([](const std::vector<uint32_t>& numbers) { return numbers.back() != 0; });
    // The copied numbers reach the cards only through this call.
    HandCardNumbersToCards(m_ary_uiCardNumbers);
    return m_ary_uiCardNumbers;
}

void EmulatorMathObject::GetSpinResult() {
    BeginSpin();
    const JsonEmulatorData* round = IsUsingEmulatorData() ? Current() : nullptr;
    const auto* balls = round ? m_DataProvider->QueryNormalBallSetByID(round->NormalBallSetID) : nullptr;
    // A round whose play balls are missing or short is dealt at random.
    if (balls && balls->NormalBalls.size() >= static_cast<size_t>(kDealt) && balls->NormalBalls.back() > 0) {
        // Only the first kDealt balls are played, though the check above looks at the set's last
        // ball.
        m_vec_iNormalBalls.assign(balls->NormalBalls.begin(), balls->NormalBalls.begin() + kDealt);
        m_clsGetSpinResult.AddDealingBalls(m_vec_iNormalBalls);
        // A round without an extra set gets an empty list, so no extra balls of an earlier spin
        // remain.
        const auto* extra = ExtraSet();
        m_vec_iExtraBalls = extra ? extra->ExtraBalls : std::vector<int32_t>{};
    } else {
        DealShuffledBalls();
    }
    SettleDealtBalls();
}

}  // namespace MathDLL_QLV003::Core
