#pragma once

#include "bingo/birrolet/math/IMathBase.h"
#include "bingo/birrolet/math/JsonDataProvider.h"
#include "bingo/birrolet/math/MathDefine.h"
#include "bingo/common/math/DynamicDistributionWeighting.h"
#include "bingo/common/math/IRngGenerator.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace MathDLL_QLV004::Core {

class MathObjectFactory {
public:
    // The math of the build (MathDefine::BuildVersion, the live math in this one); the source and
    // the RTP setting must outlive it.
    static std::unique_ptr<IMathBase> Create(int64_t r_lEGMID, BingoMath::IRngGenerator& rng,
                                             const BingoMath::DynamicDistributionWeighting& r_dynamicRTP,
                                             double r_dAPP_RTP, int32_t bonusRound, int32_t PlayerLevel,
                                             int32_t WildLower, int32_t WildHigher);
    // The math of the given build: Release the live math; Emulator the replay of the machine's
    // files under `replayRoot`, or the live math when either is missing; none for another value.
    // Throws when a replay file is not of the replay format.
    static std::unique_ptr<IMathBase> CreateFor(
        MathDefine::MathVersion version, int64_t r_lEGMID, BingoMath::IRngGenerator& rng,
        const BingoMath::DynamicDistributionWeighting& r_dynamicRTP, double r_dAPP_RTP, int32_t bonusRound,
        int32_t PlayerLevel, int32_t WildLower, int32_t WildHigher,
        const std::filesystem::path& replayRoot = std::filesystem::current_path());
    // The machine's replay files under `replayRoot` (their paths go to the debug log), or none when
    // either file is missing.
    static std::unique_ptr<EmulatorProvider::JsonDataProvider> CreateEmulatorJsonDataProvider(
        int64_t r_lEGMID, const std::filesystem::path& replayRoot = std::filesystem::current_path());
};

}  // namespace MathDLL_QLV004::Core
