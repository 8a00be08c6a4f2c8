#include "data/bundles/GameIconSetting.h"

#include "data/bundles/PathSetting.h"

#include <nlohmann/json.hpp>

GameIconSetting::GameIconSetting(const std::string& gameList) {
    const nlohmann::json ids = nlohmann::json::parse(gameList, nullptr, false);
    if (!ids.is_array()) return;
    for (const nlohmann::json& id : ids) {
        if (id.is_number_integer())
            names_.push_back(std::to_string(id.get<int64_t>()));
        else if (id.is_string())
            names_.push_back(id.get<std::string>());
    }
}

std::string GameIconSetting::RemotePath() const { return PathSetting::Web(); }

std::vector<engine::Coroutine> GameIconSetting::LoadBundles() {
    SourceObj.assign(names_.size(), nullptr);
    std::vector<engine::Coroutine> routines;
    for (size_t i = 0; i < names_.size(); ++i) routines.push_back(LoadSingleBundle(i));
    return routines;
}

engine::Coroutine GameIconSetting::LoadSingleBundle(size_t index) { return LoadOne(index, names_.at(index)); }
