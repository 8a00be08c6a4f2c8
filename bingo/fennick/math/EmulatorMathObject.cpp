#include "bingo/fennick/math/EmulatorMathObject.h"

#include <algorithm>
#include <array>

namespace MathDLL_QLV007::Core {

using BingoMath::EmulatorProvider::JsonEmulatorData;

namespace {
constexpr int32_t kNumbers = Data::PatternBingoCard::kNumbers;
constexpr size_t kCardNumbers = static_cast<size_t>(MathBaseObject::kCards) * Data::PatternBingoCard::kCells;

bool IsBall(int64_t n) { return n >= 1 && n <= kNumbers; }
}  // namespace

// The replay's own settings: an app return of 2.4, player level 20, wild range 20 to 30; its
// manager takes the pool in the recorded order.
EmulatorMathObject::EmulatorMathObject(std::unique_ptr<EmulatorProvider::JsonDataProvider> provider,
                                       BingoMath::IRngGenerator& rng)
    : EmulatorMathObjectT(std::move(provider), rng, 2.4, 20, 20, 30) {
    m_clsPickExtraBallManager.ReplayRecordedOrder();
}

// A set is used when every number is a ball, its first 180 at most; a shorter one replaces the
// numbers it gives and the rest stay.
const std::vector<uint32_t>& EmulatorMathObject::GetChangeCardInfo() {
    if (!IsUsingEmulatorData()) return MathBaseObject::GetChangeCardInfo();
    const JsonEmulatorData* play = Current();
    const auto* set = play ? m_DataProvider->QueryCardNumberSetByID(play->CardNumberSetID) : nullptr;
    if (set && !set->CardNumbers.empty() &&
        std::all_of(set->CardNumbers.begin(), set->CardNumbers.end(), [](uint32_t n) { return IsBall(n); }))
        std::copy_n(set->CardNumbers.begin(), std::min(set->CardNumbers.size(), kCardNumbers),
                    m_ary_uiCardNumbers.begin());
    FillCardNumbersToEachCard(m_ary_uiCardNumbers);
    return m_ary_uiCardNumbers;
}

// No mission event; the wild number and the multipliers stay 0, and the free ball is decided
// whether or not an extra ball is offered.
void EmulatorMathObject::GetSpinResult() {
    BeginSpin();
    if (IsUsingEmulatorData())
        SetEmulatorDealingBalls();
    else
        DealLive();
    // Priced from the total possible in hundredths, which the replay's manager expects.
    ScoreDeal(m_iTotalPossible);
    GetFreeBall();
}

// A dealt set is used whole, one to thirty balls: otherwise nothing is dealt.
void EmulatorMathObject::SetEmulatorDealingBalls() {
    const JsonEmulatorData* play = Current();
    const auto* balls = play ? m_DataProvider->QueryNormalBallSetByID(play->NormalBallSetID) : nullptr;
    if (!balls || balls->NormalBalls.empty() || balls->NormalBalls.size() > static_cast<size_t>(kDealt) ||
        !std::all_of(balls->NormalBalls.begin(), balls->NormalBalls.end(), [](int32_t b) { return IsBall(b); }))
        return;
    for (int32_t ball : balls->NormalBalls) AppendDrawn(ball);
    const auto* extra = ExtraSet();
    m_clsPickExtraBallManager.AddExtraBallToList(
        ExtraBallPool(balls->NormalBalls, extra ? extra->ExtraBalls : std::vector<int32_t>{}, m_ary_uiCardNumbers));
}

std::vector<int32_t> EmulatorMathObject::ExtraBallPool(const std::vector<int32_t>& dealt,
                                                       const std::vector<int32_t>& recorded,
                                                       const std::vector<uint32_t>& cards) {
    std::array<bool, kNumbers + 1> used{}, onCards{}, pooled{};
    for (int32_t b : dealt)
        if (IsBall(b)) used[static_cast<size_t>(b)] = true;
    for (int32_t b : recorded)
        if (IsBall(b)) used[static_cast<size_t>(b)] = true;
    int32_t distinct = 0;
    for (uint32_t n : cards)
        if (IsBall(n) && !onCards[n]) {
            onCards[n] = true;
            ++distinct;
        }
    std::vector<int32_t> pool = recorded;
    for (int32_t b : recorded)
        if (IsBall(b)) pooled[static_cast<size_t>(b)] = true;
    for (int32_t n = 1; n <= kNumbers; ++n)
        if (!used[static_cast<size_t>(n)] && onCards[static_cast<size_t>(n)]) {
            pool.push_back(n);
            pooled[static_cast<size_t>(n)] = true;
        }
    // Cards of more than sixty numbers lack none.
    int32_t wanted = 60 - distinct;
    for (int32_t n = 1; n <= kNumbers && wanted > 0; ++n) {
        if (used[static_cast<size_t>(n)] || pooled[static_cast<size_t>(n)]) continue;
        pool.push_back(n);
        pooled[static_cast<size_t>(n)] = true;
        --wanted;
    }
    return pool;
}

void EmulatorMathObject::GetFreeBall() {
    if (IsUsingEmulatorData())
        MarkReplayedFreeBall();
    else if (m_clsGetSpinResult.HasExtraBall)
        MathBaseObject::GetFreeBall();
}

// The live end first (the wild-ball count and number), then the replay moves on.
void EmulatorMathObject::GameEnd() {
    MathBaseObject::GameEnd();
    EmulatorMathObjectT::GameEnd();
}

}  // namespace MathDLL_QLV007::Core
