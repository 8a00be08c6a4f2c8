/*
 * Sets up the static pay-table feature, then builds the replay or the plain math for a machine and
 * hands the caller sole ownership.
 */
#include "bingo/halvane/math/MathObjectFactory.h"

#include "bingo/halvane/math/EmulatorMathObject.h"
#include "bingo/halvane/math/MathBaseObject.h"
#include "bingo/halvane/math/MathGameFeature_QLV005.h"

namespace MathDLL_QLV005::Core {

std::unique_ptr<IMathBase> MathObjectFactory::Create(int64_t r_lEGMID, BingoMath::IRngGenerator& rng,
                                                     const BingoMath::DynamicDistributionWeighting& r_dynamicRTP) {
    // No replay root is passed, so the default argument reads the process's working directory at
    // each call.
    return CreateFor(MathDefine::BuildVersion, r_lEGMID, rng, r_dynamicRTP);
}

std::unique_ptr<IMathBase> MathObjectFactory::CreateFor(BingoMath::MathDefine::MathVersion version, int64_t r_lEGMID,
                                                        BingoMath::IRngGenerator& rng,
                                                        const BingoMath::DynamicDistributionWeighting& r_dynamicRTP,
                                                        const std::filesystem::path& replayRoot) {
    // These are static calls: they act on the class, not on one math, and run again at every
    // creation.
    MathGameFeature_QLV005::Init(&rng);
    MathGameFeature_QLV005::InitPattern();
    MathGameFeature_QLV005::SettingVersion();
    if (version == MathDefine::MathVersion::Emulator) {
        auto paths = BingoMath::EmulatorDataSourcePath::ForMachine(r_lEGMID, replayRoot);
        if (paths.IsAllPathCorrect()) {
            // The paths move into the provider and the provider into the math, so neither local
            // may be used afterwards.
            auto provider = std::make_unique<EmulatorProvider::JsonDataProvider>(std::move(paths));
            return std::make_unique<EmulatorMathObject>(std::move(provider), rng, r_dynamicRTP);
        }
    }
    return std::make_unique<MathBaseObject>(rng, r_dynamicRTP);
}

}  // namespace MathDLL_QLV005::Core
