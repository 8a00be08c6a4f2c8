/*
 * Creates audio sources on child objects and works over pools of references to them; a reference
 * that no longer resolves is skipped. PausePlaying and ResumePaused form a pair around the
 * caller's list, which remembers what was playing, so channels silent at the pause stay silent
 * afterwards.
 */
#include "bingo/common/client/views/AudioChannels.h"

#include "bingo/base/PBDebug.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace Korvane::Bingo::Client::AudioChannels {

engine::AudioSource* Make(engine::GameObject* parent, const char* name, float volume) {
    engine::GameObject* holder = engine::GameObject::Create(name);
    holder->transform()->SetParent(parent->transform());
    engine::AudioSource* source = holder->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->SetVolume(volume);
    return source;
}

bool Valid(const std::vector<std::shared_ptr<engine::AudioClip>>& clips, int32_t value) {
    // The range is tested before the list is indexed. With 3 clips, -1 and 3 fail, and so does an
    // empty slot at 1.
    if (value >= 0 && static_cast<size_t>(value) < clips.size() && clips[static_cast<size_t>(value)]) return true;
    PBDebug::LogError(kBadSound);
    return false;
}

engine::AudioSource* Idle(std::span<const engine::Ref<engine::AudioSource>> pool) {
    for (const auto& channel : pool)
        if (engine::AudioSource* source = channel.Get(); source && !source->isPlaying()) return source;
    return nullptr;
}

void StopAll(std::span<const engine::Ref<engine::AudioSource>> pool) {
    for (const auto& channel : pool)
        if (engine::AudioSource* source = channel.Get(); source && source->isPlaying()) source->Stop();
}

void PausePlaying(std::span<const engine::Ref<engine::AudioSource>> pool,
                  std::vector<engine::Ref<engine::AudioSource>>& paused) {
    for (const auto& channel : pool)
        if (engine::AudioSource* source = channel.Get(); source && source->isPlaying()) {
            source->Pause();
            // Appended to what the list already holds, so several pools can share one list.
            paused.push_back(channel);
        }
}

void ResumePaused(std::vector<engine::Ref<engine::AudioSource>>& paused) {
    for (const auto& channel : paused)
        if (engine::AudioSource* source = channel.Get()) source->UnPause();
    // Emptied so that a second resume does not touch the same channels again.
    paused.clear();
}

}  // namespace Korvane::Bingo::Client::AudioChannels
