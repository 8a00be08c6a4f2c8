#include "data/bundles/GameConfigFile.h"

#include <optional>
#include <utility>
#include <variant>
#include <vector>

std::optional<std::string> GameConfigFile::quotedText(const Json& value) {
    if (value == nullptr || value.IsObject() || value.IsArray() || value.ForceNumber()) return std::nullopt;
    const Json::Scalar scalar = value.Value();
    if (const auto* text = std::get_if<std::string>(&scalar)) return *text;
    return std::nullopt;
}

namespace {

// An unsigned 32-bit number; 0 for anything else.
uint32_t EntryCrc(const Json& value) {
    if (value == nullptr || !value.ForceNumber()) return 0;
    const std::optional<int64_t> crc = value.ExactLongValue();
    return crc && *crc >= 0 && *crc <= 0xFFFFFFFFLL ? static_cast<uint32_t>(*crc) : 0;
}

}  // namespace

bool GameConfigFile::Read(const Json& config, std::map<std::string, AssetBundleDate>& table) {
    if (config == nullptr || !config.IsObject() || config.IsArray()) return false;
    std::vector<std::pair<std::string, AssetBundleDate>> read;
    for (const JsonEntry& item : config) {
        const Json& entry = item.value;
        if (entry == nullptr || !entry.IsObject() || entry.IsArray()) return false;
        const std::optional<std::string> hash = quotedText(entry["hash"]);
        if (!hash || !engine::Hash128::Parse(*hash)) return false;
        read.emplace_back(item.key, AssetBundleDate(*hash, EntryCrc(entry["crc"])));
    }
    for (auto& [name, date] : read) table.insert_or_assign(name, date);
    return true;
}

bool GameConfigFile::Read(const std::string& text, std::map<std::string, AssetBundleDate>& table) {
    try {
        return Read(Json::Parse(std::optional<std::string_view>(text)), table);
    } catch (const Json::CastError&) {
        return false;
    }
}
