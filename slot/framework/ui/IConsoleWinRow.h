#pragma once

#include "slot/framework/state/GameState.h"
#include "slot/framework/winmodel/WinInfo.h"

#include <optional>
#include <string>

namespace Korvane::Slot {

class SpinProxy;

// A game's own scene component that words the wins of its feature, which carry no line and no
// count of their own: the console's row reads "win: <the words>, <amount>".
class IConsoleWinRow {
public:
    virtual ~IConsoleWinRow() = default;
    // None leaves the framework's row.
    virtual std::optional<std::string> ConsoleWinWords(const WinInfo& win, const SpinProxy& spin,
                                                       GameScene scene) const = 0;
};

}  // namespace Korvane::Slot
