/*
 * Registers a component with one colour field and, on start, writes that colour into the "_Color"
 * property of its own renderer's material. Without a renderer or a material nothing happens.
 */
#include "bingo/common/client/views/ChangeDynamicFontColor.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

ENGINE_TYPE(Korvane::Bingo::Client::ChangeDynamicFontColor, "Korvane.Bingo.Client.ChangeDynamicFontColor") {
    type.Base<engine::Behaviour>().Field("color", &Korvane::Bingo::Client::ChangeDynamicFontColor::color);
}

namespace Korvane::Bingo::Client {

void ChangeDynamicFontColor::Start() {
    if (auto* renderer = GetComponent<engine::Renderer>())
        if (auto material = renderer->material()) material->SetColor("_Color", color);
}

}  // namespace Korvane::Bingo::Client
