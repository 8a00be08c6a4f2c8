#pragma once

#include <cstdint>
#include <string>

// What the game-visit tables share: the hooks' calls, each skipped while its hook is unset.
// Internal to the game analytics.
namespace GameAnalyticsSend {
void Send(const std::string& gameName, const std::string& kind, int64_t value);
void Flush();
}  // namespace GameAnalyticsSend
