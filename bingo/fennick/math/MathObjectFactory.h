#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/MathDefine.h"
#include "bingo/fennick/math/IMathBase.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace MathDLL_QLV007::Core {

class MathObjectFactory {
public:
    // The math of the build on `rng`, which must outlive it.
    static std::unique_ptr<IMathBase> Create(int64_t r_lEGMID, BingoMath::IRngGenerator& rng, double r_dAPPRTP,
                                             int32_t PlayerLevel, int32_t wildLow, int32_t wildHigh);
    // The math of the given build: Release the live math; Emulator the replay of the machine's
    // files under `replayRoot`, or the live math when either file is missing.
    static std::unique_ptr<IMathBase> CreateFor(
        BingoMath::MathDefine::MathVersion version, int64_t r_lEGMID, BingoMath::IRngGenerator& rng, double r_dAPPRTP,
        int32_t PlayerLevel, int32_t wildLow, int32_t wildHigh,
        const std::filesystem::path& replayRoot = std::filesystem::current_path());
};

}  // namespace MathDLL_QLV007::Core
