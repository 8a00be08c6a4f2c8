#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/MathDefine.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace BingoMath {

// The math factory of a title whose game server hands its math the app's return, the player's
// level and the wild range. Title (complete only where MathObjectFactoryImpl.h is included) names
// the live math, the replaying one and its files' provider, and readies the title's tables.
template <class Math, class Title>
class MathObjectFactoryT {
public:
    // The math of the build on `rng`, which must outlive it.
    static std::unique_ptr<Math> Create(int64_t r_lEGMID, IRngGenerator& rng, double r_dAPPRTP, int32_t PlayerLevel,
                                        int32_t wildLow, int32_t wildHigh);
    // The math of the given build: Release the live math; Emulator the replay of the machine's
    // files under `replayRoot`, or the live math when either file is missing.
    static std::unique_ptr<Math> CreateFor(MathDefine::MathVersion version, int64_t r_lEGMID, IRngGenerator& rng,
                                           double r_dAPPRTP, int32_t PlayerLevel, int32_t wildLow, int32_t wildHigh,
                                           const std::filesystem::path& replayRoot = std::filesystem::current_path());
};

}  // namespace BingoMath
