#include "bingo/birrolet/math/EmulatorMathObject.h"

#include <algorithm>

namespace MathDLL_QLV004::Core {

using BingoMath::EmulatorProvider::JsonEmulatorData;

namespace {
// The replay's own settings: an app return of 0.5, a bonus every 5 games, player level 10 and a
// wild ball every 20 to 30 extra balls.
constexpr double kReplayAppRtp = 0.5;
constexpr int32_t kReplayBonusRound = 5;
constexpr int32_t kReplayPlayerLevel = 10;
constexpr int32_t kReplayWildLower = 20;
constexpr int32_t kReplayWildHigher = 30;

bool IsBall(int64_t n) { return n >= 1 && n <= 60; }
}  // namespace

EmulatorMathObject::EmulatorMathObject(std::unique_ptr<EmulatorProvider::JsonDataProvider> provider,
                                       BingoMath::IRngGenerator& rng,
                                       const BingoMath::DynamicDistributionWeighting& r_dynamicRTP)
    : EmulatorMathObjectT(std::move(provider), rng, r_dynamicRTP, kReplayAppRtp, kReplayBonusRound, kReplayPlayerLevel,
                          kReplayWildLower, kReplayWildHigher) {}

// A set whose last number is 0 is not used, nor one too short for the four cards: the numbers
// the cards had stay (zeros at first).
const std::vector<uint32_t>& EmulatorMathObject::GetChangeCardInfo() {
    if (!IsUsingEmulatorData()) return MathBaseObject::GetChangeCardInfo();
    CopyReplayedCards([](const std::vector<uint32_t>& numbers) { return numbers.back() != 0; });
    HandCardNumbersToCards(m_ary_uiCardNumbers);
    return m_ary_uiCardNumbers;
}

// No mission event, and no count of the games without a bonus: a replayed round is not played.
void EmulatorMathObject::GetSpinResult() {
    BeginSpin();
    if (!IsUsingEmulatorData() || !SetEmulatorDealingBalls()) DealShuffledBalls();
    MarkAndScan();
    SetCardResult();
    m_clsGetSpinResult.WildBallNumber = 0;
    CheckMaxPossible();
    GetFreeBall();
}

bool EmulatorMathObject::SetEmulatorDealingBalls() {
    const JsonEmulatorData* play = Current();
    const auto* balls = play ? m_DataProvider->QueryNormalBallSetByID(play->NormalBallSetID) : nullptr;
    // A record of more balls than a game deals, or of numbers that are no balls, would write past
    // the play record: it is dealt at random instead.
    if (!balls || balls->NormalBalls.empty() || balls->NormalBalls.size() > static_cast<size_t>(kDealt) ||
        balls->NormalBalls.back() <= 0 ||
        !std::all_of(balls->NormalBalls.begin(), balls->NormalBalls.end(), [](int32_t b) { return IsBall(b); }))
        return false;
    for (int32_t ball : balls->NormalBalls) AppendDrawn(ball);
    return true;
}

// The live end first (the wild ball's next number), then the replay moves on.
void EmulatorMathObject::GameEnd() {
    MathBaseObject::GameEnd();
    EmulatorMathObjectT::GameEnd();
}

}  // namespace MathDLL_QLV004::Core
