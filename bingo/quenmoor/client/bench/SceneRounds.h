/*
 * Ties Quenmoor's server, model, game type, bundle name and seed together as compile-time members
 * of one type, which holds no data of its own, and names the shared scene driver built on it for
 * the benches.
 */
#pragma once

#include "bingo/common/client/bench/TitleSceneRounds.h"
#include "bingo/quenmoor/model/PatternBingoManager.h"
#include "bingo/quenmoor/server/Quenmoor.h"

namespace quenmoorbench {

using bingobench::GameState;
using RIZori::Quenmoor::PatternBingoManager;

struct QuenmoorTitle {
    using Server = Tormelis::Quenmoor::Quenmoor;
    using Model = PatternBingoManager;
    static constexpr BingoProtocol::GameType kGame = BingoProtocol::GameType::Quenmoor;
    static constexpr const char* kBundle = "quenmoor";
    static constexpr uint64_t kSeed = 20261227;
};

// The shipped Quenmoor scene going round (see TitleSceneRounds).
using SceneRounds = bingobench::TitleSceneRounds<QuenmoorTitle>;

}  // namespace quenmoorbench
