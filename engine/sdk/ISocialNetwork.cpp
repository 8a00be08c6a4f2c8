/*
 * Parses the raw reply afresh on each call, without throwing; a list reply such as [1,2] gives an
 * empty object.
 */
#include "engine/sdk/ISocialNetwork.h"

#include <nlohmann/json.hpp>

namespace engine::sdk {

nlohmann::ordered_json SocialResult::ResultDictionary() const {
    auto parsed = nlohmann::ordered_json::parse(RawResult, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return nlohmann::ordered_json::object();
    return parsed;
}

}  // namespace engine::sdk
