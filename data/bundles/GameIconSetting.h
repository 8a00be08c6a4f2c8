#pragma once

#include "data/bundles/LoadGameObjBaseSetting.h"

#include <vector>

// Game icon templates of the lobby's game list, each in its own bundle.
class GameIconSetting : public LoadGameObjBaseSetting {
public:
    // `gameList`: the JSON array of the game ids shown in the lobby, in display order.
    explicit GameIconSetting(const std::string& gameList);
    std::vector<std::string> BundleNameList() const override { return names_; }
    std::string Path() const override { return "gameicon/prefabs"; }
    std::string RemotePath() const override;

    // One routine per icon, not yet run.
    std::vector<engine::Coroutine> LoadBundles();
    engine::Coroutine LoadSingleBundle(size_t index);

private:
    std::vector<std::string> names_;
};
