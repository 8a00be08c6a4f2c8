#include "bingo/tovenar/math/EmulatorMathObject.h"

#include <algorithm>
#include <numeric>

namespace MathDLL_QLV002::Core {

using BingoMath::EmulatorProvider::JsonEmulatorData;

// The replay's own settings: an app return of 2.5, player level 52, wild range 20 to 30.
EmulatorMathObject::EmulatorMathObject(std::unique_ptr<EmulatorProvider::JsonDataProvider> provider,
                                       BingoMath::IRngGenerator& rng)
    : EmulatorMathObjectT(std::move(provider), rng, 2.5, 52, 20, 30) {
    // Its card results carry the replayed bonus games, written after the plain math's.
    onePassScoring_ = false;
}

// A set is used whole: all 300 numbers given, each 1 to 90.
const std::vector<uint32_t>& EmulatorMathObject::GetChangeCardInfo() {
    if (!IsUsingEmulatorData()) return MathBaseObject::GetChangeCardInfo();
    CopyReplayedCards([](const std::vector<uint32_t>& numbers) {
        return std::all_of(numbers.begin(), numbers.begin() + MathGameFeature_QLV002::kCardNumbers,
                           [](uint32_t n) { return n >= 1 && n <= MathGameFeature_QLV002::kBalls; });
    });
    FillCardNumbersToEachCard(m_ary_uiCardNumbers);
    return m_ary_uiCardNumbers;
}

// No mission event and no free-ball decision at a replayed deal; its pool is the recorded
// extra balls, which it draws in order.
void EmulatorMathObject::GetSpinResult() {
    BeginSpin();
    if (!IsUsingEmulatorData()) {
        DealShuffled();
        ScoreDeal(MathGameFeature_QLV002::PickMultiPerGame(*m_Rng));
        MathBaseObject::GetFreeBall();
        return;
    }
    const JsonEmulatorData* play = Current();
    const auto* balls = play ? m_DataProvider->QueryNormalBallSetByID(play->NormalBallSetID) : nullptr;
    // A dealt-ball set is used whole: thirty balls, each 1 to 90.
    if (balls && balls->NormalBalls.size() >= static_cast<size_t>(kDealt) &&
        std::all_of(balls->NormalBalls.begin(), balls->NormalBalls.begin() + kDealt,
                    [](int32_t b) { return b >= 1 && b <= MathGameFeature_QLV002::kBalls; }))
        for (int32_t i = 0; i < kDealt; ++i) AppendDrawn(balls->NormalBalls[static_cast<size_t>(i)]);
    ScoreDeal(PickEmulatorMultiPerGame());
}

std::array<uint32_t, 12> EmulatorMathObject::PickEmulatorMultiPerGame() const {
    std::array<uint32_t, 12> slots{};
    const auto* set = m_DataProvider->QueryMultiplierSetByID(
        m_DataProvider->MultiplierSetIDOf(static_cast<size_t>(std::max(CurrentDataIndex(), 0))));
    if (!set) return slots;
    const size_t n = std::min(set->Multipliers.size(), slots.size());
    const uint64_t sum = std::accumulate(set->Multipliers.begin(),
                                         set->Multipliers.begin() + static_cast<std::ptrdiff_t>(n), uint64_t{0});
    if (sum > MathGameFeature_QLV002::TTLMultiPerGame.back()) return slots;
    std::copy_n(set->Multipliers.begin(), n, slots.begin());
    return slots;
}

// The recorded flag read after extra ball k (k from 1) decides whether the next one is free.
void EmulatorMathObject::GetFreeBall() {
    if (!IsUsingEmulatorData()) {
        MathBaseObject::GetFreeBall();
        return;
    }
    const JsonEmulatorData* play = Current();
    const auto* set = play ? m_DataProvider->QueryFreeBallSetByID(play->FreeBallSetID) : nullptr;
    const auto k = static_cast<size_t>(m_iExtraBallCount);
    if (set && set->FreeBalls.size() == kFlags && k >= 1 && k <= kFlags && set->FreeBalls[k - 1])
        m_clsGetSpinResult.ExtraBallState = BingoMath::NextExtralType::FreeBall;
}

}  // namespace MathDLL_QLV002::Core
