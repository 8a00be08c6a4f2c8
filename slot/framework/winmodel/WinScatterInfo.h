#pragma once

#include "slot/framework/state/GameState.h"
#include "slot/framework/winmodel/WinInfo.h"

#include <optional>
#include <string>

namespace Korvane::Slot {

// The feature a result triggers and the cells that trigger it.
struct WinScatterInfo {
    GameScene nextScene = GameScene::Init;
    std::optional<std::string> alarmName;
    WinInfo winInfo;
};

}  // namespace Korvane::Slot
