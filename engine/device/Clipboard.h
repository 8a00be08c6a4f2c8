#pragma once

#include <string>
#include <vector>

namespace engine {

// The system clipboard, recorded: there is no desktop clipboard to reach. Main thread only.
class Clipboard {
public:
    static std::string text();
    static void SetText(std::string text);
    // Every text set, oldest first.
    static const std::vector<std::string>& history();

    // Empty, with no history (tests).
    static void Reset();
};

}  // namespace engine
