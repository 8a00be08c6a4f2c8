/*
 * Writes the remembered theme as a JSON text and reads it back, accepting only a complete record.
 */
#include "data/bundles/VariantsBundleTempData.h"

#include <nlohmann/json.hpp>

std::string VariantsBundleTempData::ToJson() const {
    // The ordered type keeps the keys in the order written here; the plain one would sort them.
    nlohmann::ordered_json json;
    json["LobbyTheme"] = LobbyTheme;
    json["AbsolutePath"] = AbsolutePath;
    json["hash"] = hash;
    return json.dump();
}

std::optional<VariantsBundleTempData> VariantsBundleTempData::FromJson(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    VariantsBundleTempData data;
    for (auto [key, field] : {std::pair{"LobbyTheme", &data.LobbyTheme}, std::pair{"AbsolutePath", &data.AbsolutePath},
                              std::pair{"hash", &data.hash}}) {
        auto it = json.find(key);
        // One missing or non-string field rejects the whole record, so callers never get a
        // half-filled one.
        if (it == json.end() || !it->is_string()) return std::nullopt;
        *field = it->get<std::string>();
    }
    return data;
}
