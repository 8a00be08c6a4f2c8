/*
 * Reads the list of resource item classes from a JSON text resource. Parse is strict and throws at
 * the first bad field, while Instance turns such a failure into a logged error and an empty list,
 * so its callers need no error handling.
 */
#include "data/models/ResourceItemSettings.h"

#include "engine/assets/Resources.h"
#include "engine/runtime/Log.h"
#include "net/json/Json.h"

#include <stdexcept>

namespace {

// Gives one field as text. A missing entry, a null, an array or an object all end in the same
// error, which names the place, such as "ResourceItems[3].Type is not a text".
std::string TextField(const Json& entry, const char* key, size_t index) {
    const Json value = entry == nullptr || !entry.IsObject() ? Json() : entry[key];
    std::optional<std::string> text;
    if (value != nullptr && !value.IsArray() && !value.IsObject()) text = value.StringValue();
    if (!text) throw std::invalid_argument("ResourceItems[" + std::to_string(index) + "]." + key + " is not a text");
    return *text;
}

}  // namespace

ResourceItemSettings ResourceItemSettings::Parse(const std::string& text) {
    Json root;
    try {
        root = Json::Parse(std::string_view(text));
    } catch (const std::exception& error) {
        // Turns the parser's exception into std::invalid_argument, the one type that Instance
        // catches.
        throw std::invalid_argument(std::string("not JSON: ") + error.what());
    }
    // A root that is null or no object becomes a null Json here, so the next check reports it as a
    // missing list.
    const Json items = root != nullptr && root.IsObject() ? root["ResourceItems"] : Json();
    if (items == nullptr || !items.IsArray()) throw std::invalid_argument("ResourceItems is not a list");
    ResourceItemSettings settings;
    for (int32_t i = 0; i < items.Count(); ++i) {
        const Json entry = items[i];
        const auto index = static_cast<size_t>(i);
        settings.ResourceItems.push_back({TextField(entry, "Name", index), TextField(entry, "Type", index),
                                          TextField(entry, "ServerClassName", index),
                                          TextField(entry, "PackageClassName", index)});
    }
    return settings;
}

const ResourceItemSettings& ResourceItemSettings::Instance() {
    // The function-local static runs this lambda once, at first use. A failed load is kept as
    // well: later calls return the same empty settings without trying again.
    static const ResourceItemSettings instance = [] {
        const std::optional<std::string> text = engine::Resources::LoadText("ResourceItemSettings");
        if (!text) {
            engine::Log::Error("ResourceItemSettings", "the ResourceItemSettings resource is missing");
            return ResourceItemSettings{};
        }
        try {
            return Parse(*text);
        } catch (const std::invalid_argument& error) {
            engine::Log::Error("ResourceItemSettings", std::string("ResourceItemSettings: ") + error.what());
            return ResourceItemSettings{};
        }
    }();
    return instance;
}
