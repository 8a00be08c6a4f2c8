/*
 * Parses SDK callback text without exceptions, keeping key order; broken JSON, an array or a bare
 * number gives an empty object.
 */
#include "engine/sdk/IAttribution.h"

#include <nlohmann/json.hpp>

namespace engine::sdk {

nlohmann::ordered_json CallbackStringToDictionary(std::string_view text) {
    auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return nlohmann::ordered_json::object();
    return parsed;
}

}  // namespace engine::sdk
