#pragma once

#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Color.h"
#include "engine/tween/Tweens.h"

#include <functional>
#include <vector>

// Sets or tweens the colour or transparency of every world-space sprite of a group at once.
class SpriteColorGroup : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> allRenderers;
    bool referenceByManual = false;

    SpriteColorGroup() = default;
    SpriteColorGroup(const SpriteColorGroup& other)
        : Behaviour(other), allRenderers(other.allRenderers), referenceByManual(other.referenceByManual) {}

    void Reset();
    void SetColor(engine::Color color);
    void SetFade(float a);
    engine::Sequence SetColorTween(engine::Color startColor, engine::Color endColor, float duration, std::function<void()> callback = {});
    engine::Sequence SetFadeTween(float alpha, float duration, std::function<void()> callback = {});

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Sequence tweenSeq;
};
