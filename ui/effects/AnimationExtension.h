#pragma once

#include "engine/anim/Animation.h"
#include "engine/loop/Coroutine.h"

#include <string>

class AnimationExtension {
public:
    // Plays the clip and ends when it no longer plays.
    static engine::Coroutine ExWaitForAnimation(engine::Animation* animation, std::string animationName);
};
