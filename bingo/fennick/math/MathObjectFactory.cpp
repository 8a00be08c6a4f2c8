#include "bingo/fennick/math/MathObjectFactory.h"

#include "bingo/common/math/ReplayMathFor.h"
#include "bingo/fennick/math/EmulatorMathObject.h"
#include "bingo/fennick/math/MathBaseObject.h"
#include "bingo/fennick/math/MathGameFeature_QLV007.h"

namespace MathDLL_QLV007::Core {

std::unique_ptr<IMathBase> MathObjectFactory::Create(int64_t r_lEGMID, BingoMath::IRngGenerator& rng, double r_dAPPRTP,
                                                     int32_t PlayerLevel, int32_t wildLow, int32_t wildHigh) {
    return CreateFor(BingoMath::MathDefine::BuildVersion, r_lEGMID, rng, r_dAPPRTP, PlayerLevel, wildLow, wildHigh);
}

std::unique_ptr<IMathBase> MathObjectFactory::CreateFor(BingoMath::MathDefine::MathVersion version, int64_t r_lEGMID,
                                                        BingoMath::IRngGenerator& rng, double r_dAPPRTP,
                                                        int32_t PlayerLevel, int32_t wildLow, int32_t wildHigh,
                                                        const std::filesystem::path& replayRoot) {
    MathGameFeature_QLV007::Init(rng);
    MathGameFeature_QLV007::InitPattern();
    MathGameFeature_QLV007::SettingVersion();
    if (auto replay = BingoMath::ReplayMathFor<IMathBase, EmulatorMathObject, EmulatorProvider::JsonDataProvider>(
            version, r_lEGMID, rng, replayRoot))
        return replay;
    return std::make_unique<MathBaseObject>(rng, r_dAPPRTP, PlayerLevel, wildLow, wildHigh);
}

}  // namespace MathDLL_QLV007::Core
