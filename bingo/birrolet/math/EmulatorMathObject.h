#pragma once

#include "bingo/birrolet/math/IEmulatorMath.h"
#include "bingo/birrolet/math/JsonDataProvider.h"
#include "bingo/birrolet/math/MathBaseObject.h"
#include "bingo/common/math/EmulatorMathObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace MathDLL_QLV004::Core {

// Birrolet's math replaying recorded games: cards, dealt balls, extra balls with their wild and
// free flags and each card's bonus balls come from the replay files while games last; scoring and
// pricing stay the live math's. After a replay that does not loop ends, it plays at random. Only
// an emulator build makes it.
class EmulatorMathObject
    : public BingoMath::EmulatorMathObjectT<MathBaseObject, EmulatorProvider::JsonDataProvider, int32_t> {
public:
    EmulatorMathObject(std::unique_ptr<EmulatorProvider::JsonDataProvider> provider, BingoMath::IRngGenerator& rng,
                       const BingoMath::DynamicDistributionWeighting& r_dynamicRTP);

    const std::vector<uint32_t>& GetChangeCardInfo() override;
    void GetSpinResult() override;
    void GameEnd() override;

private:
    // The recorded dealt balls, when the record holds one to thirty balls: false deals nothing.
    bool SetEmulatorDealingBalls();
};

}  // namespace MathDLL_QLV004::Core
