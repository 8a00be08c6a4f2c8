/*
 * Fits the label's character size to its text on every Update, always working from the size read
 * in Start, so repeated fits do not add up. The bounds methods only measure and log; the fit does
 * not use ABoundsSize.
 */
#include "bingo/halvane/client/views/TextLabelFitSize.h"

#include "bingo/common/panels/TextMeshFitSize.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Utf16.h"

#include <fmt/format.h>

ENGINE_TYPE(Korvane::Bingo::Halvane::TextLabelFitSize, "Korvane.Bingo.Halvane.TextLabelFitSize") {
    using C = Korvane::Bingo::Halvane::TextLabelFitSize;
    // The start size and the last shrink are not registered: the first is read from the label, the
    // second comes from fitting.
    type.Base<engine::Behaviour>()
        .Field("the_TextLabel", &C::the_TextLabel)
        .Field("ABoundsSize", &C::ABoundsSize)
        .Field("textLength", &C::textLength)
        .Method("FitSize", &C::FitSize)
        .Method("ResetTextSize", &C::ResetTextSize)
        .Method("ShowBounds", &C::ShowBounds);
}

namespace Korvane::Bingo::Halvane {

// Must run before the first fit, or an already shrunk size would become the base. Without a label
// the default stays.
void TextLabelFitSize::Start() {
    if (const engine::TextMesh* label = the_TextLabel.Get()) startCharacterSize = label->characterSize;
}

void TextLabelFitSize::FitSize() {
    engine::TextMesh* label = the_TextLabel.Get();
    if (!label) return;
    // fitSize keeps the last shrink; a short text only gets its start size back.
    if (const float fit = Common::FitTextToLength(*label, startCharacterSize, textLength); fit < 1.0f) fitSize = fit;
}

void TextLabelFitSize::ResetTextSize() {
    // Lasts only until the next Update, which shrinks a text that is too long again.
    if (engine::TextMesh* label = the_TextLabel.Get()) label->characterSize = startCharacterSize;
}

engine::Bounds TextLabelFitSize::BoundOfTextLabel() {
    const engine::TextMesh* label = the_TextLabel.Get();
    if (!label) return {};
    const auto* renderer = label->gameObject()->GetComponent<engine::Renderer>();
    const engine::Bounds bounds = renderer ? renderer->bounds() : engine::Bounds{};
    // An empty text has no width per character to tell.
    if (const auto characters = engine::utf16::Length(label->text); characters > 0)
        ABoundsSize = bounds.size.x / static_cast<float>(characters);
    return bounds;
}

void TextLabelFitSize::ShowBounds() {
    // Measuring also overwrites ABoundsSize, so this call is more than a log.
    const engine::Bounds bounds = BoundOfTextLabel();
    engine::Log::Info("TextLabelFitSize", fmt::format("Size  X = {}", bounds.size.x));
    engine::Log::Info("TextLabelFitSize", fmt::format("Size Y = {}", bounds.size.y));
}

}  // namespace Korvane::Bingo::Halvane
