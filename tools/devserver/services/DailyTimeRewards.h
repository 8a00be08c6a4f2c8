#pragma once

#include "tools/devserver/LobbyService.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace devserver {

// The lobby's daily and timed rewards, decided here: the daily bonus of a seven-day cycle that
// moves on by the server's day, the daily bingo ball draw with its paid red ball, the level-up
// reward, and the time rewards (treasury, vault, and the lucky bonus pick game the treasures
// earn, with its paid round). Each player's state is a feature state of the store; every credit
// goes through PlayerStore::Claim with an id that makes a second claim of one reward refused.
// Amounts come from content/devserver/rewards.json and the level and login-reward books; draws
// come from a source seeded with `seed` (the secure source without one).
void AddDailyTimeRewardMethods(LobbyService& lobby, const std::filesystem::path& contentDir,
                               std::optional<uint64_t> seed);

}  // namespace devserver
