#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Bounds.h"
#include "engine/render/TextMesh.h"

#include <cstdint>

namespace Korvane::Bingo::Common {

// Sets the label's character size so that a text longer than `textLength` characters keeps the
// width of `textLength` at `startCharacterSize`; a shorter one gets `startCharacterSize`. Returns
// the factor applied.
float FitTextToLength(engine::TextMesh& label, float startCharacterSize, int32_t textLength);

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

    // The bounds of the text's renderer; ABoundsSize becomes their width per character.
    engine::Bounds BoundOfTextMesh();
    // Logs the bounds' size.
    void ShowBounds();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Korvane::Bingo::Common
