#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/tovenar/math/IMathBase.h"

#include "bingo/common/math/MathDefine.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace MathDLL_QLV002::Core {

class MathObjectFactory {
public:
    // The live math on `rng`, which must outlive it; the app's return, the player's level and the
    // wild range [wildLow, wildHigh) as the game server has them.
    static std::unique_ptr<IMathBase> Create(int64_t r_lEGMID, BingoMath::IRngGenerator& rng, double r_dAPPRTP,
                                             int32_t PlayerLevel, int32_t WildLow, int32_t WildHigh);
    // The math of the given build: Release the live math; Emulator the replay of the machine's
    // files under `replayRoot`, or the live math when either file is missing.
    static std::unique_ptr<IMathBase> CreateFor(
        BingoMath::MathDefine::MathVersion version, int64_t r_lEGMID, BingoMath::IRngGenerator& rng, double r_dAPPRTP,
        int32_t PlayerLevel, int32_t WildLow, int32_t WildHigh,
        const std::filesystem::path& replayRoot = std::filesystem::current_path());
};

}  // namespace MathDLL_QLV002::Core
