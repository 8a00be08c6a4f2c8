#pragma once

#include <string>
#include <vector>

namespace Korvane::Bingo::Fennick {

// The dancer's line of `show` while the Fennick scene is up: her stage and what she is dancing.
class DancerConsole {
public:
    static std::vector<std::string> Lines();
    static void Install();
};

}  // namespace Korvane::Bingo::Fennick
