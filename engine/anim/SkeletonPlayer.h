#pragma once

#include "engine/anim/SkeletonAnimationState.h"
#include "engine/object/Behaviour.h"

#include <memory>
#include <string>

namespace engine {

namespace skeleton {
// The pose side of a skeleton, held as its skin and scale.
struct Skeleton {
    std::string Skin = "default";
    float ScaleX = 1;
    float ScaleY = 1;
};
}  // namespace skeleton

// A skeleton driven by a track state. When it wakes it builds its state from skeletonDataAsset
// and starts its starting animation on track 0; each Update advances the state by deltaTime (or
// unscaled time) × timeScale.
class SkeletonPlayer : public Behaviour {
public:
    std::shared_ptr<skeleton::SkeletonData> skeletonDataAsset;
    std::string initialSkinName = "default";
    float timeScale = 1;
    bool unscaledTime = false;
    bool freeze = false;

    // False until it has skeleton data and has built its state.
    bool valid() const { return state_ != nullptr; }
    // Null until valid.
    skeleton::AnimationState* AnimationState() const { return state_.get(); }
    skeleton::AnimationState* state() const { return state_.get(); }
    skeleton::Skeleton& Skeleton() { return skeleton_; }
    // Builds the state again (callbacks on the old one are dropped); with overwrite false, only when
    // not yet valid.
    void Initialize(bool overwrite);
    // Sets the skin when the skeleton has it; false (logged) otherwise.
    bool SetSkin(const std::string& skinName);
    // Advances the state now.
    void Step(float deltaTime);

protected:
    SkeletonPlayer() = default;
    SkeletonPlayer(const SkeletonPlayer& other);

    void Awake() override { Initialize(false); }
    void Update() override;

    virtual std::string StartingAnimation() const = 0;
    virtual bool StartingLoop() const = 0;

private:
    std::unique_ptr<skeleton::AnimationState> state_;
    skeleton::Skeleton skeleton_;
};

}  // namespace engine
