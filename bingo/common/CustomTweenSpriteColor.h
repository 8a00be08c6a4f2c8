#pragma once

#include "bingo/common/CustomTweenBase.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Color.h"

namespace Korvane::Bingo::Common {

// Tweens a colour into the tint of the own object's sprite, when it has one.
class CustomTweenSpriteColor : public CustomTweenBase<engine::Color> {
public:
    // The sprite last tinted; looked up again on every step, so a sprite added later is found.
    engine::Ref<engine::SpriteRenderer> m_Sprite;

    CustomTweenSpriteColor() = default;
    CustomTweenSpriteColor(const CustomTweenSpriteColor& other) = default;

protected:
    engine::Color SetTweenValue(float t) override;
};

}  // namespace Korvane::Bingo::Common
