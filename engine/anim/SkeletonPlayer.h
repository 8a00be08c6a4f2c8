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

// An event key met as the skeleton plays, as its figure's own handlers take it: the key's text
// tag (its string, or its name when it has none), the animation and the key's time in it.
struct UserTriggerEvent {
    std::string tag;
    std::string animationName;
    float time = 0;
};
using UserTriggerDelegate = MulticastDelegate<void(const UserTriggerEvent&)>;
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
    // Called for every event key the playing animations meet, in time order; kept when the state
    // is built again.
    skeleton::UserTriggerDelegate UserTriggers;
    void RegisterUserTriggerDelegate(Delegate<void(const skeleton::UserTriggerEvent&)> handler) {
        UserTriggers.Add(std::move(handler));
    }

protected:
    SkeletonPlayer() = default;
    SkeletonPlayer(const SkeletonPlayer& other);

    void Awake() override { Initialize(false); }
    void Update() override;

    virtual std::string StartingAnimation() const = 0;
    virtual bool StartingLoop() const = 0;

private:
    void RaiseUserTrigger(skeleton::TrackEntry& entry, const skeleton::Event& key);

    std::unique_ptr<skeleton::AnimationState> state_;
    skeleton::Skeleton skeleton_;
};

}  // namespace engine
