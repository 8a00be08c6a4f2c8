#pragma once

#include "engine/object/Ref.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

// What the titles' sound managers share: their channels are audio sources on children of their
// own, and a pool of effect channels plays each clip on the first one that rests.
namespace Korvane::Bingo::Client::AudioChannels {

// The texts the sound managers log a clip they cannot play with.
inline constexpr const char* kBadSound = "AudioManagerError Please Check It";

// A new child of `parent` named `name` holding a source that does not play on waking.
engine::AudioSource* Make(engine::GameObject* parent, const char* name, float volume = 1);
// Whether `clips` holds a clip at `value`; logs kBadSound when it does not.
bool Valid(const std::vector<std::shared_ptr<engine::AudioClip>>& clips, int32_t value);
// The first channel of the pool that plays nothing, or null.
engine::AudioSource* Idle(std::span<const engine::Ref<engine::AudioSource>> pool);
void StopAll(std::span<const engine::Ref<engine::AudioSource>> pool);
// Pauses the channels of the pool that play and adds them to `paused`.
void PausePlaying(std::span<const engine::Ref<engine::AudioSource>> pool,
                  std::vector<engine::Ref<engine::AudioSource>>& paused);
// Plays the paused channels on from where they stood and empties the list.
void ResumePaused(std::vector<engine::Ref<engine::AudioSource>>& paused);

}  // namespace Korvane::Bingo::Client::AudioChannels
