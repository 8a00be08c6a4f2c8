#include "bingo/mirazel/math/MathObjectFactory.h"

#include "bingo/mirazel/math/MathBaseObject.h"
#include "bingo/mirazel/math/MathGameFeature_QLV009.h"

namespace MathDLL_QLV009::Core {

std::unique_ptr<IMathBase> MathObjectFactory::Create(int64_t, BingoMath::IRngGenerator& rng,
                                                     const RandomAlgorithm::DynamicDistributionWeighting& r_dAPPRTP,
                                                     double extraballRTP, int32_t PlayerLevel, int32_t WildLow,
                                                     int32_t WildHigh) {
    MathGameFeature_QLV009::Init(&rng);
    MathGameFeature_QLV009::InitPattern();
    MathGameFeature_QLV009::SettingVersion();
    return std::make_unique<MathBaseObject>(rng, r_dAPPRTP, extraballRTP, PlayerLevel, WildLow, WildHigh);
}

}  // namespace MathDLL_QLV009::Core
