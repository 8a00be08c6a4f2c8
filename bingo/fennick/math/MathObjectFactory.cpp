#include "bingo/fennick/math/MathObjectFactory.h"

#include "bingo/fennick/math/MathBaseObject.h"
#include "bingo/fennick/math/MathGameFeature_QLV007.h"

namespace MathDLL_QLV007::Core {

std::unique_ptr<IMathBase> MathObjectFactory::Create(int64_t, BingoMath::IRngGenerator& rng, double r_dAPPRTP,
                                                     int32_t PlayerLevel, int32_t wildLow, int32_t wildHigh) {
    MathGameFeature_QLV007::Init(rng);
    MathGameFeature_QLV007::InitPattern();
    MathGameFeature_QLV007::SettingVersion();
    return std::make_unique<MathBaseObject>(rng, r_dAPPRTP, PlayerLevel, wildLow, wildHigh);
}

}  // namespace MathDLL_QLV007::Core
