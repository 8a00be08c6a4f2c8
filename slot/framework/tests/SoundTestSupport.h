#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

#include <cstdint>
#include <memory>
#include <string>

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

}  // namespace slottest
