/*
 * Loads the reward content once and hands the same settings to the four reward services, which add
 * their methods to the lobby. Loading comes first, so a missing or malformed file throws before a
 * single reward method is added. The helpers in between serve the services at request time:
 * reading a player's feature state, turning a refused claim into a reply and checking a store
 * receipt.
 */
#include "tools/devserver/services/RewardFeatures.h"

#include "engine/runtime/Crypto.h"
#include "tools/devserver/services/RewardFeatureSupport.h"

#include <fstream>
#include <stdexcept>

namespace devserver {

namespace rewards {

namespace {

Json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return Json::parse(in);
}

}  // namespace

Settings LoadSettings(const std::filesystem::path& contentDir) {
    Settings settings;
    settings.rewards = ReadJson(contentDir / "devserver" / "rewards.json");
    settings.gameSetting =
        ReadJson(contentDir / "devserver" / "replies" / "GameSettingService" / "GetGameSetting.json").at("gameSetting");
    settings.shop = ReadJson(contentDir / "bundles" / "table_shop" / "shop.json");
    return settings;
}

// Parsing is told not to throw: malformed text yields a discarded value, which is no object, so it
// reads like a player without state.
Json StateOf(PlayerStore& store, int64_t ssid, const std::string& feature) {
    const std::string text = store.FeatureState(ssid, feature);
    Json state = text.empty() ? Json::object() : Json::parse(text, nullptr, false);
    return state.is_object() ? state : Json::object();
}

// Call it only for an outcome other than Applied: the default branch words whatever is left as
// short credit.
LobbyReply RefuseClaim(ClaimOutcome outcome) {
    switch (outcome) {
        case ClaimOutcome::Repeated: return Refuse(LobbyStatus::RequestRefused, "this reward was paid before");
        case ClaimOutcome::OrderUsed: return RefuseUsedOrder();
        default: return Refuse(LobbyStatus::RequestRefused, "the credit is short");
    }
}

std::optional<Order> VerifiedOrder(const std::string& receipt, const std::string& signature) {
    // The signature covers the receipt's raw bytes, so it is compared before parsing; a
    // re-serialized receipt could differ in spacing or key order and fail.
    if (signature != engine::crypto::Base64Encode(engine::crypto::Sha1(engine::crypto::AsBytes(receipt))))
        return std::nullopt;
    const Json data = LobbyService::ParseRequestJson(receipt);
    if (!data.is_object() || !data.contains("orderId") || !data["orderId"].is_string() || !data.contains("productId") ||
        !data["productId"].is_string())
        return std::nullopt;
    return Order{data["orderId"].get<std::string>(), data["productId"].get<std::string>()};
}

}  // namespace rewards

void AddRewardFeatureMethods(LobbyService& lobby, const std::filesystem::path& contentDir,
                             std::optional<uint64_t> seed) {
    const rewards::Settings settings = rewards::LoadSettings(contentDir);
    rewards::AddPiggyBankMethods(lobby, settings);
    rewards::AddBigWheelMethods(lobby, settings, seed);
    rewards::AddGameRewardMethods(lobby, settings);
    rewards::AddSocialRewardMethods(lobby, settings);
}

}  // namespace devserver
