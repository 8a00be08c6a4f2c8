#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/TextMesh.h"

#include <memory>
#include <vector>

namespace Korvane::Bingo::Common {

// Shrinks a world text of five characters or more so that it keeps the width of four.
class TextMeshFitSize : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh> the_TextMesh;
    float ABoundsSize = 42.0f;
    float startCharacterSize = 12.0f;
    float fitSize = 1.0f;
    int32_t textLength = 0;

    TextMeshFitSize() = default;
    TextMeshFitSize(const TextMeshFitSize& other) = default;

protected:
    void Start() override;
    void Update() override;
};

// A number that counts up with a sound per step: "ChangeValue"(val) plays sound val and shows val.
class CountSounds : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> sounds;
    engine::Ref<engine::TextMesh> text;

    CountSounds() = default;
    CountSounds(const CountSounds& other) = default;

    void ChangeValue(int32_t val);

protected:
    void Start() override { text = GetComponent<engine::TextMesh>(); }
};

}  // namespace Korvane::Bingo::Common
