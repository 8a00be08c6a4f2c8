/*
 * Reads the built-in text file into a map by id and answers lookups in the current language. Init
 * fills the shared map; GetString then picks the row and, inside it, the language.
 */
#include "data/tables/SystemString.h"

#include "core/DebugEx.h"
#include "data/assets/ResourcesEx.h"
#include "data/tables/LanguageManager.h"
#include "engine/runtime/Log.h"
#include "net/json/Json.h"

#include <exception>

namespace {

// Cell 0 is the id and cells 1 to 5 are texts: [7, "a", null] gives Id 7, "a" for language 1 and
// an empty text for language 2.
StringSingleData FromRow(const Json& row) {
    StringSingleData data;
    const std::vector<std::optional<std::string>> texts = row.ToStringArray();
    data.Id = row[0].IntValue();
    // At most five texts, in language order; more would name no language.
    for (size_t i = 1; i < texts.size() && i <= 5; ++i)
        data.StringDatas[static_cast<LanguageType>(i)] = texts[i].value_or("");
    return data;
}

}  // namespace

void SystemString::Init() {
    // Set before loading, so after a failure lookups still find a map and log the unknown id.
    _stringSingleDatas.emplace();
    try {
        const std::string text = ResourcesEx::LoadResourceTextfile("system_string");
        if (text.empty()) throw std::runtime_error("no built-in system_string");
        const Json rows = Json::Parse(text)["sheets"]["#string"]["rows"];
        if (!rows.IsObject()) return;
        for (const JsonEntry& entry : rows) {
            StringSingleData data = FromRow(entry.value);
            _stringSingleDatas->insert_or_assign(data.Id, std::move(data));  // a repeated id: the last wins
        }
    } catch (const std::exception& error) {
        // Rows stored before the error stay in the map.
        engine::Log::Error("SystemString", error.what());
    }
}

std::string SystemString::GetString(int32_t id) {
    if (!_stringSingleDatas) return {};
    auto it = _stringSingleDatas->find(id);
    if (it == _stringSingleDatas->end()) {
        DebugEx::Log("[SystemString]:" + std::to_string(id) + " string is Null");
        return {};
    }
    auto text = it->second.StringDatas.find(LanguageManager::GetLanguageType());
    return text == it->second.StringDatas.end() ? std::string() : text->second;
}
