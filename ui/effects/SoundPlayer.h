#pragma once

#include "engine/anim/SpriteSheetAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Operations for animation events: sounds by index, the object's sprite clips, and a message to
// the grandparent (a piece of an effect telling the view that owns the effect).
class SoundPlayer : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> clips;

    SoundPlayer() = default;
    SoundPlayer(const SoundPlayer& other) = default;

    void PlaySoundByIndex(int32_t index);
    void PlaySound();
    void PlaySpriteAnimClip(const std::string& clipName);
    void StopSpriteAnim();
    virtual void SampleSpriteAnimZeroFrame(const std::string& clipName);
    void SendMessageToParent(const std::string& message);

protected:
    void Awake() override;

    engine::Ref<engine::SpriteSheetAnimation> animaSpr;
    // Whether the grandparent must have a receiver for SendMessageToParent.
    engine::SendMessageOptions parentMessage_ = engine::SendMessageOptions::RequireReceiver;
};
