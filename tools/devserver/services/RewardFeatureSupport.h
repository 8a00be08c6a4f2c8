#pragma once

#include "tools/devserver/LobbyService.h"
#include "tools/devserver/services/RewardFeatures.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace devserver::rewards {

using Json = lobbyrecord::Json;
using Rows = std::vector<std::vector<int64_t>>;

// What the reward services read at start-up; the files are content the server ships.
struct Settings {
    Json rewards;      // content/devserver/rewards.json
    Json gameSetting;  // the game setting's reply: bar size, its prize, the social-login prize
    Json shop;         // the shop book, whose system rows sell the pigs
};
Settings LoadSettings(const std::filesystem::path& contentDir);

// A feature's state for the player, or an empty object before its first write.
Json StateOf(PlayerStore& store, int64_t ssid, const std::string& feature);
// One reward row of credit.
inline Rows Credit(int64_t amount) { return {{kMoney, 0, amount}}; }
// The refusal of a claim that was not applied, by its outcome.
LobbyReply RefuseClaim(ClaimOutcome outcome);
// The stand-in store signs its purchase data with the data's SHA-1 in Base64; the order and product
// of a receipt so signed, or none.
struct Order {
    std::string orderId;
    std::string productId;
};
std::optional<Order> VerifiedOrder(const std::string& receipt, const std::string& signature);

void AddPiggyBankMethods(LobbyService& lobby, const Settings& settings);
void AddBigWheelMethods(LobbyService& lobby, const Settings& settings, std::optional<uint64_t> seed);
void AddGameRewardMethods(LobbyService& lobby, const Settings& settings);
void AddSocialRewardMethods(LobbyService& lobby, const Settings& settings);

}  // namespace devserver::rewards
