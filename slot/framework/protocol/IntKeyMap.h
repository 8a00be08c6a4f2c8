/*
 * Lets the JSON library write and read ordered maps with integer keys, turning each key into
 * decimal text and back.
 */
#pragma once

#include "engine/runtime/CheckedJson.h"
#include "engine/runtime/OrderedMap.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>
#include <string>

namespace nlohmann {

// A map keyed by integers: a JSON object whose keys are the integers in decimal, in order.
template <class V>
struct adl_serializer<engine::OrderedMap<int32_t, V>> {
    template <class Json>
    static void to_json(Json& j, const engine::OrderedMap<int32_t, V>& map) {
        // Set first, so that an empty map is written as {} and not as null.
        j = Json::object();
        for (const auto& item : map) j[std::to_string(item.first)] = item.second;
    }
    template <class Json>
    static void from_json(const Json& j, engine::OrderedMap<int32_t, V>& map) {
        if (!j.is_object()) throw Json::type_error::create(302, "a map keyed by integers must be a JSON object", &j);
        // Old entries go before reading starts, so an exception halfway leaves the map with only
        // the entries read so far.
        map = engine::OrderedMap<int32_t, V>();
        for (const auto& [key, item] : j.items()) {
            int32_t number = 0;
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
            // The whole key must be a number that fits: "12a" stops early, "" holds no digits and
            // "3000000000" exceeds int32_t, so each of them throws.
            if (error != std::errc() || end != key.data() + key.size())
                throw Json::type_error::create(302, "the key \"" + key + "\" is no integer", &j);
            V value{};
            engine::checkedjson::ReadValue(item, value);
            map.Set(number, std::move(value));
        }
    }
};

}  // namespace nlohmann
