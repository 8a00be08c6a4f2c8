#pragma once

#include "bingo/common/math/BallBonusJsonDataProvider.h"
#include "bingo/common/math/EmulatorMathObject.h"
#include "bingo/fennick/math/MathBaseObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace MathDLL_QLV007::EmulatorProvider {
// The title's format lists each game's multiplier set.
using JsonDataProvider = BingoMath::EmulatorProvider::MultiplierJsonDataProvider;
}  // namespace MathDLL_QLV007::EmulatorProvider

namespace MathDLL_QLV007::Core {

using IEmulatorMath = BingoMath::IEmulatorMathT<int32_t>;

// The Fennick math replaying recorded games: cards, dealt balls, extra balls with their wild and
// free flags and each card's bonus numbers come from the replay files while games last; the
// scoring and pricing stay the live math's. After a replay that does not loop ends, it plays at
// random. Only an emulator build makes it.
class EmulatorMathObject
    : public BingoMath::EmulatorMathObjectT<MathBaseObject, EmulatorProvider::JsonDataProvider, int32_t> {
public:
    EmulatorMathObject(std::unique_ptr<EmulatorProvider::JsonDataProvider> provider, BingoMath::IRngGenerator& rng);

    const std::vector<uint32_t>& GetChangeCardInfo() override;
    void GetSpinResult() override;
    void GameEnd() override;

    // The extra balls a replayed deal hands the manager: the recorded ones, then the numbers of
    // the cards neither dealt nor recorded, then as many others as the cards lack of sixty.
    static std::vector<int32_t> ExtraBallPool(const std::vector<int32_t>& dealt, const std::vector<int32_t>& recorded,
                                              const std::vector<uint32_t>& cards);

protected:
    void GetFreeBall() override;
    void ExtraBallDrawn(int32_t ball) override { m_clsPickExtraBallManager.RemoveBallNumber(ball); }

private:
    void SetEmulatorDealingBalls();
};

}  // namespace MathDLL_QLV007::Core
