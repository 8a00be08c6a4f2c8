#pragma once

#include "slot/framework/state/GameState.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Korvane::Slot {

// A recorded spin named whole: its sequence number, the scene it starts in and the free round
// reached. The replay itself works from RecoveryInfo, which nothing here replaces.
struct RecoverySpinInfo {
    std::string gameSeq;
    GameScene initScene = GameScene::Init;
    int32_t freeResultIndex = -1;

    RecoverySpinInfo() = default;
    RecoverySpinInfo(std::string gameSeq, GameScene initScene, int32_t freeResultIndex)
        : gameSeq(std::move(gameSeq)), initScene(initScene), freeResultIndex(freeResultIndex) {}
};

}  // namespace Korvane::Slot
