/*
 * Declares a component that carries a list of clips and plays whichever clip it is handed, listed
 * or not. PlayLoop remembers its player for StopLoop, while a caller of PlayLoopV2 has to keep the
 * returned player itself.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <memory>
#include <vector>

namespace Drevon::AudioV2 {
class IAudioPlayer;
}

namespace Tools {

// A lobby view's clips, played through the shared audio manager.
class AudioManager : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> _audioClips;

    AudioManager() = default;
    // The player is not copied, so StopLoop on a copy does nothing until that copy has started a
    // loop.
    AudioManager(const AudioManager& other) : Behaviour(other), _audioClips(other._audioClips) {}

    const std::vector<std::shared_ptr<engine::AudioClip>>& AudioClips() const { return _audioClips; }
    void Play(const std::shared_ptr<engine::AudioClip>& clip);
    void PlayBGM(const std::shared_ptr<engine::AudioClip>& clip);
    Drevon::AudioV2::IAudioPlayer* PlayLoopV2(const std::shared_ptr<engine::AudioClip>& clip);
    void PlayLoop(const std::shared_ptr<engine::AudioClip>& clip);
    void StopLoop(const std::shared_ptr<engine::AudioClip>& clip);

private:
    Drevon::AudioV2::IAudioPlayer* _soundPlayer = nullptr;
};

}  // namespace Tools
