#include "bingo/tovenar/math/MathObjectFactory.h"

#include "bingo/common/math/EmulatorDataSourcePath.h"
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
    if (version == BingoMath::MathDefine::MathVersion::Emulator) {
        auto paths = BingoMath::EmulatorDataSourcePath::ForMachine(r_lEGMID, replayRoot);
        if (paths.IsAllPathCorrect()) {
            auto provider = std::make_unique<EmulatorProvider::JsonDataProvider>(std::move(paths));
            return std::make_unique<EmulatorMathObject>(std::move(provider), rng);
        }
    }
    return std::make_unique<MathBaseObject>(rng, r_dAPPRTP, PlayerLevel, WildLow, WildHigh);
}

}  // namespace MathDLL_QLV002::Core
