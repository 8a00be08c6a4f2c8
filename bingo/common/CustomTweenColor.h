#pragma once

#include "bingo/common/CustomTweenBase.h"
#include "engine/runtime/Color.h"

#include <string>

namespace Korvane::Bingo::Common {

// Tweens a colour; with m_MaterialName set it is written to that property of the own renderer's
// material.
class CustomTweenColor : public CustomTweenBase<engine::Color> {
public:
    std::string m_MaterialName;

    CustomTweenColor() = default;
    CustomTweenColor(const CustomTweenColor& other) = default;

    // A one-pass tween under "TimmerStorage" that destroys its own object at its end.
    static CustomTweenColor* CreateTweenColor(engine::Color beginColor, engine::Color targetColor, float time,
                                              std::string changeMaterialColorName);

protected:
    engine::Color SetTweenValue(float t) override;
};

}  // namespace Korvane::Bingo::Common
