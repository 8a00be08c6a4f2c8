#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A set of sprites taken by name from one bundle, handed out by index.
class LoadImagBaseSetting {
public:
    virtual ~LoadImagBaseSetting() = default;

    std::vector<std::shared_ptr<engine::Sprite>> SourceIcon;
    std::function<void()> LoadFailCallBack;

    virtual std::vector<std::string> BundleNameList() const;
    virtual std::string Path() const;
    virtual std::string RemotePath() const;
    // One name at a time; only the first load downloads, the others find the bundle loaded.
    virtual engine::Coroutine LoadBundle();

    std::shared_ptr<engine::Sprite> GetSprite(size_t index) const {
        return index < SourceIcon.size() ? SourceIcon[index] : nullptr;
    }
    // A missing sprite leaves the image unchanged (logged).
    void SetImage(engine::Image* image, size_t index, bool isNativeSize) const;

protected:
    // Loads the sprite of each name; `keep` receives index and sprite.
    engine::Coroutine LoadSprites(std::function<void(size_t, std::shared_ptr<engine::Sprite>)> keep);
};
