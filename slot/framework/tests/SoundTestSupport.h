#pragma once

#include "app/PlayerPrefsSetting.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/object/GameObject.h"
#include "slot/framework/services/sound/MixerController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace slottest {

// A game scene's mixer: Master and the four channels under it, each level exposed by its name.
inline std::shared_ptr<engine::AudioMixer> GameMixer() {
    using G = engine::AudioMixer::GroupSpec;
    using E = engine::AudioMixer::ExposedSpec;
    return engine::AudioMixer::Create("GameMixer",
                                      {G{"Master", "", 0}, G{"BGM", "Master", 0}, G{"Effets", "Master", 0},
                                       G{"SuperSound", "Master", 0}, G{"Sound", "Master", 0}},
                                      {E{"Master", "Master", 0.0f}, E{"BGM", "BGM", 0.0f}, E{"Effets", "Effets", 0.0f},
                                       E{"SuperSound", "SuperSound", 0.0f}, E{"Sound", "Sound", 0.0f}});
}

inline std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
    return engine::AudioClip::Create(name, static_cast<int32_t>(seconds * 1000), 1, 1000);
}

// A scene's mixer holding `clips`, with music and sounds switched on (the preferences must be
// open); its sound service is the one the game's views are given.
inline engine::GameObject* MixerWith(std::vector<std::shared_ptr<engine::AudioClip>> clips) {
    PlayerPrefsSetting::SetBGM(true);
    PlayerPrefsSetting::SetSound(true);
    engine::GameObject* host = engine::GameObject::Create("Mixer");
    host->SetActive(false);
    auto* mixer = host->AddComponent<Korvane::MixerController>();
    mixer->mixer = GameMixer();
    auto setting = std::make_shared<Korvane::SoundSetting>();
    setting->audioClips = std::move(clips);
    mixer->soundSetting = {setting};
    host->SetActive(true);
    return host;
}

}  // namespace slottest
