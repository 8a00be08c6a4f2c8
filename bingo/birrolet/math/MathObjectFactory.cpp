#include "bingo/birrolet/math/MathObjectFactory.h"

#include "bingo/birrolet/math/MathBaseObject.h"
#include "bingo/birrolet/math/MathGameFeature_QLV004.h"

namespace MathDLL_QLV004::Core {

std::unique_ptr<IMathBase> MathObjectFactory::Create(int64_t, BingoMath::IRngGenerator& rng,
                                                     const BingoMath::DynamicDistributionWeighting& r_dynamicRTP,
                                                     double r_dAPP_RTP, int32_t bonusRound, int32_t PlayerLevel,
                                                     int32_t WildLower, int32_t WildHigher) {
    MathGameFeature_QLV004::Init(&rng);
    MathGameFeature_QLV004::InitPattern();
    MathGameFeature_QLV004::SettingVersion();
    return std::make_unique<MathBaseObject>(rng, r_dynamicRTP, r_dAPP_RTP, bonusRound, PlayerLevel, WildLower,
                                            WildHigher);
}

}  // namespace MathDLL_QLV004::Core
