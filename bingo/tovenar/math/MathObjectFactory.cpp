#include "bingo/tovenar/math/MathObjectFactory.h"

#include "bingo/tovenar/math/MathBaseObject.h"

namespace MathDLL_QLV002::Core {

std::unique_ptr<IMathBase> MathObjectFactory::Create(int64_t, BingoMath::IRngGenerator& rng, double r_dAPPRTP,
                                                     int32_t PlayerLevel, int32_t WildLow, int32_t WildHigh) {
    return std::make_unique<MathBaseObject>(rng, r_dAPPRTP, PlayerLevel, WildLow, WildHigh);
}

}  // namespace MathDLL_QLV002::Core
