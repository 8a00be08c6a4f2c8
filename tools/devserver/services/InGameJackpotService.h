#pragma once

#include "tools/devserver/LobbyService.h"

#include <filesystem>

namespace devserver {

// The in-game jackpot pools of the slot titles whose math has hold-and-spin jackpots
// ("JackpotService/GetInGameJackpot" with the title's machine type): each pool starts from its
// jackpot at the title's lowest total bet and grows by a share of every bet the player places on
// the title, kept in the player store.
void AddInGameJackpotMethods(LobbyService& lobby, const std::filesystem::path& contentDir);

}  // namespace devserver
