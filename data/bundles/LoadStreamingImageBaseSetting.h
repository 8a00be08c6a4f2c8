#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>
#include <vector>

// A sprite set from a packaged bundle, loaded with the manager's mask shown. No set derives from
// it yet.
class LoadStreamingImageBaseSetting {
public:
    virtual ~LoadStreamingImageBaseSetting() = default;

    std::vector<std::shared_ptr<engine::Sprite>> SourceIcon;

    virtual std::vector<std::string> BundleNameList() const;
    virtual std::string Path() const;
    engine::Coroutine LoadStreamingBundle();
    void SetImage(engine::Image* image, size_t index, bool isNativeSize) const;
};
