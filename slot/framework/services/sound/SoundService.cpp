/*
 * Turns clip names into playing sound on the mixer controller last given to Init, which owns the
 * clip catalogue, the two music handles and the effect pool. A play call looks the name up, takes
 * the fixed music or scrolling handle or a pooled one, and starts the clip on it. Where the clip,
 * controller or handle is missing, it returns the shared silent handle instead. The player's two
 * switches set the group levels on Init and again on each settings message.
 */
#include "slot/framework/services/sound/SoundService.h"

#include "app/PlayerPrefsSetting.h"
#include "core/MessageListenerAttribute.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/services/sound/MixerController.h"

namespace Korvane {

namespace {
// Levels for a mixer group, not for a handle: 0 here leaves a channel on, while SetVolume(0) on a
// handle mutes it.
constexpr float kOn = 0;
constexpr float kOff = -80;
}  // namespace

void SoundService::Setup() {
    IProxy::Setup();
    // The registry block at the end ties the settings message to UpdateChannelVolumeByUserSetting;
    // adding this object as a listener is what lets that message arrive.
    if (listener) listener->AddListener(this);
}

void SoundService::Init(MixerController* controller) {
    mixerController = controller;
    // The silent handle is rebuilt for the new controller, so one kept from before this call no
    // longer equals nullSoundBehavior.
    nullSoundBehavior = std::make_shared<SoundBehavior>(controller);
    if (engine::AudioSource* source = nullSoundBehavior->audioSource()) source->playOnAwake = false;
    // Applies the switches to the new mixer at once, rather than at the next settings message.
    UpdateChannelVolumeByUserSetting();
}

// The music switch drives BGM alone, and the effects switch drives both Effets and SuperSound:
// with music on and effects off the three groups get 0, -80 and -80. This overwrites levels set
// through SetChannelValue; Master is left as it is.
void SoundService::UpdateChannelVolumeByUserSetting() {
    MixerController* controller = mixerController.Get();
    if (!controller) return;
    const float music = PlayerPrefsSetting::GetBGM() ? kOn : kOff;
    const float effects = PlayerPrefsSetting::GetSound() ? kOn : kOff;
    controller->SetMixerGroupValue(Sound::Channel::BGM, music);
    controller->SetMixerGroupValue(Sound::Channel::Effets, effects);
    controller->SetMixerGroupValue(Sound::Channel::SuperSound, effects);
}

// A refused level is dropped, not remembered. With music off, a BGM level of -10 is ignored, and
// switching music on later gives 0, not -10.
void SoundService::SetChannelValue(Sound::Channel channel, float level) {
    MixerController* controller = mixerController.Get();
    if (!controller) return;
    const bool music = PlayerPrefsSetting::GetBGM();
    const bool effects = PlayerPrefsSetting::GetSound();
    bool allowed = true;
    switch (channel) {
        case Sound::Channel::Master: allowed = music && effects; break;
        case Sound::Channel::BGM: allowed = music; break;
        case Sound::Channel::Effets:
        case Sound::Channel::SuperSound: allowed = effects; break;
        // This channel hangs on neither switch, so its level goes through.
        case Sound::Channel::Sound: break;
    }
    if (allowed) controller->SetMixerGroupValue(channel, level);
}

void SoundService::SetglobalVolume(float value) {
    if (MixerController* controller = mixerController.Get())
        controller->SetMixerGroupValue(Sound::Channel::Master, value);
    // Stored even with no controller, so globalVolume() gives the last value asked for, not what a
    // mixer holds.
    _globalVolume = value;
}

std::shared_ptr<engine::AudioClip> SoundService::FindClip(const std::string& name) {
    // An empty name means no sound is wanted, so it skips the warning that an unknown name or a
    // missing controller gets.
    if (name.empty()) return nullptr;
    if (MixerController* controller = mixerController.Get()) {
        auto it = controller->audioClipDic.find(name);
        if (it != controller->audioClipDic.end()) return it->second;
    }
    if (logger) logger->LogWarning("[SoundService] Clip not found : " + name);
    return nullptr;
}

std::string SoundService::ClipName(const std::shared_ptr<SoundBehavior>& handle) {
    if (!handle || !handle->audioSource() || !handle->audioSource()->clip()) return {};
    return handle->audioSource()->clip()->name();
}

std::shared_ptr<SoundBehavior> SoundService::PlayBGM(const std::string& name) {
    std::shared_ptr<engine::AudioClip> clip = FindClip(name);
    // A failed lookup returns before the handle is touched, so the music already playing goes on.
    // No volume is set here; InitBGM adds that.
    std::shared_ptr<SoundBehavior> bgm = GetBGMSoundBehavior();
    if (!clip || !bgm) return nullSoundBehavior;
    bgm->SetLoop(0).Play(clip);
    return bgm;
}

std::shared_ptr<SoundBehavior> SoundService::InitBGM(const std::string& name) {
    std::shared_ptr<SoundBehavior> bgm = PlayBGM(name);
    // The silent handle is shared by all failed calls, so its volume is left alone.
    if (bgm != nullSoundBehavior) bgm->SetVolume(1);
    return bgm;
}

std::shared_ptr<SoundBehavior> SoundService::MuteBGM(const std::string& name) {
    std::shared_ptr<SoundBehavior> bgm = GetBGMSoundBehavior();
    // The name only has to be catalogued: the single music handle is muted whatever clip it holds.
    if (!FindClip(name) || !bgm) return nullSoundBehavior;
    bgm->SetVolume(0);
    return bgm;
}

void SoundService::StopBGM() {
    if (std::shared_ptr<SoundBehavior> bgm = GetBGMSoundBehavior()) bgm->Stop();
}

bool SoundService::IsPlayBGM() const {
    std::shared_ptr<SoundBehavior> bgm = GetBGMSoundBehavior();
    return bgm && bgm->audioSource() && bgm->audioSource()->isPlaying();
}

std::string SoundService::GetCurrentBGMName() const { return ClipName(GetBGMSoundBehavior()); }

// Gives null rather than the silent handle when there is no controller, so callers must check the
// result.
std::shared_ptr<SoundBehavior> SoundService::GetBGMSoundBehavior() const {
    MixerController* controller = mixerController.Get();
    return controller ? controller->BGM_SoundBehavior() : nullptr;
}

std::shared_ptr<SoundBehavior> SoundService::PlayPooled(const std::string& name, Sound::PlayMode mode,
                                                        Sound::Channel channel) {
    std::shared_ptr<engine::AudioClip> clip = FindClip(name);
    MixerController* controller = mixerController.Get();
    // Checked before asking the pool, so a missing clip takes no handle from it.
    if (!clip || !controller) return nullSoundBehavior;
    std::shared_ptr<SoundBehavior> handle = controller->GetSoundBehavior(name, mode);
    // The group is set before Play, so the sound starts out on its own channel.
    controller->SetAudioSourceToGroup(*handle, channel);
    handle->Play(clip);
    return handle;
}

std::shared_ptr<SoundBehavior> SoundService::PlayFX(const std::string& name, Sound::Channel channel) {
    return PlayPooled(name, Sound::PlayMode::Normal, channel);
}

std::shared_ptr<SoundBehavior> SoundService::InitScrollingBGM(const std::string& name) {
    std::shared_ptr<engine::AudioClip> clip = FindClip(name);
    std::shared_ptr<SoundBehavior> scrolling = GetScrollingSoundBehavior();
    if (!clip || !scrolling) return nullSoundBehavior;
    scrolling->SetLoop(0).Play(clip);
    scrolling->SetVolume(0);
    return scrolling;
}

// Nothing is started here: InitScrollingBGM must already have set the clip running. The name is
// only checked against the catalogue, not against the clip on the handle.
std::shared_ptr<SoundBehavior> SoundService::PlayScrollingBGM(const std::string& name) {
    std::shared_ptr<SoundBehavior> scrolling = GetScrollingSoundBehavior();
    if (!FindClip(name) || !scrolling) return nullSoundBehavior;
    scrolling->SetVolume(1);
    return scrolling;
}

std::shared_ptr<SoundBehavior> SoundService::MuteScrollingBGM(const std::string& name) {
    std::shared_ptr<SoundBehavior> scrolling = GetScrollingSoundBehavior();
    if (!FindClip(name) || !scrolling) return nullSoundBehavior;
    scrolling->SetVolume(0);
    return scrolling;
}

std::shared_ptr<SoundBehavior> SoundService::GetScrollingSoundBehavior() const {
    MixerController* controller = mixerController.Get();
    return controller ? controller->ScrollingBGM_SoundBehavior() : nullptr;
}

// The name comes from the scrolling music handle, not from the effect pool.
std::string SoundService::GetCurrentSFXName() const { return ClipName(GetScrollingSoundBehavior()); }

void SoundService::StopFX(const std::string& name, Sound::Channel channel) {
    // StopAllFX makes the same controller call with an empty name, so without this guard a blank
    // name would act as a request to stop everything.
    if (name.empty()) return;
    if (MixerController* controller = mixerController.Get()) controller->StopFXSound(name, channel);
}

void SoundService::StopAllFX() {
    if (MixerController* controller = mixerController.Get()) controller->StopFXSound({}, Sound::Channel::Effets);
}

bool SoundService::IsPlayFX(const std::string& name) const {
    MixerController* controller = mixerController.Get();
    if (!controller) return false;
    // Uses find rather than operator[], so asking about a name that was never played adds no pool
    // entry.
    auto it = controller->soundBehaviorCollectionPool.find(name);
    return it != controller->soundBehaviorCollectionPool.end() && it->second.GetAnySoundIsPlaying();
}

std::shared_ptr<SoundBehavior> SoundService::PlaySuperFX(const std::string& name) {
    return PlayPooled(name, Sound::PlayMode::SuperSound, Sound::Channel::SuperSound);
}

void SoundService::StopSuperFX(const std::string& name) {
    // Same guard as in StopFX: an empty name is how StopAllSuperFX asks for all of them.
    if (name.empty()) return;
    if (MixerController* controller = mixerController.Get()) controller->StopSuperSound(name);
}

void SoundService::StopAllSuperFX() {
    if (MixerController* controller = mixerController.Get()) controller->StopSuperSound({});
}

void SoundService::AddAudioClips(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    MixerController* controller = mixerController.Get();
    if (!controller) return;
    // Null entries are skipped, and a clip whose name is already catalogued replaces the earlier
    // one.
    for (const auto& clip : clips)
        if (clip) controller->audioClipDic[clip->name()] = clip;
    if (logger) logger->Log("[SoundService] after add Audio Clip " + std::to_string(controller->audioClipDic.size()));
}

void SoundService::RemoveAudioClips(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    MixerController* controller = mixerController.Get();
    if (!controller) return;
    // Erases by name alone: if two sets both hold a clip called "win", removing either set takes
    // "win" out of the catalogue.
    for (const auto& clip : clips)
        if (clip) controller->audioClipDic.erase(clip->name());
    if (logger)
        logger->Log("[SoundService] after remove Audio Clip " + std::to_string(controller->audioClipDic.size()));
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::SoundService, "Korvane.SoundService") {
    type.Base<Korvane::IProxy>().Method("UpdateChannelVolumeByUserSetting",
                                        &Korvane::SoundService::UpdateChannelVolumeByUserSetting,
                                        {MessageListenerAttribute(Korvane::SoundService::UPDATE_SOUND_SETTING)});
}
