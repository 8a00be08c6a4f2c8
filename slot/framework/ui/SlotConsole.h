#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Korvane::Slot {

// The console's view of a slot game the lobby opened: its title and state, the reel window as a
// grid of symbol names, the credit, bet and win bar, the lines won, and the buttons with their
// tap paths.
class SlotConsole {
public:
    using FeatureLines = std::function<void(std::vector<std::string>&)>;

    static std::vector<std::string> Lines();
    // Adds the slot game's lines to what the console shows.
    static void Install();
    // A title's own lines (its feature as the player sees it), after the wins of every game
    // shown; a title adds nothing while none of its views is on screen.
    static void AddFeatureLines(FeatureLines lines);
};

}  // namespace Korvane::Slot
