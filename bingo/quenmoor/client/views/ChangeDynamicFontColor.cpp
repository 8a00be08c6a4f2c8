/*
 * Colours an object's material once, at start, with a colour field exposed to the type system.
 */
#include "bingo/quenmoor/client/views/ChangeDynamicFontColor.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

ENGINE_TYPE(Korvane::Bingo::Quenmoor::ChangeDynamicFontColor, "Korvane.Bingo.Quenmoor.ChangeDynamicFontColor") {
    type.Base<engine::Behaviour>().Field("color", &Korvane::Bingo::Quenmoor::ChangeDynamicFontColor::color);
}

namespace Korvane::Bingo::Quenmoor {

void ChangeDynamicFontColor::Start() {
    // An object without a renderer, or a renderer without a material, is left as it is.
    if (auto* renderer = GetComponent<engine::Renderer>())
        if (auto material = renderer->material()) material->SetColor("_Color", color);
}

}  // namespace Korvane::Bingo::Quenmoor
