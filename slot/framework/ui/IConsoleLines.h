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
};

}  // namespace Korvane::Slot
