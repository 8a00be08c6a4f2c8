/*
 * Runs a scene's sound sources on top of an audio mixer. Awake maps channels to mixer groups,
 * indexes the clips by name and creates the two music sources. An effect source then cycles:
 * GetSoundBehavior takes it from the idle queue and records it both in the collection for its clip
 * name and in fxPool or superSoundPool; when it is killed, OnSoundBehaviorKill takes it off those
 * records and queues it again. The stop methods find their sources through the same records, so
 * the two must stay in step.
 */
#include "slot/framework/services/sound/MixerController.h"

#include "core/Injector.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Ref.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "slot/framework/services/sound/SoundService.h"

#include <algorithm>

namespace Korvane {

namespace {

constexpr Sound::Channel kChannels[] = {Sound::Channel::Master, Sound::Channel::BGM, Sound::Channel::Effets,
                                        Sound::Channel::SuperSound, Sound::Channel::Sound};

}  // namespace

// Copies only the configured fields. Pools, maps and music sources start empty and the copy fills
// its own from Awake on; sharing them would let two controllers recycle the same sources.
MixerController::MixerController(const MixerController& other)
    : Behaviour(other),
      mixer(other.mixer),
      soundSetting(other.soundSetting),
      addSoundBehaviorOnceCount(other.addSoundBehaviorOnceCount) {}

// Groups are mapped before the music sources are made, since NewSoundBehavior routes through
// mixerGroupPool and would otherwise find no group. Init runs earlier still, when the maps and
// music sources are not yet filled.
void MixerController::Awake() {
    Injector::Inject(this);
    if (soundService) soundService->Init(this);
    MapMixerGroups();
    CatalogueClips();
    BGM_SoundBehavior_ = NewSoundBehavior(Sound::Channel::BGM);
    ScrollingBGM_SoundBehavior_ = NewSoundBehavior(Sound::Channel::Effets);
}

void MixerController::MapMixerGroups() {
    if (!mixer) return;
    for (Sound::Channel channel : kChannels) {
        const std::string_view name = Sound::NameOf(channel);
        auto groups = mixer->FindMatchingGroups(name);
        // "Sound" is also a part of "SuperSound": the group of that very name wins.
        auto exact = std::find_if(groups.begin(), groups.end(), [name](const auto& g) { return g->name() == name; });
        if (exact != groups.end()) {
            mixerGroupPool[channel] = *exact;
        } else if (!groups.empty()) {
            // Without an exact match, the first partial one stands in.
            mixerGroupPool[channel] = groups.front();
        } else {
            // The channel stays unmapped, so SetAudioSourceToGroup will give its sources a null
            // group.
            engine::Log::Error("Korvane.MixerController",
                               "[MixerController] Mixer " + mixer->name() + " has no group " + std::string(name));
        }
    }
}

void MixerController::CatalogueClips() {
    for (const std::shared_ptr<SoundSetting>& setting : soundSetting) {
        if (!setting) continue;
        for (const std::shared_ptr<engine::AudioClip>& clip : setting->audioClips) {
            if (!clip) {
                engine::Log::Warning("Korvane.MixerController",
                                     "[MixerController] SoundSetting have null reference, please refresh.");
                continue;
            }
            // When clips share a name, the last one catalogued wins.
            audioClipDic[clip->name()] = clip;
        }
    }
}

std::shared_ptr<SoundBehavior> MixerController::NewSoundBehavior(Sound::Channel channel) {
    auto handle = std::make_shared<SoundBehavior>(this);
    if (engine::AudioSource* source = handle->audioSource()) source->playOnAwake = false;
    SetAudioSourceToGroup(*handle, channel);
    return handle;
}

// Refills only when the queue is empty. With addSoundBehaviorOnceCount at 3, three sources are
// made, one is returned and two stay idle; the floor of 1 keeps front() valid for a count of zero
// or less.
std::shared_ptr<SoundBehavior> MixerController::GetIdleSoundBehavior() {
    if (idleSoundBehaviors.empty())
        for (int32_t i = 0; i < std::max(1, addSoundBehaviorOnceCount); ++i)
            idleSoundBehaviors.push_back(NewSoundBehavior(Sound::Channel::Effets));
    std::shared_ptr<SoundBehavior> handle = idleSoundBehaviors.front();
    idleSoundBehaviors.pop_front();
    return handle;
}

std::shared_ptr<SoundBehavior> MixerController::GetSoundBehavior(const std::string& clipName, Sound::PlayMode type) {
    std::shared_ptr<SoundBehavior> handle = GetIdleSoundBehavior();
    // The source may outlive a use by its caller's handle, never this controller's lists.
    handle->OnKill(engine::WeakBind(this, &MixerController::OnSoundBehaviorKill));
    // The first use of a clip name creates its collection here.
    soundBehaviorCollectionPool[clipName].AddSoundBehavior(handle);
    (type == Sound::PlayMode::SuperSound ? superSoundPool : fxPool).push_back(handle);
    return handle;
}

// The clip must still be on the source at this point, because its name leads to the collection
// that has to forget the handle.
void MixerController::OnSoundBehaviorKill(SoundBehavior& handle) {
    engine::AudioSource* source = handle.audioSource();
    if (source && source->clip()) {
        auto collection = soundBehaviorCollectionPool.find(source->clip()->name());
        if (collection != soundBehaviorCollectionPool.end()) collection->second.RemoveSoundBehavior(&handle);
    }
    // Undoes the caller's routing, so a recycled source starts on the same channel as a new one.
    SetAudioSourceToGroup(handle, Sound::Channel::Effets);
    // Holds a reference while the handle leaves its list, so that the erase cannot destroy it. It
    // stays null for a handle in neither list, so a music source or a second kill adds nothing to
    // the idle queue.
    std::shared_ptr<SoundBehavior> kept;
    for (auto* used : {&fxPool, &superSoundPool}) {
        auto it = std::find_if(used->begin(), used->end(), [&handle](const auto& s) { return s.get() == &handle; });
        if (it == used->end()) continue;
        kept = *it;
        used->erase(it);
    }
    if (kept) idleSoundBehaviors.push_back(std::move(kept));
}

// With an empty name the list decides and the channel is ignored. With a name it is the reverse:
// the clip's collection spans ordinary and super effects, and the channel selects which of its
// sources stop.
void MixerController::StopUsed(const std::string& clipName, Sound::Channel channel,
                               std::vector<std::shared_ptr<SoundBehavior>>& used) {
    if (clipName.empty()) {
        // Each stop takes the source out of the list.
        const std::vector<std::shared_ptr<SoundBehavior>> walk = used;
        for (const auto& handle : walk) handle->Stop();
        return;
    }
    auto collection = soundBehaviorCollectionPool.find(clipName);
    if (collection != soundBehaviorCollectionPool.end()) collection->second.Stop(channel);
}

void MixerController::StopSuperSound(const std::string& clipName) {
    StopUsed(clipName, Sound::Channel::SuperSound, superSoundPool);
}

void MixerController::StopFXSound(const std::string& clipName, Sound::Channel channel) {
    StopUsed(clipName, channel, fxPool);
}

void MixerController::SetMixerGroupValue(Sound::Channel channel, float level) {
    if (mixer) mixer->SetFloat(Sound::NameOf(channel), level);
}

// An unmapped channel clears the source's group instead of leaving the previous one in place.
void MixerController::SetAudioSourceToGroup(SoundBehavior& handle, Sound::Channel channel) {
    engine::AudioSource* source = handle.audioSource();
    if (!source) return;
    auto group = mixerGroupPool.find(channel);
    source->outputAudioMixerGroup = group == mixerGroupPool.end() ? nullptr : group->second;
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::SoundSetting, "Korvane.SoundSetting") {
    type.Field("audioClips", &Korvane::SoundSetting::audioClips);
}

ENGINE_TYPE(Korvane::MixerController, "Korvane.MixerController") {
    using Korvane::MixerController;
    type.Base<engine::Behaviour>()
        .Field("soundService", &MixerController::soundService, {{"inject"}})
        .Field("mixer", &MixerController::mixer)
        .Field("soundSetting", &MixerController::soundSetting)
        .Field("addSoundBehaviorOnceCount", &MixerController::addSoundBehaviorOnceCount);
}
