#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/MathDefine.h"
#include "bingo/mirazel/math/DynamicDistributionWeighting.h"
#include "bingo/mirazel/math/IMathBase.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace MathDLL_QLV009::Core {

// The one way Mirazel's game server gets its math: the pay table completed, then the live math.
class MathObjectFactory {
public:
    // Throws std::invalid_argument for a weighting whose table does not add up or an empty wild
    // range. The source and the weighting outlive the math.
    static std::unique_ptr<IMathBase> Create(int64_t r_lEGMID, BingoMath::IRngGenerator& rng,
                                             const RandomAlgorithm::DynamicDistributionWeighting& r_dAPPRTP,
                                             double extraballRTP, int32_t PlayerLevel, int32_t WildLow,
                                             int32_t WildHigh);
    // The math of the given build: Release the live math; Emulator the replay of the machine's
    // files under `replayRoot`, or the live math when either file is missing. Throws when a
    // replay file is not of the replay format.
    static std::unique_ptr<IMathBase> CreateFor(
        BingoMath::MathDefine::MathVersion version, int64_t r_lEGMID, BingoMath::IRngGenerator& rng,
        const RandomAlgorithm::DynamicDistributionWeighting& r_dAPPRTP, double extraballRTP, int32_t PlayerLevel,
        int32_t WildLow, int32_t WildHigh, const std::filesystem::path& replayRoot = std::filesystem::current_path());
};

}  // namespace MathDLL_QLV009::Core
