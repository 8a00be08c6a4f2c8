#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Delegate.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A method called by name when a clip enters a frame (AnimationEvent::time is the frame index).
struct SpriteSheetClip {
    std::string name;
    std::vector<std::shared_ptr<Sprite>> frames;
    float fps = 12;
    bool loop = true;
    std::vector<AnimationEvent> events;

    float length() const { return fps > 0 ? static_cast<float>(frames.size()) / fps : 0; }
};

// Shows the frames of named clips one after another at each clip's frame rate. Frame k shows from
// k / fps seconds after Play. Entering a frame calls the events at that frame (like SendMessage on
// this object). A clip played once holds its last frame and completes when that frame's time is
// over; a loop completes at the end of every pass. The sprite goes to spriteSetter when set, else
// to the SpriteRenderer on this object.
class SpriteSheetAnimation : public Behaviour {
public:
    SpriteSheetAnimation() = default;
    SpriteSheetAnimation(const SpriteSheetAnimation& other);

    std::vector<SpriteSheetClip> clips;
    std::string playOnEnable;  // a clip to start whenever the component is enabled
    float speed = 1;
    bool ignoreTimeScale = false;
    std::function<void(const std::shared_ptr<Sprite>&)> spriteSetter;

    // Raised with the clip's name at each completion.
    MulticastDelegate<void(const std::string&)> onComplete;

    // From frame 0; `completed` runs once, at the first completion of this play. False (logged)
    // when there is no such clip or it has no frames.
    bool Play(std::string_view clipName, std::function<void()> completed = {});
    void Stop();
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // Empty when nothing was played.
    const std::string& currentClip() const { return clipName_; }
    int32_t currentFrame() const { return frame_; }
    std::shared_ptr<Sprite> currentSprite() const;
    const SpriteSheetClip* FindClip(std::string_view clipName) const;

    // Advances the current play now.
    void Step(float deltaTime);

protected:
    void OnEnable() override;
    void Update() override;

private:
    // Shows frame `index` of the current clip and calls its events; false when an event ended
    // this play or destroyed the component.
    bool Enter(int64_t absoluteFrame);
    void Show(const std::shared_ptr<Sprite>& sprite);

    std::string clipName_;
    float elapsed_ = 0;
    int64_t absoluteFrame_ = 0;  // frames entered since Play, counting passes
    int32_t frame_ = -1;
    bool playing_ = false;
    bool paused_ = false;
    uint64_t run_ = 0;
    std::function<void()> completed_;
};

}  // namespace engine
