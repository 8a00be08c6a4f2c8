#pragma once

#include "bingo/common/math/EmulatorMathObject.h"
#include "bingo/quenmoor/math/IEmulatorMath.h"
#include "bingo/quenmoor/math/JsonDataProvider.h"
#include "bingo/quenmoor/math/MathBaseObject.h"

#include <memory>
#include <vector>

namespace MathDLL_QLV003::Core {

// The plain math playing recorded rounds: cards, play balls, extra balls and their wild and free
// flags, and bonus-game balls come from the replay files while records last; after a
// non-looping replay ends it plays at random as the plain math does.
class EmulatorMathObject
    : public BingoMath::EmulatorMathObjectT<MathBaseObject, EmulatorProvider::JsonDataProvider, int32_t> {
public:
    EmulatorMathObject(std::unique_ptr<EmulatorProvider::JsonDataProvider> provider, Rng::IRngGenerator& rng,
                       const DynamicDistributionWeighting& r_dynamicRTP, const PayTable& payTable);

    const std::vector<uint32_t>& GetChangeCardInfo() override;
    void GetSpinResult() override;
};

}  // namespace MathDLL_QLV003::Core
