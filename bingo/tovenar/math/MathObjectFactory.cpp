#include "bingo/tovenar/math/MathObjectFactory.h"

#include "bingo/common/math/ReplayMathFor.h"
#include "bingo/tovenar/math/EmulatorMathObject.h"
#include "bingo/tovenar/math/MathBaseObject.h"

namespace MathDLL_QLV002::Core {

std::unique_ptr<IMathBase> MathObjectFactory::Create(int64_t r_lEGMID, BingoMath::IRngGenerator& rng, double r_dAPPRTP,
                                                     int32_t PlayerLevel, int32_t WildLow, int32_t WildHigh) {
    return CreateFor(BingoMath::MathDefine::BuildVersion, r_lEGMID, rng, r_dAPPRTP, PlayerLevel, WildLow, WildHigh);
}

std::unique_ptr<IMathBase> MathObjectFactory::CreateFor(BingoMath::MathDefine::MathVersion version, int64_t r_lEGMID,
                                                        BingoMath::IRngGenerator& rng, double r_dAPPRTP,
                                                        int32_t PlayerLevel, int32_t WildLow, int32_t WildHigh,
                                                        const std::filesystem::path& replayRoot) {
    if (auto replay = BingoMath::ReplayMathFor<IMathBase, EmulatorMathObject, EmulatorProvider::JsonDataProvider>(
            version, r_lEGMID, rng, replayRoot))
        return replay;
    return std::make_unique<MathBaseObject>(rng, r_dAPPRTP, PlayerLevel, WildLow, WildHigh);
}

}  // namespace MathDLL_QLV002::Core
