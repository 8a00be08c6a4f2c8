#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Korvane::Slot::Wexalon {

// A light that runs round a closed path for ever.
class WexalonPathPlayer : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenerder;
    std::vector<engine::Vector3> pathArray;
    engine::Tween tween;
    float duration = 20;

    void Play();
    void Stop();
};

}  // namespace Korvane::Slot::Wexalon
