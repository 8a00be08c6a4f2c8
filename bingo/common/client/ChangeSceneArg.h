#pragma once

#include "bingo/common/client/GameState.h"

namespace Korvane::Bingo::Client {

enum class FadeType : int32_t { None = 0, Out = 1, In = 2 };

// Data of the controller's scene-change events: the scene current when the event was raised.
struct ChangeSceneArg {
    SCENE_ID eSceneID = SCENE_ID::BASE;
    FadeType eFadeTyp = FadeType::None;
};

}  // namespace Korvane::Bingo::Client
