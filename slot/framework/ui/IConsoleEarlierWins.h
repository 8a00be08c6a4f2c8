#pragma once

#include "slot/framework/state/GameState.h"
#include "slot/framework/winmodel/WinInfo.h"

#include <vector>

namespace Korvane::Slot {

// A game's own scene component whose round shows its pays over several screens (a cascade's
// clearings): the win model holds the wins of the screen in view only, so the console's rows ask
// it for the wins of the round's screens shown before that one.
class IConsoleEarlierWins {
public:
    virtual ~IConsoleEarlierWins() = default;
    virtual std::vector<WinInfo> ConsoleEarlierWins(GameScene scene) const = 0;
};

}  // namespace Korvane::Slot
