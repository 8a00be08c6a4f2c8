/*
 * Registers small sound, sprite and messaging operations by name, so that they can be called
 * through the type system. Awake caches the sprite animation on the same object for the sprite
 * methods, while the sound methods look up the audio source on every call. Without a sprite
 * animation the sprite methods do nothing.
 */
#include "ui/effects/SoundPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

using namespace engine;

ENGINE_TYPE(SoundPlayer, "SoundPlayer") {
    type.Base<Behaviour>()
        .Field("clips", &SoundPlayer::clips)
        .Method("PlaySoundByIndex", &SoundPlayer::PlaySoundByIndex)
        .Method("PlaySound", &SoundPlayer::PlaySound)
        .Method("PlaySpriteAnimClip", &SoundPlayer::PlaySpriteAnimClip)
        .Method("StopSpriteAnim", &SoundPlayer::StopSpriteAnim)
        .Method("SampleSpriteAnimZeroFrame", &SoundPlayer::SampleSpriteAnimZeroFrame)
        .Method("SendMessageToParent", &SoundPlayer::SendMessageToParent);
}

void SoundPlayer::Awake() { animaSpr = GetComponent<SpriteSheetAnimation>(); }

void SoundPlayer::PlaySoundByIndex(int32_t index) {
    AudioSource* source = GetComponent<AudioSource>();
    // With three clips, indexes 0 to 2 play, while -1 and 3 are logged and leave the source's
    // current clip in place. A missing audio source ends in the same log line, so the message
    // alone does not tell which of the two was at fault.
    if (!source || index < 0 || static_cast<size_t>(index) >= clips.size()) {
        Log::Error("SoundPlayer", name() + ": no sound " + std::to_string(index));
        return;
    }
    source->SetClip(clips[static_cast<size_t>(index)]);
    source->Play();
}

// Plays whatever clip the source holds at the moment; right after PlaySoundByIndex(2) that is
// clips[2].
void SoundPlayer::PlaySound() {
    if (AudioSource* source = GetComponent<AudioSource>()) source->Play();
}

void SoundPlayer::PlaySpriteAnimClip(const std::string& clipName) {
    if (SpriteSheetAnimation* sprite = animaSpr.Get()) sprite->Play(clipName);
}

void SoundPlayer::StopSpriteAnim() {
    if (SpriteSheetAnimation* sprite = animaSpr.Get()) sprite->Stop();
}

void SoundPlayer::SampleSpriteAnimZeroFrame(const std::string& clipName) {
    SpriteSheetAnimation* sprite = animaSpr.Get();
    if (!sprite) return;
    sprite->playOnEnable = clipName;
    // Playing shows frame 0 at once; stopping holds it.
    sprite->Play("CoinShowUp");
    sprite->Stop();
}

void SoundPlayer::SendMessageToParent(const std::string& message) {
    // The message goes exactly two levels up and skips the direct parent. An object at the root,
    // or directly under a root, has no grandparent, so nothing is sent and parentMessage_ is not
    // consulted.
    Transform* parent = transform()->parent();
    Transform* grandparent = parent ? parent->parent() : nullptr;
    if (grandparent) grandparent->gameObject()->SendMessage(message, parentMessage_);
}
