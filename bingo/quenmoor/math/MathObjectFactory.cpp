#include "bingo/quenmoor/math/MathObjectFactory.h"

#include "bingo/quenmoor/math/MathBaseObjectHasMaintainRate.h"
#include "bingo/quenmoor/math/MathDefine.h"
#include "bingo/quenmoor/math/MathGameFeature_QLV003.h"

namespace MathDLL_QLV003::Core {

std::unique_ptr<IMathBase> MathObjectFactory::Create(int64_t, Rng::IRngGenerator& rng,
                                                     const DynamicDistributionWeighting& r_dynamicRTP, double r_dAPP_RTP,
                                                     int32_t bonusRound, int32_t PlayerLevel, int32_t WildLow,
                                                     int32_t WildHigh) {
    MathGameFeature_QLV003::Init(&rng);
    MathGameFeature_QLV003::InitPattern();
    MathGameFeature_QLV003::SettingVersion();
    static_assert(MathDefine::BuildVersion == MathDefine::MathVersion::Release, "the replay emulator is not built");
    return std::make_unique<MathBaseObjectHasMaintainRate>(rng, r_dynamicRTP, r_dAPP_RTP, bonusRound, PlayerLevel, WildLow,
                                                           WildHigh, MathGameFeature_QLV003::Table());
}

}  // namespace MathDLL_QLV003::Core
