/*
 * Builds the math object for a machine and hands it to the caller as its sole owner. Create passes
 * the build's own version on to CreateFor, which prepares the static feature tables and then
 * chooses between replay and live math. For a replay it first asks CreateEmulatorJsonDataProvider
 * for the recorded files, and the answer decides which of the two is built.
 */
#include "bingo/birrolet/math/MathObjectFactory.h"

#include "bingo/birrolet/math/EmulatorMathObject.h"
#include "bingo/birrolet/math/MathBaseObject.h"
#include "bingo/birrolet/math/MathGameFeature_QLV004.h"
#include "engine/runtime/Log.h"

namespace MathDLL_QLV004::Core {

std::unique_ptr<IMathBase> MathObjectFactory::Create(int64_t r_lEGMID, BingoMath::IRngGenerator& rng,
                                                     const BingoMath::DynamicDistributionWeighting& r_dynamicRTP,
                                                     double r_dAPP_RTP, int32_t bonusRound, int32_t PlayerLevel,
                                                     int32_t WildLower, int32_t WildHigher) {
    return CreateFor(MathDefine::BuildVersion, r_lEGMID, rng, r_dynamicRTP, r_dAPP_RTP, bonusRound, PlayerLevel,
                     WildLower, WildHigher);
}

std::unique_ptr<IMathBase> MathObjectFactory::CreateFor(MathDefine::MathVersion version, int64_t r_lEGMID,
                                                        BingoMath::IRngGenerator& rng,
                                                        const BingoMath::DynamicDistributionWeighting& r_dynamicRTP,
                                                        double r_dAPP_RTP, int32_t bonusRound, int32_t PlayerLevel,
                                                        int32_t WildLower, int32_t WildHigher,
                                                        const std::filesystem::path& replayRoot) {
    // These static calls run before the version is looked at, so they have taken effect even when
    // the result is nullptr.
    MathGameFeature_QLV004::Init(&rng);
    MathGameFeature_QLV004::InitPattern();
    MathGameFeature_QLV004::SettingVersion();
    switch (version) {
        case MathDefine::MathVersion::Emulator:
            // A null provider means that a replay file is missing, and control then falls through
            // to the live math. The replay itself receives neither the app RTP nor the bonus
            // round, player level and wild range.
            if (auto provider = CreateEmulatorJsonDataProvider(r_lEGMID, replayRoot))
                return std::make_unique<EmulatorMathObject>(std::move(provider), rng, r_dynamicRTP);
            [[fallthrough]];
        case MathDefine::MathVersion::Release:
            return std::make_unique<MathBaseObject>(rng, r_dynamicRTP, r_dAPP_RTP, bonusRound, PlayerLevel, WildLower,
                                                    WildHigher);
    }
    return nullptr;
}

std::unique_ptr<EmulatorProvider::JsonDataProvider> MathObjectFactory::CreateEmulatorJsonDataProvider(
    int64_t r_lEGMID, const std::filesystem::path& replayRoot) {
    auto paths = EmulatorProvider::EmulatorDataSourcePath::ForMachine(r_lEGMID, replayRoot);
    engine::Log::Debug("MathObjectFactory", "_path = " + replayRoot.string());
    engine::Log::Debug("MathObjectFactory", "strDataPath = " + paths.DataSourcePath.string());
    engine::Log::Debug("MathObjectFactory", "strIndexPath = " + paths.DataIndexPath.string());
    // The paths are logged before this check, so the log shows where the files were looked for
    // even when no provider is built.
    if (!paths.IsAllPathCorrect()) return nullptr;
    return std::make_unique<EmulatorProvider::JsonDataProvider>(std::move(paths));
}

}  // namespace MathDLL_QLV004::Core
