#pragma once

#include "engine/object/Behaviour.h"
#include "engine/tween/Tweens.h"

// Fades every active image under the object to an alpha, looping.
class TweenAlpha : public engine::Behaviour {
public:
    float EndAlphaValue = 0;
    int32_t loopCount = -1;
    float duration = 0.5f;
    engine::LoopType loopType = engine::LoopType::Yoyo;

    TweenAlpha() = default;
    TweenAlpha(const TweenAlpha& other) = default;

protected:
    void Start() override;
};
