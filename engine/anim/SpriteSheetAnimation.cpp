/*
 * Plays sprite clips by turning elapsed time into a count of frames since Play and entering the
 * frames in between one by one. Update feeds Step, Step calls Enter for each frame it reaches, and
 * Enter shows the sprite and sends that frame's events. Events and completion callbacks may start
 * another clip, stop this one or destroy the component. For that reason each successful Play and
 * each Stop changes run_, and code that has called out compares it before going on.
 */
#include "engine/anim/SpriteSheetAnimation.h"

#include "engine/assets/ValueConverters.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"

#include <cmath>

namespace engine {

namespace {
constexpr int64_t kMaxFramesPerStep = 4096;
}

// Settings are copied, but the play in progress, the onComplete handlers and the pending callback
// are not: a copy starts idle with frame_ at -1.
SpriteSheetAnimation::SpriteSheetAnimation(const SpriteSheetAnimation& other)
    : Behaviour(other),
      clips(other.clips),
      playOnEnable(other.playOnEnable),
      speed(other.speed),
      ignoreTimeScale(other.ignoreTimeScale),
      spriteSetter(other.spriteSetter) {}

const SpriteSheetClip* SpriteSheetAnimation::FindClip(std::string_view clipName) const {
    for (const SpriteSheetClip& clip : clips)
        if (clip.name == clipName) return &clip;
    return nullptr;
}

std::shared_ptr<Sprite> SpriteSheetAnimation::currentSprite() const {
    const SpriteSheetClip* clip = FindClip(clipName_);
    if (!clip || frame_ < 0 || static_cast<size_t>(frame_) >= clip->frames.size()) return nullptr;
    return clip->frames[static_cast<size_t>(frame_)];
}

void SpriteSheetAnimation::Show(const std::shared_ptr<Sprite>& sprite) {
    if (spriteSetter) {
        spriteSetter(sprite);
    } else if (SpriteRenderer* renderer = GetComponent<SpriteRenderer>()) {
        renderer->SetSprite(sprite);
    }
}

// A failed call leaves the current play as it was. A successful one replaces it, clears a pause
// and drops the earlier callback without running it.
bool SpriteSheetAnimation::Play(std::string_view clipName, std::function<void()> completed) {
    const SpriteSheetClip* clip = FindClip(clipName);
    if (!clip || clip->frames.empty()) {
        Log::Error("SpriteSheetAnimation", "no clip \"" + std::string(clipName) + "\" with frames to play");
        return false;
    }
    clipName_ = clip->name;
    elapsed_ = 0;
    absoluteFrame_ = 0;
    playing_ = true;
    paused_ = false;
    completed_ = std::move(completed);
    ++run_;
    // Comes last, since events on frame 0 may call Play or Stop and their changes must not be
    // overwritten here.
    Enter(0);
    return true;
}

void SpriteSheetAnimation::Stop() {
    playing_ = false;
    paused_ = false;
    completed_ = nullptr;
    ++run_;
}

bool SpriteSheetAnimation::Enter(int64_t absoluteFrame) {
    const SpriteSheetClip* clip = FindClip(clipName_);
    if (!clip || clip->frames.empty()) return false;
    const auto count = static_cast<int64_t>(clip->frames.size());
    // The absolute count runs on across passes: in a clip of 4 frames, 9 gives frame 1.
    frame_ = static_cast<int32_t>(absoluteFrame % count);
    Show(clip->frames[static_cast<size_t>(frame_)]);
    // Copied: an event may change the clips.
    std::vector<AnimationEvent> events;
    for (const AnimationEvent& event : clip->events)
        if (static_cast<int32_t>(event.time) == frame_) events.push_back(event);
    Ref<SpriteSheetAnimation> self(this);
    const uint64_t run = run_;
    for (const AnimationEvent& event : events) {
        if (GameObject* owner = gameObject())
            owner->SendMessage(event.functionName, event.Argument(), SendMessageOptions::RequireReceiver);
        // self is tested first because run_ is a member and must not be read once the component is
        // gone.
        if (!self || run_ != run) return false;
    }
    return true;
}

void SpriteSheetAnimation::Step(float deltaTime) {
    if (!playing_ || paused_) return;
    const SpriteSheetClip* clip = FindClip(clipName_);
    if (!clip || clip->frames.empty() || clip->fps <= 0) return;
    const auto count = static_cast<int64_t>(clip->frames.size());
    const bool loop = clip->loop;
    const std::string name = clip->name;
    elapsed_ += deltaTime * speed;
    if (elapsed_ < 0) elapsed_ = 0;
    // The small addition keeps rounding from losing a frame: at 12 fps, 0.25 s gives 3 even if the
    // product comes out as 2.99999.
    const auto reached = static_cast<int64_t>(std::floor(elapsed_ * clip->fps + 1e-4f));
    Ref<SpriteSheetAnimation> self(this);
    const uint64_t run = run_;
    // One call enters a limited number of frames. absoluteFrame_ keeps the position, so after a
    // long delay the next Step goes on from there.
    for (int64_t guard = 0; absoluteFrame_ < reached && guard < kMaxFramesPerStep; ++guard) {
        const int64_t next = absoluteFrame_ + 1;
        // A pass ends when the frame after its last one is due: for 3 frames played once, next = 3
        // completes the clip while absoluteFrame_ stays at 2.
        const bool passEnds = next % count == 0;
        if (passEnds) {
            if (!loop) playing_ = false;
            // Taken out before it is called, so it runs once even on a loop, and a callback that
            // starts a new play with its own callback doesn't have that one cleared.
            std::function<void()> completed = std::move(completed_);
            completed_ = nullptr;
            ContainLogged("SpriteSheetAnimation.onComplete", {}, [&] {
                if (completed) completed();
                if (self) onComplete(name);
            });
            if (!self || run_ != run) return;
            if (!loop) return;  // holds the last frame
        }
        absoluteFrame_ = next;
        if (!Enter(absoluteFrame_)) return;
    }
}

void SpriteSheetAnimation::OnEnable() {
    if (!playOnEnable.empty()) Play(playOnEnable);
}

void SpriteSheetAnimation::Update() { Step(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime()); }

}  // namespace engine

using engine::SpriteSheetAnimation;
using engine::SpriteSheetClip;

ENGINE_TYPE(engine::SpriteSheetClip, "engine.SpriteSheetClip") {
    type.Field("name", &SpriteSheetClip::name)
        .Field("frames", &SpriteSheetClip::frames)
        .Field("fps", &SpriteSheetClip::fps)
        .Field("loop", &SpriteSheetClip::loop);
}

namespace {
// Clips written out in a scene file.
[[maybe_unused]] const bool kSpriteSheetClipRecord = [] {
    engine::ValueConverters::RegisterRecord<SpriteSheetClip>();
    return true;
}();
}  // namespace
ENGINE_TYPE(engine::SpriteSheetAnimation, "engine.SpriteSheetAnimation") {
    type.Base<engine::Behaviour>()
        .Field("clips", &SpriteSheetAnimation::clips)
        .Field("playOnEnable", &SpriteSheetAnimation::playOnEnable)
        .Field("speed", &SpriteSheetAnimation::speed)
        .Field("ignoreTimeScale", &SpriteSheetAnimation::ignoreTimeScale);
}
