/*
 * Runs a skeleton's animation state from the component's per-frame Update and forwards its event
 * keys to UserTriggers. Initialize must build the state first; until then Step does nothing and
 * SkeletonAnimation just stores the requested name as the starting animation. The two variants
 * differ in where StartingAnimation and StartingLoop come from, and the registrations at the end
 * expose the settings to reflection.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

namespace engine {

// Copies the settings but not the animation state, so a copy has to go through Initialize itself
// before it plays.
SkeletonPlayer::SkeletonPlayer(const SkeletonPlayer& other)
    : Behaviour(other),
      skeletonDataAsset(other.skeletonDataAsset),
      initialSkinName(other.initialSkinName),
      timeScale(other.timeScale),
      unscaledTime(other.unscaledTime),
      freeze(other.freeze) {}

// Rebuilding with `overwrite` drops the old state with its tracks; when no asset is set, the
// component is left without a state.
void SkeletonPlayer::Initialize(bool overwrite) {
    if (valid() && !overwrite) return;
    state_.reset();
    if (!skeletonDataAsset) return;
    state_ = std::make_unique<skeleton::AnimationState>(skeletonDataAsset);
    state_->Event.Add(
        Delegate<void(skeleton::TrackEntry&, const skeleton::Event&)>::Bind(this, &SkeletonPlayer::RaiseUserTrigger));
    skeleton_ = {};
    if (!initialSkinName.empty() && initialSkinName != "default") SetSkin(initialSkinName);
    const std::string starting = StartingAnimation();
    if (!starting.empty()) state_->SetAnimation(0, starting, StartingLoop());
}

bool SkeletonPlayer::SetSkin(const std::string& skinName) {
    if (!skeletonDataAsset || !skeletonDataAsset->HasSkin(skinName)) {
        Log::Error("SkeletonPlayer", "Skin not found: " + skinName);
        return false;
    }
    skeleton_.Skin = skinName;
    return true;
}

void SkeletonPlayer::Step(float deltaTime) {
    if (state_ && !freeze) state_->Update(deltaTime * timeScale);
}

// The key's own String wins over the name in its Data when it is not empty.
void SkeletonPlayer::RaiseUserTrigger(skeleton::TrackEntry& entry, const skeleton::Event& key) {
    UserTriggers.Invoke(
        skeleton::UserTriggerEvent{key.String.empty() ? key.Data.Name : key.String, entry.Animation().Name, key.Time});
}

void SkeletonPlayer::Update() { Step(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

std::string SkeletonAnimation::AnimationName() const {
    if (!valid()) return animationName_;
    auto entry = AnimationState()->GetCurrent(0);
    return entry ? entry->Animation().Name : std::string();
}

// After the early return for an unchanged animation and loop flag, the name is stored as well as
// played, so a later Initialize starts from it. Comparing `loop` too means that changing the flag
// and setting the same name restarts the animation.
void SkeletonAnimation::SetAnimationName(std::string name) {
    if (!valid()) {
        animationName_ = std::move(name);
        return;
    }
    auto current = AnimationState()->GetCurrent(0);
    if (current && current->Animation().Name == name && current->Loop == loop) return;
    animationName_ = name;
    if (name.empty()) {
        AnimationState()->ClearTrack(0);
    } else {
        AnimationState()->SetAnimation(0, name, loop);
    }
}

}  // namespace engine

using engine::SkeletonAnimation;
using engine::SkeletonGraphic;
using engine::SkeletonPlayer;

ENGINE_TYPE(engine::SkeletonPlayer, "engine.SkeletonPlayer") {
    type.Base<engine::Behaviour>()
        .Field("skeletonDataAsset", &SkeletonPlayer::skeletonDataAsset)
        .Field("initialSkinName", &SkeletonPlayer::initialSkinName)
        .Field("timeScale", &SkeletonPlayer::timeScale)
        .Field("unscaledTime", &SkeletonPlayer::unscaledTime)
        .Field("freeze", &SkeletonPlayer::freeze);
}
// AnimationName is a property so that writes through reflection run SetAnimationName and reach
// track 0.
ENGINE_TYPE(engine::SkeletonAnimation, "engine.SkeletonAnimation") {
    type.Base<engine::SkeletonPlayer>()
        .Property("AnimationName", &SkeletonAnimation::AnimationName, &SkeletonAnimation::SetAnimationName)
        .Field("loop", &SkeletonAnimation::loop);
}
ENGINE_TYPE(engine::SkeletonGraphic, "engine.SkeletonGraphic") {
    type.Base<engine::SkeletonPlayer>()
        .Field("startingAnimation", &SkeletonGraphic::startingAnimation)
        .Field("startingLoop", &SkeletonGraphic::startingLoop);
}
