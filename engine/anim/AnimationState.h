#pragma once

#include "engine/anim/AnimationClip.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// One clip of an Animation player and how it plays: `animation["Pop"]->speed = 2`.
class AnimationState {
public:
    AnimationState(std::string stateName, std::shared_ptr<AnimationClip> stateClip);

    const std::string& name() const { return name_; }
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    float length() const { return clip_ ? clip_->length : 0; }
    float normalizedTime() const { return length() > 0 ? time / length() : 0; }
    void SetNormalizedTime(float normalized) { time = normalized * length(); }

    bool enabled = false;  // playing
    float time = 0;        // seconds, growing past the length on loops
    float speed = 1;
    float weight = 0;
    int32_t layer = 0;
    WrapMode wrapMode = WrapMode::Clamp;

private:
    friend class Animation;
    std::string name_;
    std::shared_ptr<AnimationClip> clip_;
    uint32_t run_ = 0;  // changes whenever the state is started or stopped
};

}  // namespace engine
