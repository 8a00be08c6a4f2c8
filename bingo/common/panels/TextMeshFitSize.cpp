/*
 * Scales a label's character size by the ratio of a length limit to the text's length, checked
 * every frame so that a changed text is fitted again. Start must first record the label's own
 * size, because every fit is worked from it. The bounds methods only measure and do not take part
 * in the fitting.
 */
#include "bingo/common/panels/TextMeshFitSize.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Utf16.h"

#include <fmt/format.h>

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::TextMeshFitSize, "Korvane.Bingo.Common.TextMeshFitSize") {
    using C = Korvane::Bingo::Common::TextMeshFitSize;
    type.Base<Behaviour>()
        .Field("the_TextMesh", &C::the_TextMesh)
        .Field("ABoundsSize", &C::ABoundsSize)
        .Method("ShowBounds", &C::ShowBounds);
}

namespace Korvane::Bingo::Common {

void TextMeshFitSize::Start() {
    // Working from this fixed size keeps the shrink from compounding from frame to frame.
    if (TextMesh* label = the_TextMesh.Get()) startCharacterSize = label->characterSize;
}

float FitTextToLength(TextMesh& label, float startCharacterSize, int32_t textLength) {
    const auto characters = static_cast<int32_t>(utf16::Length(label.text));
    // With a limit of zero or more this also takes the empty text, so the division below never
    // meets a zero length.
    if (characters <= textLength) {
        label.characterSize = startCharacterSize;
        return 1.0f;
    }
    // Eight characters against a limit of four give 0.5, so a start size of 12 becomes 6.
    const float fit = static_cast<float>(textLength) / static_cast<float>(characters);
    label.characterSize = fit * startCharacterSize;
    return fit;
}

void TextMeshFitSize::Update() {
    TextMesh* label = the_TextMesh.Get();
    if (!label) return;
    // fitSize keeps the last shrink; a short text only gets its start size back.
    if (const float fit = FitTextToLength(*label, startCharacterSize, 4); fit < 1.0f) fitSize = fit;
}

Bounds TextMeshFitSize::BoundOfTextMesh() {
    TextMesh* label = the_TextMesh.Get();
    if (!label) return {};
    const Renderer* renderer = label->gameObject()->GetComponent<Renderer>();
    // Without a renderer the default bounds stand in, and ABoundsSize is worked from them too.
    const Bounds bounds = renderer ? renderer->bounds() : Bounds{};
    // An empty text has no width per character to tell.
    if (const auto characters = utf16::Length(label->text); characters > 0)
        ABoundsSize = bounds.size.x / static_cast<float>(characters);
    return bounds;
}

void TextMeshFitSize::ShowBounds() {
    // Logging also refreshes ABoundsSize, through this call.
    const Bounds bounds = BoundOfTextMesh();
    Log::Info("TextMeshFitSize", fmt::format("Size  X = {}", bounds.size.x));
    Log::Info("TextMeshFitSize", fmt::format("Size Y = {}", bounds.size.y));
}

}  // namespace Korvane::Bingo::Common
