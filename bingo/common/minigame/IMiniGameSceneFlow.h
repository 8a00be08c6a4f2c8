#pragma once

#include "bingo/common/SCENE_ID.h"

namespace Korvane::Bingo::Common {

// What the mini game's countdown board reads of its title's scene controller: the scene shown now.
class IMiniGameSceneFlow {
public:
    virtual ~IMiniGameSceneFlow() = default;
    virtual SCENE_ID CurrentScene() const = 0;
};

}  // namespace Korvane::Bingo::Common
