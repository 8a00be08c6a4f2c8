/*
 * Builds the math object a game plays on, choosing by build between the maintain-rate math, the
 * replay of a machine's files and the plain math. Create only adds the compiled-in build; the
 * whole choice sits in CreateFor. The pay table is prepared first, and the object made gets it
 * together with the caller's random source and RTP holder.
 */
#include "bingo/quenmoor/math/MathObjectFactory.h"

#include "bingo/quenmoor/math/EmulatorMathObject.h"
#include "bingo/quenmoor/math/MathBaseObjectHasMaintainRate.h"
#include "bingo/quenmoor/math/MathGameFeature_QLV003.h"

namespace MathDLL_QLV003::Core {

namespace {
// The plain math's return-to-player factor for replays and their fallback.
constexpr double kEmulatorAppRtp = 2.5;
}  // namespace

std::unique_ptr<IMathBase> MathObjectFactory::Create(int64_t r_lEGMID, Rng::IRngGenerator& rng,
                                                     const DynamicDistributionWeighting& r_dynamicRTP,
                                                     double r_dAPP_RTP, int32_t bonusRound, int32_t PlayerLevel,
                                                     int32_t WildLow, int32_t WildHigh) {
    // The omitted replayRoot takes its default, so the working directory is looked up on each
    // call, and that lookup can throw although Release does not use the path.
    return CreateFor(MathDefine::BuildVersion, r_lEGMID, rng, r_dynamicRTP, r_dAPP_RTP, bonusRound, PlayerLevel,
                     WildLow, WildHigh);
}

std::unique_ptr<IMathBase> MathObjectFactory::CreateFor(MathDefine::MathVersion version, int64_t r_lEGMID,
                                                        Rng::IRngGenerator& rng,
                                                        const DynamicDistributionWeighting& r_dynamicRTP,
                                                        double r_dAPP_RTP, int32_t bonusRound, int32_t PlayerLevel,
                                                        int32_t WildLow, int32_t WildHigh,
                                                        const std::filesystem::path& replayRoot) {
    MathGameFeature_QLV003::Init(&rng);
    MathGameFeature_QLV003::InitPattern();
    MathGameFeature_QLV003::SettingVersion();
    const PayTable& table = MathGameFeature_QLV003::Table();
    // In this branch the caller's RTP, bonus round, player level and wild range go unused,
    // whichever object results.
    if (version == MathDefine::MathVersion::Emulator) {
        auto paths = EmulatorProvider::EmulatorDataSourcePath::ForMachine(r_lEGMID, replayRoot);
        if (!paths.IsAllPathCorrect())
            return std::make_unique<MathBaseObject>(rng, r_dynamicRTP, kEmulatorAppRtp, table);
        // The move empties paths, so the check has to come before it.
        auto provider = std::make_unique<EmulatorProvider::JsonDataProvider>(std::move(paths));
        return std::make_unique<EmulatorMathObject>(std::move(provider), rng, r_dynamicRTP, table);
    }
    return std::make_unique<MathBaseObjectHasMaintainRate>(rng, r_dynamicRTP, r_dAPP_RTP, bonusRound, PlayerLevel,
                                                           WildLow, WildHigh, table);
}

}  // namespace MathDLL_QLV003::Core
