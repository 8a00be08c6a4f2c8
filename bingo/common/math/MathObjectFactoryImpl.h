/*
 * Create forwards the build's version to CreateFor, which returns a replay when it gets one and
 * otherwise builds the live math.
 */
#pragma once

#include "bingo/common/math/MathObjectFactoryT.h"
#include "bingo/common/math/ReplayMathFor.h"

namespace BingoMath {

template <class Math, class Title>
std::unique_ptr<Math> MathObjectFactoryT<Math, Title>::Create(int64_t r_lEGMID, IRngGenerator& rng, double r_dAPPRTP,
                                                              int32_t PlayerLevel, int32_t wildLow, int32_t wildHigh) {
    // replayRoot is left to its default, the current directory at the time of the call.
    return CreateFor(MathDefine::BuildVersion, r_lEGMID, rng, r_dAPPRTP, PlayerLevel, wildLow, wildHigh);
}

template <class Math, class Title>
std::unique_ptr<Math> MathObjectFactoryT<Math, Title>::CreateFor(MathDefine::MathVersion version, int64_t r_lEGMID,
                                                                 IRngGenerator& rng, double r_dAPPRTP,
                                                                 int32_t PlayerLevel, int32_t wildLow, int32_t wildHigh,
                                                                 const std::filesystem::path& replayRoot) {
    // Runs for either outcome, before any math is constructed on rng.
    Title::Prepare(rng);
    // Null falls through to the live math; a replay is not given r_dAPPRTP, PlayerLevel or the
    // wild range.
    if (auto replay =
            ReplayMathFor<Math, typename Title::Emulator, typename Title::Provider>(version, r_lEGMID, rng, replayRoot))
        return replay;
    return std::make_unique<typename Title::Live>(rng, r_dAPPRTP, PlayerLevel, wildLow, wildHigh);
}

}  // namespace BingoMath
