#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/object/Behaviour.h"
#include "slot/framework/services/sound/SoundSetting.h"
#include "ui/effects/Sound.h"
#include "ui/effects/SoundBehavior.h"
#include "ui/effects/SoundBehaviorCollection.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Korvane {

class SoundService;

// A game scene's mixer, clip catalogue, two music sources and the recycled effect sources. It
// binds the scene's sound service to itself when created.
class MixerController : public engine::Behaviour {
public:
    std::shared_ptr<SoundService> soundService;  // injected
    std::shared_ptr<engine::AudioMixer> mixer;
    std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>> audioClipDic;
    std::map<Sound::Channel, std::shared_ptr<engine::AudioMixerGroup>> mixerGroupPool;
    std::unordered_map<std::string, SoundBehaviorCollection> soundBehaviorCollectionPool;
    std::vector<std::shared_ptr<SoundBehavior>> fxPool;
    std::vector<std::shared_ptr<SoundBehavior>> superSoundPool;
    std::deque<std::shared_ptr<SoundBehavior>> idleSoundBehaviors;
    std::vector<std::shared_ptr<SoundSetting>> soundSetting;
    int32_t addSoundBehaviorOnceCount = 1;

    MixerController() = default;
    MixerController(const MixerController& other);

    const std::shared_ptr<SoundBehavior>& BGM_SoundBehavior() const { return BGM_SoundBehavior_; }
    const std::shared_ptr<SoundBehavior>& ScrollingBGM_SoundBehavior() const { return ScrollingBGM_SoundBehavior_; }

    // A pooled source for `clipName`, counted as a super effect or an ordinary one; the caller
    // routes it and plays. It comes back to the idle queue whenever it is stopped.
    std::shared_ptr<SoundBehavior> GetSoundBehavior(const std::string& clipName, Sound::PlayMode type);
    std::shared_ptr<SoundBehavior> GetIdleSoundBehavior();
    // An empty name stops every super effect; otherwise the clip's sources on SuperSound.
    void StopSuperSound(const std::string& clipName);
    // An empty name stops every effect; otherwise the clip's sources routed to `channel`.
    void StopFXSound(const std::string& clipName, Sound::Channel channel);
    // The exposed level named after the channel, in dB; nothing without a mixer.
    void SetMixerGroupValue(Sound::Channel channel, float level);
    void SetAudioSourceToGroup(SoundBehavior& handle, Sound::Channel channel);
    void OnSoundBehaviorKill(SoundBehavior& handle);

protected:
    void Awake() override;

private:
    void MapMixerGroups();
    void CatalogueClips();
    std::shared_ptr<SoundBehavior> NewSoundBehavior(Sound::Channel channel);
    void StopUsed(const std::string& clipName, Sound::Channel channel,
                  std::vector<std::shared_ptr<SoundBehavior>>& used);

    std::shared_ptr<SoundBehavior> BGM_SoundBehavior_;
    std::shared_ptr<SoundBehavior> ScrollingBGM_SoundBehavior_;
};

}  // namespace Korvane
