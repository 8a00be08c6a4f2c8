#include "data/bundles/GameConfigFile.h"

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

bool GameConfigFile::Read(const std::string& text, std::map<std::string, AssetBundleDate>& table) {
    const nlohmann::json config = nlohmann::json::parse(text, nullptr, false);
    if (!config.is_object()) return false;
    std::vector<std::pair<std::string, AssetBundleDate>> read;
    for (const auto& [name, entry] : config.items()) {
        if (!entry.is_object() || !entry.contains("hash") || !entry["hash"].is_string() ||
            !engine::Hash128::Parse(entry["hash"].get<std::string>()))
            return false;
        const auto crc = entry.value("crc", nlohmann::json());
        read.emplace_back(name, AssetBundleDate(entry["hash"].get<std::string>(),
                                                crc.is_number_unsigned() ? crc.get<uint32_t>() : 0));
    }
    for (auto& [name, date] : read) table.insert_or_assign(name, date);
    return true;
}
