#pragma once

#include <string>
#include <vector>

namespace Korvane::Bingo::Fennick {

// The Fennick scene's lines of `show`: the dancer's stage and what she is dancing, the doll's clip,
// and what each large card shows over its numbers (its golden win, its cover).
class DancerConsole {
public:
    static std::vector<std::string> Lines();
    static void Install();
};

}  // namespace Korvane::Bingo::Fennick
