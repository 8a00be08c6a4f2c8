#pragma once

#include "engine/anim/SkeletonAnimationState.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/object/Behaviour.h"

#include <memory>
#include <string>

namespace engine {

// The scene variant.
class SkeletonAnimation : public SkeletonPlayer {
public:
    SkeletonAnimation() = default;
    SkeletonAnimation(const SkeletonAnimation&) = default;

    // Track 0's animation once valid, else the starting animation set.
    std::string AnimationName() const;
    // Once valid: plays it on track 0 with `loop` (an empty name clears the track); unchanged when
    // it is already playing with the same loop flag.
    void SetAnimationName(std::string name);

    bool loop = false;

protected:
    std::string StartingAnimation() const override { return animationName_; }
    bool StartingLoop() const override { return loop; }

private:
    std::string animationName_;
};

// The UI variant.
class SkeletonGraphic : public SkeletonPlayer {
public:
    SkeletonGraphic() = default;
    SkeletonGraphic(const SkeletonGraphic&) = default;

    std::string startingAnimation;
    bool startingLoop = false;

protected:
    std::string StartingAnimation() const override { return startingAnimation; }
    bool StartingLoop() const override { return startingLoop; }
};

}  // namespace engine
