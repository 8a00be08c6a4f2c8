#pragma once

#include "data/bundles/LoadImagBaseSetting.h"

#include <cstdint>
#include <map>

// Small game icons by game id (ids read as 16-bit numbers, as the icons are named).
class GameSmallIconSetting : public LoadImagBaseSetting {
public:
    explicit GameSmallIconSetting(std::vector<int32_t> gameIds) : gameIds_(std::move(gameIds)) {}
    std::vector<std::string> BundleNameList() const override;
    std::string Path() const override { return "gamesmallicon/prefabs/gamesmallicon"; }
    std::string RemotePath() const override;
    engine::Coroutine LoadBundle() override;

    // An empty sprite (logged) for an id without icon.
    std::shared_ptr<engine::Sprite> GetGameSmallIconSprite(int32_t gameId) const;

    std::map<int32_t, std::shared_ptr<engine::Sprite>> GameSmallIcon;

private:
    std::vector<int32_t> gameIds_;
};
