#pragma once

#include "bingo/quenmoor/math/DynamicDistributionWeighting.h"
#include "bingo/quenmoor/math/IMathBase.h"
#include "bingo/quenmoor/math/IRngGenerator.h"
#include "bingo/quenmoor/math/MathDefine.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace MathDLL_QLV003::Core {

class MathObjectFactory {
public:
    // The live build always gets the maintain-rate math. The source and the RTP holder must
    // outlive the math object.
    static std::unique_ptr<IMathBase> Create(int64_t r_lEGMID, Rng::IRngGenerator& rng,
                                             const DynamicDistributionWeighting& r_dynamicRTP, double r_dAPP_RTP,
                                             int32_t bonusRound, int32_t PlayerLevel, int32_t WildLow,
                                             int32_t WildHigh);
    // The math of the given build: Release gives the maintain-rate math; Emulator the replay of
    // the machine's files under `replayRoot`, or the plain math when they are missing. Throws
    // when a replay file is not of the replay format.
    static std::unique_ptr<IMathBase> CreateFor(
        MathDefine::MathVersion version, int64_t r_lEGMID, Rng::IRngGenerator& rng,
        const DynamicDistributionWeighting& r_dynamicRTP, double r_dAPP_RTP, int32_t bonusRound, int32_t PlayerLevel,
        int32_t WildLow, int32_t WildHigh, const std::filesystem::path& replayRoot = std::filesystem::current_path());
};

}  // namespace MathDLL_QLV003::Core
