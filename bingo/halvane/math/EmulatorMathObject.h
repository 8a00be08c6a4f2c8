#pragma once

#include "bingo/common/math/EmulatorMathObject.h"
#include "bingo/halvane/math/IEmulatorMath.h"
#include "bingo/halvane/math/JsonDataProvider.h"
#include "bingo/halvane/math/MathBaseObject.h"

#include <memory>
#include <vector>

namespace MathDLL_QLV005::Core {

// The Halvane math replaying recorded plays: cards, dealt balls, extra balls with their wild and
// free flags, the extra-ball price's group ratio and the battles of chosen cards come from the
// replay files while entries last; after a replay that does not loop ends, it plays at random
// as the plain math does (the group ratio stays the file's).
class EmulatorMathObject : public BingoMath::EmulatorMathObjectT<MathBaseObject, EmulatorProvider::JsonDataProvider,
                                                                 EmulatorProvider::JsonBonusLevelSet> {
public:
    EmulatorMathObject(std::unique_ptr<EmulatorProvider::JsonDataProvider> provider, BingoMath::IRngGenerator& rng,
                       const BingoMath::DynamicDistributionWeighting& r_dynamicRTP);

    const std::vector<uint32_t>& GetChangeCardInfo() override;
    void GetSpinResult() override;

protected:
    void GetFreeBall() override;
    void SetCardResult() override;
    void ExtraBallDrawn(int32_t ball) override;
};

}  // namespace MathDLL_QLV005::Core
