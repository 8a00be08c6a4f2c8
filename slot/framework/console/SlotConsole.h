#pragma once

#include <string>
#include <vector>

namespace Korvane::Slot {

// The console's view of a slot game the lobby opened: its title and state, the reel window as a
// grid of symbol names, the credit, bet and win bar, the lines won, and the buttons with their
// tap paths.
class SlotConsole {
public:
    static std::vector<std::string> Lines();
    // Adds the slot game's lines to what the console shows.
    static void Install();
};

}  // namespace Korvane::Slot
