#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::Bingo::Common {

// A number that counts with a sound per value: value n plays the n-th sound and shows n.
class CountSounds : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> sounds;
    engine::Ref<engine::TextMesh> text;

    CountSounds() = default;
    CountSounds(const CountSounds& other) = default;

    // Values outside 1 to the number of sounds change nothing.
    void ChangeValue(int32_t val);

protected:
    void Start() override;
};

}  // namespace Korvane::Bingo::Common
