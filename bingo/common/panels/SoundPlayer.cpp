#include "bingo/common/panels/SoundPlayer.h"

#include "engine/anim/SpriteSheetAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::SoundPlayer, "Korvane.Bingo.Common.SoundPlayer") {
    using C = Korvane::Bingo::Common::SoundPlayer;
    type.Base<Behaviour>()
        .Field("clips", &C::clips)
        .Method("PlaySoundByIndex", &C::PlaySoundByIndex)
        .Method("PlaySound", &C::PlaySound)
        .Method("PlaySpriteAnimClip", &C::PlaySpriteAnimClip)
        .Method("StopSpriteAnim", &C::StopSpriteAnim)
        .Method("SampleSpriteAnimZeroFrame", &C::SampleSpriteAnimZeroFrame)
        .Method("SendMessageToParent", &C::SendMessageToParent);
}

namespace Korvane::Bingo::Common {

void SoundPlayer::Awake() {
    animaSpr = GetComponent<SpriteSheetAnimation>();
    if (SpriteSheetAnimation* sprite = animaSpr.Get(); sprite && !sprite->clips.empty())
        SampleSpriteAnimZeroFrame(sprite->clips.front().name);
}

void SoundPlayer::PlaySoundByIndex(int32_t index) {
    auto* source = GetComponent<AudioSource>();
    if (!source || index < 0 || static_cast<size_t>(index) >= clips.size()) {
        Log::Error("SoundPlayer", name() + ": no sound " + std::to_string(index));
        return;
    }
    source->SetClip(clips[static_cast<size_t>(index)]);
    source->Play();
}

void SoundPlayer::PlaySound() {
    if (auto* source = GetComponent<AudioSource>()) source->Play();
}

void SoundPlayer::PlaySpriteAnimClip(const std::string& clipName) {
    if (SpriteSheetAnimation* sprite = animaSpr.Get()) sprite->Play(clipName);
}

void SoundPlayer::StopSpriteAnim() {
    if (SpriteSheetAnimation* sprite = animaSpr.Get()) sprite->Stop();
}

void SoundPlayer::SampleSpriteAnimZeroFrame(const std::string& clipName) {
    SpriteSheetAnimation* sprite = animaSpr.Get();
    if (!sprite || !sprite->FindClip(clipName)) return;
    sprite->Play(clipName);
    sprite->Stop();
}

void SoundPlayer::SendMessageToParent(const std::string& message) {
    Transform* parent = transform()->parent();
    Transform* grandparent = parent ? parent->parent() : nullptr;
    if (grandparent) grandparent->gameObject()->SendMessage(message, SendMessageOptions::DontRequireReceiver);
}

}  // namespace Korvane::Bingo::Common
