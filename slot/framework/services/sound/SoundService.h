#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IProxy.h"
#include "ui/effects/Sound.h"
#include "ui/effects/SoundBehavior.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane {

class MixerController;

// The game's sounds by clip name, on the current scene's mixer. A name that is not catalogued
// gets the silent handle (and a warning unless empty), so callers can always chain on the result.
class SoundService : public IProxy {
public:
    static constexpr const char* UPDATE_SOUND_SETTING = "ToGame.UPDATE_SOUND_SETTING";

    engine::Ref<MixerController> mixerController;
    // Never played; shared by every missing clip until the next Init.
    std::shared_ptr<SoundBehavior> nullSoundBehavior = std::make_shared<SoundBehavior>(nullptr);

    // Also hears the player's switches change.
    void Setup() override;

    void Init(MixerController* controller);
    // Music and effect levels on or off by the player's switches.
    void UpdateChannelVolumeByUserSetting();
    // Only where the player's switches let the channel sound (Master needs both).
    void SetChannelValue(Sound::Channel channel, float level);
    float globalVolume() const { return _globalVolume; }
    // Sets the Master level whatever the switches say.
    void SetglobalVolume(float value);

    virtual std::shared_ptr<SoundBehavior> PlayBGM(const std::string& name);
    virtual std::shared_ptr<SoundBehavior> InitBGM(const std::string& name);
    virtual std::shared_ptr<SoundBehavior> MuteBGM(const std::string& name);
    virtual void StopBGM();
    bool IsPlayBGM() const;
    std::string GetCurrentBGMName() const;
    std::shared_ptr<SoundBehavior> GetBGMSoundBehavior() const;

    virtual std::shared_ptr<SoundBehavior> PlayFX(const std::string& name,
                                                  Sound::Channel channel = Sound::Channel::Effets);
    // The scrolling music starts silent; Play and Mute only change its volume, so it keeps time
    // with the count-up it runs under.
    virtual std::shared_ptr<SoundBehavior> InitScrollingBGM(const std::string& name);
    virtual std::shared_ptr<SoundBehavior> PlayScrollingBGM(const std::string& name);
    virtual std::shared_ptr<SoundBehavior> MuteScrollingBGM(const std::string& name);
    std::shared_ptr<SoundBehavior> GetScrollingSoundBehavior() const;
    std::string GetCurrentSFXName() const;
    virtual void StopFX(const std::string& name, Sound::Channel channel = Sound::Channel::Effets);
    void StopAllFX();
    bool IsPlayFX(const std::string& name) const;

    virtual std::shared_ptr<SoundBehavior> PlaySuperFX(const std::string& name);
    virtual void StopSuperFX(const std::string& name);
    void StopAllSuperFX();

    void AddAudioClips(const std::vector<std::shared_ptr<engine::AudioClip>>& clips);
    void RemoveAudioClips(const std::vector<std::shared_ptr<engine::AudioClip>>& clips);

private:
    // The catalogued clip, or null (warning for a name that is not empty).
    std::shared_ptr<engine::AudioClip> FindClip(const std::string& name);
    std::shared_ptr<SoundBehavior> PlayPooled(const std::string& name, Sound::PlayMode mode, Sound::Channel channel);
    static std::string ClipName(const std::shared_ptr<SoundBehavior>& handle);

    float _globalVolume = 1;
};

}  // namespace Korvane
