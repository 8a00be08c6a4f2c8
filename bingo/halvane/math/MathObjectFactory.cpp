#include "bingo/halvane/math/MathObjectFactory.h"

#include "bingo/halvane/math/MathBaseObject.h"
#include "bingo/halvane/math/MathGameFeature_QLV005.h"

namespace MathDLL_QLV005::Core {

// The build is a release build (MathDefine::BuildVersion), so no replaying math is made.
std::unique_ptr<IMathBase> MathObjectFactory::Create(int64_t, BingoMath::IRngGenerator& rng,
                                                     const BingoMath::DynamicDistributionWeighting& r_dynamicRTP) {
    MathGameFeature_QLV005::Init(&rng);
    MathGameFeature_QLV005::InitPattern();
    MathGameFeature_QLV005::SettingVersion();
    return std::make_unique<MathBaseObject>(rng, r_dynamicRTP);
}

}  // namespace MathDLL_QLV005::Core
