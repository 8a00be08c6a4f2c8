#pragma once

#include "bingo/common/math/BallBonusJsonDataProvider.h"
#include "bingo/common/math/EmulatorMathObject.h"
#include "bingo/tovenar/math/MathBaseObject.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace MathDLL_QLV002::EmulatorProvider {
// The title's format lists each game's multiplier set.
using JsonDataProvider = BingoMath::EmulatorProvider::MultiplierJsonDataProvider;
}  // namespace MathDLL_QLV002::EmulatorProvider

namespace MathDLL_QLV002::Core {

// The Tovenar math replaying recorded games: cards, dealt balls, extra balls with their wild and
// free flags and the multipliers come from the replay files while games last; after a replay
// that does not loop ends, it plays at random as the plain math does. Only an emulator build
// makes it.
class EmulatorMathObject
    : public BingoMath::EmulatorMathObjectT<MathBaseObject, EmulatorProvider::JsonDataProvider, int32_t> {
public:
    EmulatorMathObject(std::unique_ptr<EmulatorProvider::JsonDataProvider> provider, BingoMath::IRngGenerator& rng);

    const std::vector<uint32_t>& GetChangeCardInfo() override;
    void GetSpinResult() override;

protected:
    void GetFreeBall() override;

private:
    // The game's twelve multipliers when its set sums to 200 or less; zeros otherwise.
    std::array<uint32_t, 12> PickEmulatorMultiPerGame() const;
};

}  // namespace MathDLL_QLV002::Core
