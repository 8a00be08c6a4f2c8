#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Bounds.h"
#include "engine/render/TextMesh.h"

#include <cstdint>

namespace Korvane::Bingo::Halvane {

// Keeps a world text within the width of `textLength` characters: a longer text shrinks, a
// shorter one gets its start size back.
class TextLabelFitSize : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh> the_TextLabel;
    float ABoundsSize = 42.0f;
    float startCharacterSize = 12.0f;
    float fitSize = 1.0f;
    int32_t textLength = 4;

    TextLabelFitSize() = default;
    TextLabelFitSize(const TextLabelFitSize& other) = default;

    void FitSize();
    void ResetTextSize();
    // The bounds of the text's renderer; ABoundsSize becomes their width per character.
    engine::Bounds BoundOfTextLabel();
    void ShowBounds();

protected:
    void Start() override;
    void Update() override { FitSize(); }
};

}  // namespace Korvane::Bingo::Halvane
