#pragma once

#include <string>
#include <vector>

namespace Korvane::Slot {

// A game's own scene component that says what it shows: the console's view of a slot game adds
// these lines for each such component that is active, after the framework's own.
class IConsoleLines {
public:
    virtual ~IConsoleLines() = default;
    virtual void AppendConsoleLines(std::vector<std::string>& lines) const = 0;
    // What the game stands still for until the player acts, which auto play does not do for them
    // ("the player to spin the bonus wheel"); empty while it goes on by itself.
    virtual std::string ConsoleAwaitedMove() const { return {}; }
};

}  // namespace Korvane::Slot
