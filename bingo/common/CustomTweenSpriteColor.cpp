/*
 * Writes the interpolated colour to the sprite's tint on each step and returns it for the update
 * callback, which gets it even when the object has no sprite.
 */
#include "bingo/common/CustomTweenSpriteColor.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::CustomTweenSpriteColor, "Korvane.Bingo.Common.CustomTweenSpriteColor") {
    using C = Korvane::Bingo::Common::CustomTweenSpriteColor;
    C::DescribeFields(type.Base<Behaviour>());
}

namespace Korvane::Bingo::Common {

Color CustomTweenSpriteColor::SetTweenValue(float t) {
    const Color c = ValueAt(t);
    m_Sprite = GetComponent<SpriteRenderer>();
    if (SpriteRenderer* sprite = m_Sprite.Get()) sprite->color = c;
    return c;
}

}  // namespace Korvane::Bingo::Common
