#pragma once

#include "bingo/common/math/DynamicDistributionWeighting.h"
#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/MathDefine.h"
#include "bingo/halvane/math/IMathBase.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace MathDLL_QLV005::Core {

class MathObjectFactory {
public:
    // The math of the build (MathDefine::BuildVersion, a release build); the source and the RTP
    // setting must outlive it.
    static std::unique_ptr<IMathBase> Create(int64_t r_lEGMID, BingoMath::IRngGenerator& rng,
                                             const BingoMath::DynamicDistributionWeighting& r_dynamicRTP);
    // The math of the given build: Release the plain math; Emulator the replay of the machine's
    // files under `replayRoot`, or the plain math when either is missing. Throws when a replay
    // file is not of the replay format.
    static std::unique_ptr<IMathBase> CreateFor(
        BingoMath::MathDefine::MathVersion version, int64_t r_lEGMID, BingoMath::IRngGenerator& rng,
        const BingoMath::DynamicDistributionWeighting& r_dynamicRTP,
        const std::filesystem::path& replayRoot = std::filesystem::current_path());
};

}  // namespace MathDLL_QLV005::Core
