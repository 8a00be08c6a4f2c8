#pragma once

#include "engine/anim/SpriteSheetAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Ref.h"

#include <memory>
#include <string>
#include <vector>

// Animation-event targets that play this object's clips and drive its animated sprite.
class SoundPlayer : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> clips;

    SoundPlayer() = default;
    SoundPlayer(const SoundPlayer& other) : Behaviour(other), clips(other.clips) {}

    void PlaySoundByIndex(int32_t index);
    void PlaySound();
    void PlaySpriteAnimClip(const std::string& clipName);
    void StopSpriteAnim();
    void SampleSpriteAnimZeroFrame(const std::string& clipName);
    void SendMessageToParent(const std::string& message);

protected:
    void Awake() override;

private:
    engine::Ref<engine::SpriteSheetAnimation> animaSpr;
};
