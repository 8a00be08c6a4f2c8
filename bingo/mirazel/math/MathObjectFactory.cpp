/*
 * Builds the math object behind the IMathBase interface, choosing between live play and replay
 * from files. Both entry points end in CreateFor, which first prepares the shared feature state
 * and then picks the implementation, and the caller owns the result.
 */
#include "bingo/mirazel/math/MathObjectFactory.h"

#include "bingo/common/math/EmulatorDataSourcePath.h"
#include "bingo/mirazel/math/EmulatorMathObject.h"
#include "bingo/mirazel/math/JsonDataProvider.h"
#include "bingo/mirazel/math/MathBaseObject.h"
#include "bingo/mirazel/math/MathGameFeature_QLV009.h"

namespace MathDLL_QLV009::Core {

std::unique_ptr<IMathBase> MathObjectFactory::Create(int64_t r_lEGMID, BingoMath::IRngGenerator& rng,
                                                     const RandomAlgorithm::DynamicDistributionWeighting& r_dAPPRTP,
                                                     double extraballRTP, int32_t PlayerLevel, int32_t WildLow,
                                                     int32_t WildHigh) {
    // No replay root is passed, so the default applies: the current directory at the time of this
    // call.
    return CreateFor(BingoMath::MathDefine::BuildVersion, r_lEGMID, rng, r_dAPPRTP, extraballRTP, PlayerLevel, WildLow,
                     WildHigh);
}

std::unique_ptr<IMathBase> MathObjectFactory::CreateFor(BingoMath::MathDefine::MathVersion version, int64_t r_lEGMID,
                                                        BingoMath::IRngGenerator& rng,
                                                        const RandomAlgorithm::DynamicDistributionWeighting& r_dAPPRTP,
                                                        double extraballRTP, int32_t PlayerLevel, int32_t WildLow,
                                                        int32_t WildHigh, const std::filesystem::path& replayRoot) {
    // Runs before either kind of math is constructed, so the source, pattern codes and version
    // text are already in place for both.
    MathGameFeature_QLV009::Init(&rng);
    MathGameFeature_QLV009::InitPattern();
    MathGameFeature_QLV009::SettingVersion();
    if (version == BingoMath::MathDefine::MathVersion::Emulator) {
        auto paths = BingoMath::EmulatorDataSourcePath::ForMachine(r_lEGMID, replayRoot);
        // A failed path check falls through to the live math, whereas an exception from the
        // provider is not caught here and reaches the caller.
        if (paths.IsAllPathCorrect()) {
            auto provider = std::make_unique<EmulatorProvider::JsonDataProvider>(std::move(paths));
            // The replay math takes over the provider and gets no extra ball rate, player level or
            // wild range.
            return std::make_unique<EmulatorMathObject>(std::move(provider), rng, r_dAPPRTP);
        }
    }
    return std::make_unique<MathBaseObject>(rng, r_dAPPRTP, extraballRTP, PlayerLevel, WildLow, WildHigh);
}

}  // namespace MathDLL_QLV009::Core
