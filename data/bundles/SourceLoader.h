#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Loads named sprites of one remote bundle in order, with the mask shown.
class SourceLoader {
public:
    std::vector<std::shared_ptr<engine::Sprite>> SpriteList;

    // `sourceArray`: a JSON array of sprite names.
    engine::Coroutine LoadSpriteSource(std::string sourceArray, std::string assetBundlePath,
                                       std::function<void(const std::vector<std::shared_ptr<engine::Sprite>>&)> result);
    engine::Coroutine LoadSourceBundle(std::string sourcePath, std::string sourceName, size_t index);
};
